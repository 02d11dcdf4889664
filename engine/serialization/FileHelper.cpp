/*
 * Reads whole files into memory and writes them back by way of a temporary file. A save writes all
 * bytes to the temporary, closes it and only then renames it over the target, so a failure before
 * the rename leaves the old file as it was. Both directions return false with a message in
 * OutError; on success OutError is not touched.
 */
#include "serialization/FileHelper.h"
#include "core/StringUtil.h"
#include <atomic>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

bool FFileHelper::LoadFileToArray(std::vector<uint8>& OutBytes, const FString& Path, FString& OutError)
{
    OutBytes.clear();
    std::error_code Ec;
    std::ifstream In;
    // Turns away directories and missing paths. The error_code overload reports failure as false
    // instead of throwing.
    if (std::filesystem::is_regular_file(Path, Ec))
        In.open(Path, std::ios::binary);
    if (!In.is_open())
    {
        OutError = "Cannot open " + Path + " for reading";
        return false;
    }
    OutBytes.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    if (In.bad())
    {
        OutBytes.clear();
        OutError = "Cannot read " + Path;
        return false;
    }
    return true;
}

namespace
{
// Beside the target, so the rename stays within one file system.
FString MakeTempPath(const FString& Path)
{
    // The process id separates processes and the counter separates saves within one, so two saves
    // of the same path do not share a temporary file.
    static std::atomic<uint32> Counter{0};
    return Printf("%s.tmp%d_%u", Path.c_str(), static_cast<int>(getpid()), Counter.fetch_add(1));
}

bool WriteWhole(const std::vector<uint8>& Bytes, const FString& Path)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    if (!Out)
        return false;
    Out.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show up only here; the state is
    // tested after it.
    Out.close();
    return !Out.fail();
}
}

bool FFileHelper::SaveArrayToFile(const std::vector<uint8>& Bytes, const FString& Path, FString& OutError)
{
    const FString TempPath = MakeTempPath(Path);
    std::error_code Ec;
    if (!WriteWhole(Bytes, TempPath))
    {
        // Removes whatever part was written, so failed saves do not pile up temporary files.
        std::filesystem::remove(TempPath, Ec);
        OutError = "Cannot write " + Path;
        return false;
    }
    std::filesystem::rename(TempPath, Path, Ec);
    if (Ec)
    {
        std::filesystem::remove(TempPath, Ec);
        OutError = "Cannot replace " + Path;
        return false;
    }
    return true;
}
