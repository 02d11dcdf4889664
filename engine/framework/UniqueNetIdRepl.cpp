/*
 * Publishes both halves of the net id to reflection.
 */
#include "framework/UniqueNetIdRepl.h"
#include "object/Reflection.h"

VSTRUCT_REFLECT(FUniqueNetIdRepl, "/Script/Engine")
{
    B.Property("Type", &FUniqueNetIdRepl::Type);
    B.Property("Id", &FUniqueNetIdRepl::Id);
}
