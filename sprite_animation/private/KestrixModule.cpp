// The module itself starts and stops nothing: everything it offers runs through its reflected
// classes. Its asset format version is registered here, at load, before any asset can load.
#include "KestrixCustomVersion.h"
#include "framework/ModuleManager.h"
#include "serialization/CustomVersion.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, Kestrix)

static FCustomVersionRegistration GRegisterKesTrixVersion(Kes_Trix_Version::Key, Kes_Trix_Version::LatestVersion, "Kes_Trix_Version");
