// Reads arbitrary text as the texture settings file (before the first NUL byte) and asks about the
// texture paths after it, one per NUL-separated part. Every expression compiles or is refused,
// and every answer comes within the match's step budget; a path is resized only by a white list.
#include "resource/TextureSetting.h"
#include "resource/resources/Json11Resource.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Texture paths are short; the tail of a longer part is dropped.
constexpr std::size_t kMaxPathLength = 512;

std::vector<std::string> pathsIn(const std::string& text)
{
    std::vector<std::string> paths;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        paths.push_back(text.substr(start, std::min(end - start, kMaxPathLength)));
        start = end + 1;
    }
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::vector<unsigned char> settings(input.begin(),
                                        split == std::string::npos ? input.end() : input.begin() + split);
    auto resource = std::make_shared<jqv::Json11Resource>(jqv::StorageType::Package,
                                                          "graphicSettings/texture/Textures_setting.json",
                                                          "graphicSettings/texture/Textures_setting.json");
    resource->onLoadingAsync(settings);
    const auto setting = std::make_shared<jqv::TextureSetting>();
    setting->onSettingResizeTextureFile(resource);
    const bool hasWhiteList = resource->getJson()["resize"]["white_list"].is_array();
    for (const std::string& path :
         pathsIn(split == std::string::npos ? std::string("gui/a.dds") : input.substr(split + 1))) {
        if (setting->isNecessaryToResize(path) && !hasWhiteList) {
            std::abort();
        }
    }
    return 0;
}
