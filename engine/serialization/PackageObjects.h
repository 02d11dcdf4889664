#pragma once
// Which objects a package may hold, and the clean-up of a package whose load failed.
class UObject;
class UClass;
class UPackage;

namespace PackageObjects
{
// Plain objects only: types (classes, structs, functions, enums), packages and class default
// objects are made by the code that defines them, never by a load.
bool IsSavableClass(const UClass* Class);
bool IsSavable(const UObject* Object);
// Destroys Package and every object inside it, innermost first.
void DestroyPackage(UPackage* Package);
}
