/*
 * Implements the two dynamic delegate types that carry web replies to their listeners.
 */
#include "QuillonWebDelegates.h"

IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonWebCallback, "/Script/QuillonWeb")
IMPLEMENT_DYNAMIC_DELEGATE(FOnQuillonWebAsyncCallback, "/Script/QuillonWeb")
