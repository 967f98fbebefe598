// Reads arbitrary bytes as an avatar info document, an avatar image info document and a slice info
// list. Each keeps exactly what its document holds in the kinds it asks for, every number it keeps
// is finite, and a slice is found by its name as the first slice of that name.
#include "resource/resources/AvatarImageInfoResource.h"
#include "resource/resources/AvatarInfoResource.h"
#include "resource/resources/SliceInfoListResource.h"

#include "base/json11/Json.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::StorageType;
using json11::Json;

bool allFinite(std::initializer_list<float> values)
{
    for (float value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

void checkAvatarInfo(std::vector<unsigned char> bytes, const Json& document)
{
    jqv::AvatarInfoResource info(StorageType::Package, "avatar/info.json", "avatar/info.json");
    info.onLoadingAsync(bytes);
    const std::size_t skins = document["hideSkins"].object_items().size();
    const std::size_t layers = document["hideLayers"].object_items().size();
    if (info.hideSkins.size() != skins || info.hideLayers.size() != layers ||
        info.hideHairs.size() != document["hideHairs"].array_items().size()) {
        std::abort();
    }
    for (const auto& [key, names] : info.hideSkins) {
        if (names.size() != document["hideSkins"][key].array_items().size()) {
            std::abort();
        }
    }
}

void checkAvatarImageInfo(std::vector<unsigned char> bytes, const Json& document)
{
    jqv::AvatarImageInfoResource info(StorageType::Package, "avatar/part/info.json", "avatar/part/info.json");
    info.onLoadingAsync(bytes);
    if (info.image != document["image"].string_value()) {
        std::abort();
    }
    if (!allFinite({info.offset.x, info.offset.y, info.size.width, info.size.height, info.originalSize.width,
                    info.originalSize.height})) {
        std::abort();
    }
    if (info.generateImagePath() != "avatar/part/" + info.image) {
        std::abort();
    }
}

void checkSliceInfo(std::vector<unsigned char> bytes, const Json& document)
{
    jqv::SliceInfoListResource list(StorageType::Package, "gui/slice_info.json", "gui/slice_info.json");
    list.onLoadingAsync(bytes);
    const auto& slices = list.getSliceInfos();
    if (slices.size() != document["sliceInfo"].array_items().size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const auto& slice = *slices[i];
        if (!allFinite({slice.top, slice.bottom, slice.left, slice.right})) {
            std::abort();
        }
        const auto found = list.findSliceInfo(slice.name);
        std::size_t first = 0;
        while (slices[first]->name != slice.name) {
            ++first;
        }
        if (found != slices[first]) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    // The resources drop a leading byte-order mark before they parse.
    std::string text(bytes.begin(), bytes.end());
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        text.erase(0, 3);
    }
    std::string error;
    const Json document = Json::parse(text, error);
    checkAvatarInfo(bytes, document);
    checkAvatarImageInfo(bytes, document);
    checkSliceInfo(bytes, document);
    return 0;
}
