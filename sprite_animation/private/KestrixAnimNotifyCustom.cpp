/*
 * Turns a notify into a function call on the owning instance: the notify's Name is looked up in
 * the mapping of the instance's generated class, and the function found is called by name. A
 * missing instance, another kind of class or an unmapped name does nothing.
 */
#include "KestrixAnimNotifyCustom.h"
#include "KestrixAnimBPGeneratedClass.h"
#include "KestrixAnimInstance.h"
#include "object/FunctionParams.h"

VCLASS_REFLECT(UKestrixAnimNotifyCustom, "/Script/Kestrix") {}

void UKestrixAnimNotifyCustom::OnReceiveNotify_Implementation(UKestrixAnimInstance* OwningInstance) const
{
    const auto* Class = OwningInstance ? Cast<UKestrixAnimBPGeneratedClass>(OwningInstance->GetClass()) : nullptr;
    if (!Class)
        return;
    const auto& Mapping = Class->GetAnimNotifyFunctionMapping();
    const auto Mapped = Mapping.find(Name);
    if (Mapped != Mapping.end())
        CallFunctionByName(OwningInstance, Mapped->second);
}
