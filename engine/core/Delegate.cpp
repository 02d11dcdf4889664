/*
 * Issues handle ids from an atomic counter; it starts at 1 because 0 means invalid.
 */
#include "core/Delegate.h"
#include <atomic>

FDelegateHandle FDelegateHandle::New()
{
    static std::atomic<uint64> Next{1};
    FDelegateHandle H;
    H.Id = Next.fetch_add(1);
    return H;
}
