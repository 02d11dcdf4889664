// Velmor: boots the engine from its config, starts the registered modules, sets up the sample
// content of each module in a world, runs a fixed number of frames and prints what ran.
#include "CommandLine.h"
#include "Sample.h"
#include "framework/EngineLoop.h"
#include "framework/GameInstance.h"
#include "framework/ModuleManager.h"
#include "framework/World.h"
#include "object/Class.h"
#include "object/ObjectArray.h"
#include <cstdio>
#include <map>

namespace
{
constexpr float FrameStep = 1.0f / 60.0f;

// Names A and B give "A, B"; an empty list gives "(none)", so the printed line is never left
// blank.
FString JoinNames(const std::vector<FName>& Names)
{
    FString Joined;
    for (const FName& Name : Names)
        Joined += (Joined.empty() ? "" : ", ") + Name.ToString();
    return Joined.empty() ? "(none)" : Joined;
}

void PrintReflectedPackages()
{
    // The map sorts by package name, so the printed order does not depend on the order of the
    // objects.
    std::map<FString, int32> ClassesByPackage;
    ObjectArray::ForEachObject([&](UObject* Obj) {
        // A class without an outer has no package to be counted under and is left out.
        if (Cast<UClass>(Obj) && Obj->GetOuter())
            ++ClassesByPackage[Obj->GetOuter()->GetName()];
    });
    std::printf("Reflected packages:\n");
    for (const auto& [Package, Count] : ClassesByPackage)
        std::printf("  %-28s %d %s\n", Package.c_str(), Count, Count == 1 ? "class" : "classes");
}

void PrintActors(const UWorld* World)
{
    std::map<FString, int32> ByClass;
    // Counted by exact class, so actors of a derived class get a line of their own.
    for (const AActor* Actor : World->GetActors())
        ++ByClass[Actor->GetClass()->GetName()];
    std::printf("Actors: %zu\n", World->GetActors().size());
    for (const auto& [Class, Count] : ByClass)
        std::printf("  %-28s %d\n", Class.c_str(), Count);
}

int Fail(const FString& Message, int ExitCode)
{
    // Errors go to stderr, apart from the report on stdout. The code is handed back so that
    // callers can print and return in one statement.
    std::fprintf(stderr, "Velmor: %s\n", Message.c_str());
    return ExitCode;
}

// Runs the engine with the samples; returns the process exit code.
int Run(const FVelmorOptions& Options)
{
    FEngineInitParams Params;
    Params.ConfigDir = Options.ConfigDir;
    FString Error;
    // Exit code 1 stands for a failed engine start or sample setup; main uses 2 for a bad command
    // line.
    if (!FEngineLoop::Get().Init(Params, &Error))
        return Fail(Error, 1);
    std::printf("Velmor\nConfig: %s/DefaultEngine.ini\n", Options.ConfigDir.c_str());
    std::printf("Modules started: %s\n", JoinNames(FModuleManager::Get().GetLoadedModuleNames()).c_str());

    UGameInstance* GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    UWorld* World = UWorld::CreateWorld(GameInstance, "VelmorWorld");
    std::vector<std::unique_ptr<IVelmorSample>> Samples = VelmorSamples::CreateAll();
    for (auto& Sample : Samples)
        if (!Sample->Setup(World, GameInstance, Error))
        {
            // The engine is running by now, so it is shut down before the error is returned. One
            // failing sample ends the whole run.
            FEngineLoop::Get().Exit();
            return Fail(FString(Sample->GetName()) + ": " + Error, 1);
        }
    // Play begins only after every sample has set up its content.
    World->BeginPlay();

    for (int32 Frame = 0; Frame < Options.Frames; ++Frame)
    {
        // The step is fixed, so 120 frames stand for 2 s of game time however long they really
        // take. Samples tick after the engine and so see what this frame has delivered.
        FEngineLoop::Get().Tick(FrameStep);
        for (auto& Sample : Samples)
            Sample->Tick(FrameStep);
    }

    PrintReflectedPackages();
    std::printf("Frames run: %d (%.2f s of game time at 1/60 s)\n", Options.Frames, World->GetTimeSeconds());
    PrintActors(World);
    for (const auto& Sample : Samples)
        for (const FString& Line : Sample->Summarize())
            std::printf("%s: %s\n", Sample->GetName(), Line.c_str());
    // Sample destructors unroot their listeners, so they must run while the engine's objects still
    // exist, before Exit.
    Samples.clear();
    FEngineLoop::Get().Exit();
    return 0;
}
}

int main(int argc, char** argv)
{
    FVelmorOptions Options;
    // Set before Parse, so it is the default unless parsing replaces it.
    Options.ConfigDir = VELMOR_CONFIG_DIR;
    FString Error;
    if (!FVelmorCommandLine::Parse(argc, argv, Options, Error))
        return Fail(Error + "\n" + FVelmorCommandLine::Usage(), 2);
    return Run(Options);
}
