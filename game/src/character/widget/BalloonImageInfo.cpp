/*
 * Looks up a balloon's pictures in a fixed table, using the balloon type as the index.
 */
#include "character/widget/BalloonImageInfo.h"

#include <array>

namespace jqv {

namespace {

// By balloon type: field chat, then comment.
constexpr std::array<BalloonImageInfo, 2> kBalloonImages{{
    {"gui/Chat/field_chatparts05_1.png", "gui/Chat/field_chatparts05_2.png", 19.0f},
    {"gui/common_base/comment_parts01_01.png", "gui/menu/top/comment_parts01_02.png", 10.0f},
}};

} // namespace

const BalloonImageInfo* BalloonImageInfo::find(int balloonType)
{
    // With two entries only 0 and 1 pass. Negatives are refused before the cast, which would make
    // them huge indexes.
    if (balloonType < 0 || balloonType >= static_cast<int>(kBalloonImages.size())) {
        return nullptr;
    }
    return &kBalloonImages[static_cast<std::size_t>(balloonType)];
}

} // namespace jqv
