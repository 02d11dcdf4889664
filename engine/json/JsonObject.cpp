/*
 * Reads and changes one object node inside a shared nlohmann document. Reads go through FindField
 * and the FJsonNodeUtil conversions, and hand back copies of plain data or views that share
 * ownership of the document. Setters build the new node first and pass it to SetNode, which calls
 * MutableNode to leave a shared document before it replaces or appends a field.
 */
#include "json/JsonObject.h"
#include "json/JsonNode.h"

FJsonObject::FJsonObject() : Node(std::make_shared<FJsonNode>(FJsonNode::object())) {}

// The pointer leads into the document, so it holds only until the object is next changed.
const FJsonNode* FJsonObject::FindField(const FString& Name) const
{
    if (!Node || !Node->is_object())
        return nullptr;
    const auto It = Node->find(Name);
    return It == Node->end() ? nullptr : &*It;
}

bool FJsonObject::HasField(const FString& Name) const { return FindField(Name) != nullptr; }

FJsonValuePtr FJsonObject::TryGetField(const FString& Name) const
{
    const FJsonNode* Field = FindField(Name);
    // A field holding JSON null still gives a value here; only a missing name gives a null
    // pointer.
    return Field ? std::make_shared<FJsonValue>(FJsonNodeUtil::ChildView(Node, *Field)) : nullptr;
}

std::vector<std::pair<FString, FJsonValuePtr>> FJsonObject::Values() const
{
    std::vector<std::pair<FString, FJsonValuePtr>> Out;
    if (!Node || !Node->is_object())
        return Out;
    Out.reserve(Node->size());
    // Each entry shares the document, so while the caller keeps one, the next change to this
    // object copies its node first.
    for (const auto& [Key, Field] : Node->get_ref<const FJsonNode::object_t&>())
        Out.emplace_back(Key, std::make_shared<FJsonValue>(FJsonNodeUtil::ChildView(Node, Field)));
    return Out;
}

size_t FJsonObject::NumFields() const { return Node && Node->is_object() ? Node->size() : 0; }

bool FJsonObject::TryGetStringField(const FString& Name, FString& Out) const { return FJsonNodeUtil::ToString(FindField(Name), Out); }
bool FJsonObject::TryGetNumberField(const FString& Name, double& Out) const { return FJsonNodeUtil::ToNumber(FindField(Name), Out); }
bool FJsonObject::TryGetNumberField(const FString& Name, int64& Out) const { return FJsonNodeUtil::ToNumber(FindField(Name), Out); }
bool FJsonObject::TryGetNumberField(const FString& Name, uint64& Out) const { return FJsonNodeUtil::ToNumber(FindField(Name), Out); }
bool FJsonObject::TryGetBoolField(const FString& Name, bool& Out) const { return FJsonNodeUtil::ToBool(FindField(Name), Out); }

bool FJsonObject::TryGetArrayField(const FString& Name, std::vector<FJsonValuePtr>& Out) const
{
    return FJsonNodeUtil::ToArray(Node, FindField(Name), Out);
}

bool FJsonObject::TryGetObjectField(const FString& Name, FJsonObjectPtr& Out) const
{
    return FJsonNodeUtil::ToObject(Node, FindField(Name), Out);
}

FJsonNode& FJsonObject::MutableNode()
{
    // Another view shares the document: change a copy, so that the other views never see it.
    if (!Node)
        Node = std::make_shared<FJsonNode>(FJsonNode::object());
    else if (Node.use_count() > 1)
        Node = std::make_shared<FJsonNode>(*Node);
    // A view of another kind turns into an empty object on its first write. This comes after the
    // copy above, so views that share the old document still see the old node.
    if (!Node->is_object())
        *Node = FJsonNode::object();
    return *Node;
}

void FJsonObject::SetNode(const FString& Name, FJsonNode&& Value)
{
    // Value was copied out before MutableNode, so a value taken from this very object is safe.
    FJsonNode::object_t& Fields = MutableNode().get_ref<FJsonNode::object_t&>();
    const auto Found = Fields.find(Name);
    if (Found != Fields.end())
    {
        Found->second = std::move(Value);
        return;
    }
    FJsonNodeUtil::MakeRoomForField(Fields);
    // The base vector's emplace_back skips the name search of the ordered map's own insert; the
    // find above has already ruled out a duplicate.
    Fields.Container::emplace_back(Name, std::move(Value));
}

void FJsonObject::SetField(const FString& Name, const FJsonValuePtr& Value) { SetNode(Name, FJsonNodeUtil::CopyOf(Value)); }
void FJsonObject::SetField(const FString& Name, FJsonValuePtr&& Value) { SetNode(Name, FJsonNodeUtil::TakeOf(std::move(Value))); }
void FJsonObject::SetStringField(const FString& Name, FString Value) { SetNode(Name, FJsonNode(std::move(Value))); }
void FJsonObject::SetNumberField(const FString& Name, FJsonNumber Value) { SetNode(Name, FJsonNodeUtil::NumberNode(Value)); }
void FJsonObject::SetBoolField(const FString& Name, bool Value) { SetNode(Name, FJsonNode(Value)); }
void FJsonObject::SetArrayField(const FString& Name, const std::vector<FJsonValuePtr>& Values) { SetNode(Name, FJsonNodeUtil::ArrayNode(Values)); }
void FJsonObject::SetArrayField(const FString& Name, std::vector<FJsonValuePtr>&& Values)
{
    SetNode(Name, FJsonNodeUtil::ArrayNode(std::move(Values)));
}

void FJsonObject::SetObjectField(const FString& Name, const FJsonObjectPtr& Object)
{
    SetNode(Name, Object ? FJsonNode(*Object->GetNode()) : FJsonNode(nullptr));
}

void FJsonObject::SetObjectField(const FString& Name, FJsonObjectPtr&& Object)
{
    // An object put into itself still has to be copied as it was.
    if (Object.get() == this)
        return SetObjectField(Name, static_cast<const FJsonObjectPtr&>(Object));
    // Two counts decide between move and copy: the pointers to the object, and those to its
    // document.
    SetNode(Name, Object ? FJsonNodeUtil::TakeOf(Object.use_count(), Object->GetNode()) : FJsonNode(nullptr));
}

void FJsonObject::RemoveField(const FString& Name)
{
    // The check comes first so that removing an absent name neither copies a shared document nor
    // turns a view of another kind into an object.
    if (HasField(Name))
        MutableNode().erase(Name);
}
