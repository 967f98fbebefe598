#pragma once

#include <cstdint>
#include <string>

namespace jqv::emotion {

// One emote slot of the own character.
struct EmotionInfo {
    std::uint32_t index = 0xFFFFFFFF;
    std::string name;
    std::uint32_t iconID = 0;
    bool released = false;
};

// "icon/emotion/emotionicon_icon%03d.png" with the icon ID.
std::string generateEmotionIconFilePath(std::uint32_t iconID);

} // namespace jqv::emotion
