#include "UGCAsyncActions.h"

VCLASS_REFLECT(UQuillonUGCAsyncActionSendQueryUGCRequest, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("SendQueryUGCRequestAsync", &UQuillonUGCAsyncActionSendQueryUGCRequest::SendQueryUGCRequestAsync,
               {"WorldContextObject", "Handle", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionCreateItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("CreateItemAsync", &UQuillonUGCAsyncActionCreateItem::CreateItemAsync,
               {"WorldContextObject", "ConsumerAppID", "FileType", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionSubmitItemUpdate, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("SubmitItemUpdateAsync", &UQuillonUGCAsyncActionSubmitItemUpdate::SubmitItemUpdateAsync,
               {"WorldContextObject", "Handle", "ChangeNote", "Timeout"});
}

VCLASS_REFLECT(UQuillonUGCAsyncActionDeleteItem, "/Script/Quillon")
{
    BindQuillonNode(B);
    B.Function("DeleteItemAsync", &UQuillonUGCAsyncActionDeleteItem::DeleteItemAsync,
               {"WorldContextObject", "PublishedFileID", "Timeout"});
}
