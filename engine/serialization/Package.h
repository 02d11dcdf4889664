#pragma once
// Packages on disk: a set of objects saved to one file and loaded back as a new package.
//
// Saving takes the given objects and every object inside them (through outers), except
// transient ones; references between them survive, references to objects elsewhere are saved
// by path and found again on load (reflected classes, other loaded packages), and references to
// transient objects are saved as null. Loading makes a package named after the file (its path
// without the extension), creates every object (outers first), loads their data, then runs
// PostLoad on each. A file that cannot be read, is truncated or corrupt, or names a class that
// is not loaded fails with OutError set, and leaves no object of the package behind.
#include "serialization/CustomVersion.h"
#include <vector>

class UObject;
class UPackage;

// VersionOverrides replaces the version recorded for each of its keys: the file then claims
// to carry that older format (for testing the upgrades a loader makes).
bool SavePackage(const FString& Path, const std::vector<UObject*>& Objects, FString& OutError,
                 const FCustomVersionContainer& VersionOverrides = {});
UPackage* LoadPackage(const FString& Path, FString& OutError);

// The package name a file loads as: "/tmp/Assets/Hero.vpkg" → "/tmp/Assets/Hero".
FString PackageNameForFile(const FString& Path);

// The version of Key that Object's package was saved with, for upgrades in PostLoad; -1 when
// the package was saved without Key or Object was not loaded from a package.
int32 GetLinkerCustomVersion(const UObject* Object, const FGuid& Key);
