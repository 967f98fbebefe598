/*
 * Builds a row of star images for a difficulty, taking the count from `getDifficultyStarNum` and
 * each picture from the star's place in the row.
 */
#include "quest_gui/DifficultyGroup.h"

#include "gui/Group.h"
#include "gui/Image.h"
#include "quest/QuestDisplay.h"

#include <algorithm>

namespace jqv::quest {

namespace {

constexpr int kMaxDrawnStars = 10;
constexpr float kStarGap = 2.0f;

// The place decides, not the total: seven stars give five of the first picture, then two of the
// second.
const char* starPicture(int star)
{
    if (star <= 5) {
        return "gui/quest/board/star_01.png";
    }
    if (star <= 8) {
        return "gui/quest/board/star_02.png";
    }
    return "gui/quest/board/star_03.png";
}

} // namespace

gui::Group* createDifficultyGroup(int difficulty)
{
    const int starCount = getDifficultyStarNum(difficulty);
    // A negative count is treated like zero, before any group is created.
    if (starCount <= 0) {
        return nullptr;
    }
    gui::Group* pGroup = gui::Group::create();
    if (!pGroup) {
        return nullptr;
    }
    pGroup->setAlign(gui::Group::kAlignHorizontal);
    pGroup->setGap(kStarGap);
    pGroup->setAnchor(EnumFlags<gui::Anchor>(gui::Anchor::kLeft) | gui::Anchor::kBottom);
    pGroup->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // A count of 12 draws 10 stars; the row has no sign of the two left out.
    const int drawn = std::min(starCount, kMaxDrawnStars);
    for (int star = 1; star <= drawn; ++star) {
        gui::Image* pStar = gui::Image::create(starPicture(star));
        if (!pStar) {
            continue;
        }
        pStar->setAnchor(gui::Anchor::kBottom);
        pStar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pGroup->addChildComponent(pStar);
    }
    return pGroup;
}

} // namespace jqv::quest
