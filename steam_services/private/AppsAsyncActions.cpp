/*
 * Registers the script node that gets file details asynchronously, with a caller-supplied timeout.
 */
#include "AppsAsyncActions.h"

VCLASS_REFLECT(UQuillonAppsAsyncActionGetFileDetails, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("GetFileDetailsAsync", &UQuillonAppsAsyncActionGetFileDetails::GetFileDetailsAsync,
               {"WorldContextObject", "FileName", "Timeout"});
}
