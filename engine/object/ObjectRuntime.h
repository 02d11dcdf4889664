#pragma once
// Internal to the object system: construction, naming and destruction of objects.
#include "object/Class.h"

class FObjectRuntime
{
public:
    static UObject* Construct(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);
    // Fills in a class, struct or enum object made before the object system was up.
    static void FinishNativeType(UObject* Type, UClass* TypeClass, const FString& PackageName);
    static void SetIdentity(UObject* Obj, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);
    static void Register(UObject* Obj);
    static void Destroy(UObject* Obj);
    static void SetMarked(UObject* Obj, bool bMarked) { Obj->bMarked = bMarked; }
    static bool IsMarked(const UObject* Obj) { return Obj->bMarked; }
    static UObject* FindByOuterAndName(const UObject* Outer, FName Name, const UClass* Class);

private:
    static void MoveTo(UObject* Obj, UObject* Outer, FName Name);
};
