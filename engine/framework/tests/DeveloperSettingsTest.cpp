/*
 * Checks how settings objects take their values from the engine ini text held in GConfig.
 * Reflection flags decide which classes and properties are read, and the section is derived from
 * the package and class name unless the class names its own. Some tests start an engine with
 * config text and look at the class default objects, while others load text directly and construct
 * new objects. GConfig is shared by the whole process, so tests that write to it directly clear it
 * afterwards.
 */
#include "framework/DeveloperSettings.h"
#include "core/Config.h"
#include "object/Reflection.h"
#include "testing/EngineTest.h"

enum class ETestQuality : uint8
{
    Low,
    Medium,
    // The jump from 1 to 7 leaves numbers in between that belong to no enumerator; a case below
    // uses 3 for that.
    High = 7,
};
VENUM(ETestQuality)

class UTestSettings : public UDeveloperSettings
{
    VCLASS(UTestSettings, UDeveloperSettings)
public:
    bool bEnabled = true;
    int32 Count = 5;
    float Timeout = 15.0f;
    FString Key;
    FName Region = "eu";
    ETestQuality Quality = ETestQuality::Medium;
    std::vector<FString> Hosts;
};

class UNamedSectionSettings : public UDeveloperSettings
{
    VCLASS(UNamedSectionSettings, UDeveloperSettings)
public:
    int32 Value = 1;
};

VENUM_REFLECT(ETestQuality, "/Script/FrameworkTests")
{
    B.Value("Low", ETestQuality::Low).Value("Medium", ETestQuality::Medium).Value("High", ETestQuality::High);
}

VCLASS_REFLECT(UTestSettings, "/Script/FrameworkTests")
{
    // Without this flag the section is ignored, as the last test shows for a class that lacks it.
    B.ClassFlags(CLASS_Config);
    B.Property("bEnabled", &UTestSettings::bEnabled, CPF_Edit | CPF_Config);
    B.Property("Count", &UTestSettings::Count, CPF_Edit | CPF_Config);
    B.Property("Timeout", &UTestSettings::Timeout, CPF_Edit | CPF_Config);
    B.Property("Key", &UTestSettings::Key, CPF_Edit | CPF_Config);
    B.Property("Region", &UTestSettings::Region, CPF_Edit | CPF_Config);
    B.Property("Quality", &UTestSettings::Quality, CPF_Edit | CPF_Config);
    B.Property("Hosts", &UTestSettings::Hosts, CPF_Edit | CPF_Config);
}

VCLASS_REFLECT(UNamedSectionSettings, "/Script/FrameworkTests")
{
    B.Property("Value", &UNamedSectionSettings::Value, CPF_Edit | CPF_Config);
    // Replaces the derived section name. The value 42 is read below although this class sets no
    // CLASS_Config itself.
    B.Config("/Script/Elsewhere.Named");
}

TEST(DeveloperSettingsTest, SectionComesFromPackageAndClassUnlessGiven)
{
    // The section is the package, a dot and the class name without its U prefix.
    EXPECT_EQ(GetDefault<UTestSettings>()->GetConfigSectionName(), "/Script/FrameworkTests.TestSettings");
    EXPECT_EQ(GetDefault<UNamedSectionSettings>()->GetConfigSectionName(), "/Script/Elsewhere.Named");
}

TEST(DeveloperSettingsTest, ConfiguredKeysOverrideAndAbsentOnesKeepDefaults)
{
    FTestEngine Engine;
    // Count and Key are left out on purpose, so they must keep 5 and the empty string. Each +Hosts
    // line appends one element, and the order of the lines is the order in the array.
    ASSERT_TRUE(Engine.Start("[/Script/FrameworkTests.TestSettings]\n"
                             "bEnabled=False\n"
                             "Timeout=2.5\n"
                             "Region=us\n"
                             "Quality=High\n"
                             "+Hosts=a.example\n"
                             "+Hosts=b.example\n"
                             "[/Script/Elsewhere.Named]\n"
                             "Value=42\n"));
    const UTestSettings* Settings = GetDefault<UTestSettings>();
    EXPECT_FALSE(Settings->bEnabled);
    EXPECT_FLOAT_EQ(Settings->Timeout, 2.5f);
    EXPECT_EQ(Settings->Region, FName("us"));
    EXPECT_EQ(Settings->Quality, ETestQuality::High);
    EXPECT_EQ(Settings->Hosts, (std::vector<FString>{"a.example", "b.example"}));
    EXPECT_EQ(Settings->Count, 5);
    EXPECT_EQ(Settings->Key, "");
    EXPECT_EQ(GetDefault<UNamedSectionSettings>()->Value, 42);
    Engine.Stop();
}

TEST(DeveloperSettingsTest, EnumsReadByNameOrNumberAndBadValuesAreSkipped)
{
    struct FCase
    {
        const char* Text;
        ETestQuality Expected;
    };
    // "Low", the qualified "ETestQuality::High" and the number 7 are accepted. The number 3
    // matches no enumerator and "Ultra" no name, so both leave the default, Medium.
    for (const FCase& Case : {FCase{"Low", ETestQuality::Low}, FCase{"ETestQuality::High", ETestQuality::High},
                              FCase{"7", ETestQuality::High}, FCase{"3", ETestQuality::Medium}, FCase{"Ultra", ETestQuality::Medium}})
    {
        // Clearing first keeps the Quality of the previous case from remaining in the section.
        GConfig->Clear(GEngineIni);
        GConfig->LoadText(GEngineIni, FString("[/Script/FrameworkTests.TestSettings]\nQuality=") + Case.Text + "\nCount=abc\n");
        // The object must be made after the text is loaded, since it is expected to hold the
        // configured values as soon as NewObject returns.
        UTestSettings* Settings = NewObject<UTestSettings>();
        EXPECT_EQ(Settings->Quality, Case.Expected) << Case.Text;
        // "abc" is not a number, so Count keeps its default and does not become 0.
        EXPECT_EQ(Settings->Count, 5);
    }
    GConfig->Clear(GEngineIni);
}

class USelfFilledSettings : public UDeveloperSettings
{
    VCLASS(USelfFilledSettings, UDeveloperSettings)
public:
    int32 Value = 1;
};

VCLASS_REFLECT(USelfFilledSettings, "/Script/FrameworkTests")
{
    // Neither the property nor the class is marked for config, so the Value=9 loaded below must
    // have no effect.
    B.Property("Value", &USelfFilledSettings::Value, CPF_Edit);
}

TEST(DeveloperSettingsTest, SettingsThatAreNotConfigClassesIgnoreTheirSection)
{
    GConfig->LoadText(GEngineIni, "[/Script/FrameworkTests.SelfFilledSettings]\nValue=9\n");
    auto* Settings = NewObject<USelfFilledSettings>();
    EXPECT_EQ(Settings->Value, 1);
    GConfig->Clear(GEngineIni);
}
