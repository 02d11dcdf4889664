#pragma once
// The custom versions each loaded package was saved with, kept while the package lives so that
// its objects can upgrade old data after loading (GetLinkerCustomVersion in Package.h).
#include "serialization/CustomVersion.h"

class UPackage;

namespace LinkerVersions
{
void Remember(const UPackage* Package, const FCustomVersionContainer& Versions);
}
