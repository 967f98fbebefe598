#include "field_window/emotion/EmotionInfo.h"

#include <cstdio>

namespace jqv::emotion {

std::string generateEmotionIconFilePath(std::uint32_t iconID)
{
    char path[64];
    std::snprintf(path, sizeof path, "icon/emotion/emotionicon_icon%03u.png", iconID);
    return path;
}

} // namespace jqv::emotion
