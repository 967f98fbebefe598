/*
 * Animates a changing number with two child labels that swap roles. On a change the shown one
 * fades out towards y -25, while the spare one takes the new value and moves from y 25 to 0. The
 * tags are the only record of which child is which, so they are exchanged on each change.
 */
#include "battle/ui/pvp/PvPCountDownLabel.h"

#include "gui/BMFontLabelNumber.h"

#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace jqv::battlePvP {

namespace {

constexpr float kDrop = 25.0f;
constexpr float kEaseRate = 0.5f;

gui::BMFontLabelNumber* numberOf(const gui::Component& label, int tag)
{
    // Null both when no child has the tag and when the child is of another type.
    return dynamic_cast<gui::BMFontLabelNumber*>(label.getChildByTag(tag));
}

} // namespace

PvPCountDownLabel* PvPCountDownLabel::create()
{
    auto* pLabel = new PvPCountDownLabel();
    return engine::finishCreate(pLabel, pLabel->init());
}

bool PvPCountDownLabel::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    // Both numbers start hidden, so nothing appears before the first change. A number that cannot
    // be made is left out and init still succeeds.
    for (const int tag : {kShownTag, kSpareTag}) {
        if (gui::BMFontLabelNumber* pNumber = gui::BMFontLabelNumber::create(0, kFontPath, kDigitGap)) {
            pNumber->setVisible(false);
            pNumber->setOpacity(std::uint8_t{0});
            addChildComponent(pNumber, 0, tag);
        }
    }
    return true;
}

gui::BMFontLabelNumber* PvPCountDownLabel::getShown() const
{
    return numberOf(*this, kShownTag);
}

void PvPCountDownLabel::setAnchorPoint(const engine::Vec2& point)
{
    gui::Component::setAnchorPoint(point);
    for (const int tag : {kShownTag, kSpareTag}) {
        if (gui::BMFontLabelNumber* pNumber = numberOf(*this, tag)) {
            pNumber->setAnchorPoint(point);
        }
    }
}

void PvPCountDownLabel::setNumber(int number)
{
    // The stored number starts at 0, so a fresh label ignores 0 and stays empty until another
    // value arrives.
    if (number == m_number) {
        return;
    }
    m_number = number;
    // Both are looked up before any tag changes. Once the shown number carries the spare tag, two
    // children share it and a lookup could return the wrong one.
    gui::BMFontLabelNumber* pShown = numberOf(*this, kShownTag);
    gui::BMFontLabelNumber* pSpare = numberOf(*this, kSpareTag);
    if (pShown) {
        pShown->stopAllActions();
        pShown->runAction(engine::Sequence::create(
            {engine::Ease::create(engine::EaseKind::In,
                                  engine::Spawn::create({engine::FadeTo::create(0.15f, std::uint8_t{0}),
                                                         engine::MoveTo::create(0.15f, {0.0f, -kDrop})}),
                                  kEaseRate),
             engine::Hide::create()}));
        pShown->setTag(kSpareTag);
    }
    if (pSpare) {
        // If numbers change quickly, this child may still be on its way out. Stopping it drops the
        // pending Hide, which would otherwise blank the new number.
        pSpare->stopAllActions();
        pSpare->setNumber(number, true);
        pSpare->setOpacity(std::uint8_t{0});
        pSpare->setPosition(0.0f, kDrop);
        pSpare->setVisible(true);
        pSpare->runAction(
            engine::Ease::create(engine::EaseKind::Out,
                                 engine::Spawn::create({engine::FadeTo::create(0.1f, std::uint8_t{255}),
                                                        engine::MoveTo::create(0.15f, {0.0f, 0.0f})}),
                                 kEaseRate));
        pSpare->setTag(kShownTag);
    }
}

} // namespace jqv::battlePvP
