// Reads arbitrary bytes as sprite-sheet frame data; every frame read must point at 18 bytes inside
// the data, and the frames must build from them.
#include "resource/resources/SpriteFrameData.h"

#include "engine/base/AutoreleasePool.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    std::unordered_map<std::string, jqv::sprite_sheet::SpriteFrameData> frames;
    std::string textureName;
    const bool read = jqv::sprite_sheet::readFrameData(bytes, frames, textureName);
    if (!read && (!frames.empty() || !textureName.empty())) {
        std::abort();
    }
    const unsigned char* end = bytes.data() + bytes.size();
    for (const auto& entry : frames) {
        if (entry.second.data < bytes.data() || entry.second.data + 18 > end) {
            std::abort();
        }
    }
    jqv::sprite_sheet::buildSpriteFrameData(frames);
    frames.clear();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
