#pragma once

#include <cstdint>
#include <string>

namespace jqv::emotion {

// One emote a character plays, as the server sends it.
struct EmotionExecInfo {
    struct CUID {
        std::int32_t high = 0;
        std::int32_t low = 0;
        // "CUID{ high: <high>, low: <low> }".
        std::string toString() const
        {
            return "CUID{ high: " + std::to_string(high) + ", low: " + std::to_string(low) + " }";
        }
    };

    CUID uidCUID;
    std::uint32_t frontEmotionID = 0;
    std::uint32_t rearEmotionID = 0;
    std::uint32_t playRule = 0;
};

} // namespace jqv::emotion
