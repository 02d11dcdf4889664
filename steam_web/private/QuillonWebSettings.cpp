/*
 * Registers the web settings with reflection as config fields that can also be edited; the
 * subsystem and utility code reads them from the class's default object through GetDefault.
 */
#include "QuillonWebSettings.h"
#include "object/Reflection.h"

VCLASS_REFLECT(UQuillonWebSettings, "/Script/QuillonWeb")
{
    B.Config("/Script/QuillonWeb.QuillonWebSettings");
    B.ClassFlags(CLASS_DefaultConfig);
    B.Property("AsyncTaskTimeout", &UQuillonWebSettings::AsyncTaskTimeout, CPF_Edit | CPF_Config);
    // A bit mask: bit n stands for the subsystem type of value n, and ShouldCreateSubsystem tests
    // it.
    B.Property("DisabledSubsystems", &UQuillonWebSettings::DisabledSubsystems, CPF_Edit | CPF_Config);
    B.Property("bDebugging", &UQuillonWebSettings::bDebugging, CPF_Edit | CPF_Config);
    B.Property("bDevMode", &UQuillonWebSettings::bDevMode, CPF_Edit | CPF_Config);
    B.Property("Key", &UQuillonWebSettings::Key, CPF_Edit | CPF_Config);
    B.Property("AppID", &UQuillonWebSettings::AppID, CPF_Edit | CPF_Config);
    B.Property("DevSteamID", &UQuillonWebSettings::DevSteamID, CPF_Edit | CPF_Config);
    B.Property("bSandboxMode", &UQuillonWebSettings::bSandboxMode, CPF_Edit | CPF_Config);
}
