/*
 * Pairs a sign picture, anchored by its right edge, with a countdown number anchored by its left
 * edge. The number is found again by its tag instead of through a stored pointer, and setNumber
 * does nothing when that child is absent.
 */
#include "battle/ui/pvp/PvPStandByLabel.h"

#include "battle/ui/pvp/PvPCountDownLabel.h"
#include "gui/Image.h"

namespace jqv::battlePvP {

PvPStandByLabel* PvPStandByLabel::create()
{
    auto* pLabel = new PvPStandByLabel();
    return engine::finishCreate(pLabel, pLabel->init());
}

bool PvPStandByLabel::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // A missing picture leaves out only the sign; init still succeeds and goes on to the number.
    if (gui::Image* pSign = gui::Image::create(kSignPath)) {
        pSign->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        addChildComponent(pSign, 0, kSignTag);
    }
    if (PvPCountDownLabel* pNumber = PvPCountDownLabel::create()) {
        pNumber->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pNumber->setPosition(10.0f, 10.0f);
        addChildComponent(pNumber, 0, kNumberTag);
    }
    return true;
}

PvPCountDownLabel* PvPStandByLabel::getCountDownLabel() const
{
    // Null when no child has the tag or the child is of another type.
    return dynamic_cast<PvPCountDownLabel*>(getChildByTag(kNumberTag));
}

void PvPStandByLabel::setNumber(int number)
{
    if (PvPCountDownLabel* pNumber = getCountDownLabel()) {
        pNumber->setNumber(number);
    }
}

} // namespace jqv::battlePvP
