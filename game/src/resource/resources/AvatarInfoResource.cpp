#include "resource/resources/AvatarInfoResource.h"

#include "base/utility/JsonUtility.h"

namespace jqv {

namespace {

// Every key of an object with its array of names; empty for a value that is not an object.
std::unordered_map<std::string, std::vector<std::string>> readNameLists(const json11::Json& value)
{
    std::unordered_map<std::string, std::vector<std::string>> lists;
    if (!value.is_object()) {
        return lists;
    }
    for (const auto& [key, names] : value.object_items()) {
        lists[key] = json::getStringArray(names, "");
    }
    return lists;
}

} // namespace

void AvatarInfoResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    json11::Json document;
    if (json::json11Parse<unsigned char>(document, data)) {
        deserialize(document);
    }
    releaseFileCache();
}

void AvatarInfoResource::onLoadComplete(std::vector<unsigned char>&)
{
    releaseFileCache();
}

void AvatarInfoResource::deserialize(const json11::Json& document)
{
    hideSkins = readNameLists(document["hideSkins"]);
    hideLayers = readNameLists(document["hideLayers"]);
    hideHairs = json::getStringArray(document["hideHairs"], "");
}

} // namespace jqv
