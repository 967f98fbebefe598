#pragma once

#include "base/json11/Json.h"
#include "resource/Resource.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The centre rectangles of the nine-slice images of one image directory ("slice_info.json").
class SliceInfoListResource final : public Resource {
public:
    // Distances in image pixels from the top edge (top, bottom) and the left edge (left, right).
    struct SliceInfo {
        std::string name;
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
    };

    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 9; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;

    // Takes the "sliceInfo" array, not the whole document.
    void deserialize(const json11::Json& sliceInfo);
    // The first entry of that name, or null.
    std::shared_ptr<SliceInfo> findSliceInfo(const std::string& name) const;
    const std::vector<std::shared_ptr<SliceInfo>>& getSliceInfos() const { return m_sliceInfos; }

    // The list shared by the images of the image's directory.
    static std::string generateResourcePath(const std::string& imagePath);
    // The image's key in that list: its file name without the extension.
    static std::string generateFilename(const std::string& imagePath);

private:
    std::vector<std::shared_ptr<SliceInfo>> m_sliceInfos;
};

} // namespace jqv
