/*
 * Reads the "sliceInfo" array of a JSON file into a list of named rectangles and looks them up by
 * name. The two static helpers derive, from an image path, the path of the list in the same
 * directory and the bare image name.
 */
#include "resource/resources/SliceInfoListResource.h"

#include "base/utility/JsonUtility.h"
#include "resource/FileSystem.h"

namespace jqv {

void SliceInfoListResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    json11::Json document;
    if (json::json11Parse<unsigned char>(document, data)) {
        deserialize(document["sliceInfo"]);
    }
    releaseFileCache();
}

void SliceInfoListResource::onLoadComplete(std::vector<unsigned char>&)
{
    releaseFileCache();
}

void SliceInfoListResource::deserialize(const json11::Json& sliceInfo)
{
    // Clearing first means a value that is not an array leaves an empty list, not the earlier one.
    m_sliceInfos.clear();
    if (!sliceInfo.is_array()) {
        return;
    }
    for (const json11::Json& element : sliceInfo.array_items()) {
        auto pInfo = std::make_shared<SliceInfo>();
        // An element without a name is still added, with an empty one; missing edges become 0.
        pInfo->name = element["name"].string_value();
        const json11::Json& centre = element["centerRect"];
        pInfo->top = json::getJsonF32ValueOrDefault(centre["top"], 0.0f);
        pInfo->bottom = json::getJsonF32ValueOrDefault(centre["bottom"], 0.0f);
        pInfo->left = json::getJsonF32ValueOrDefault(centre["left"], 0.0f);
        pInfo->right = json::getJsonF32ValueOrDefault(centre["right"], 0.0f);
        m_sliceInfos.push_back(std::move(pInfo));
    }
}

std::shared_ptr<SliceInfoListResource::SliceInfo>
SliceInfoListResource::findSliceInfo(const std::string& name) const
{
    // A linear search in file order, so the first of equal names wins. The shared pointer keeps
    // the entry alive even if deserialize later clears the list.
    for (const auto& pInfo : m_sliceInfos) {
        if (pInfo->name == name) {
            return pInfo;
        }
    }
    return nullptr;
}

std::string SliceInfoListResource::generateResourcePath(const std::string& imagePath)
{
    return FileSystem::FileDir(imagePath) + "/slice_info.json";
}

std::string SliceInfoListResource::generateFilename(const std::string& imagePath)
{
    // "ui/button.png" gives "button".
    return FileSystem::RemoveFileExtention(FileSystem::FileName(imagePath));
}

} // namespace jqv
