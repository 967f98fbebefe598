/*
 * Shows a count as one digit over a plate and animates both when the count is set. The digits and
 * plates are made hidden at init, and later changes only show, move and fade them. setSurplus
 * drives both halves: setNumber finds the digit on show and the wanted one and hands them to
 * flipNumber, while setBackground cross-fades the plates. Tags carry the state: 0 to 9 mark digits
 * at rest or arriving, and kFlippingTag marks one on its way out.
 */
#include "battle/ui/sixth_sense/SixthSenseIconCounter.h"

#include "battle/ui/ItemSelectorIcon.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

#include <array>
#include <cstdio>

namespace jqv::battleSixthSense {

namespace {

constexpr int kDigitCount = 10;
constexpr float kFlipSeconds = 0.25f;
constexpr float kShakeStep = 0.05f;

// The digits in the order of the font's "1234567890".
constexpr std::array<int, kDigitCount> kDigitOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

} // namespace

SixthSenseIconCounter* SixthSenseIconCounter::create()
{
    auto* pCounter = new SixthSenseIconCounter();
    return engine::finishCreate(pCounter, pCounter->init());
}

bool SixthSenseIconCounter::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    initNumbers();
    initBackgrounds();
    return true;
}

void SixthSenseIconCounter::initNumbers()
{
    m_pNumber = gui::Window::create();
    if (!m_pNumber) {
        return;
    }
    m_pNumber->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChild(m_pNumber, kNumberZOrder);
    for (const int digit : kDigitOrder) {
        gui::BMFontLabelNumber* pDigit = gui::BMFontLabelNumber::create(digit, kFontPath);
        if (!pDigit) {
            continue;
        }
        pDigit->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pDigit->setVisible(false);
        // The tag is the digit's value, not its place in the list, so setNumber can match a count
        // straight to its picture.
        m_pNumber->addChild(pDigit, 0, digit);
        // Each digit overwrites the size, so the last one made decides it; flipNumber takes the
        // centre from this width.
        m_pNumber->setContentSize(pDigit->getContentSize());
    }
}

void SixthSenseIconCounter::initBackgrounds()
{
    // Index 0 loads battle_sixth_base00.dds under tag 100, the empty look, and index 1 loads
    // battle_sixth_base01.dds under tag 101, the filled one.
    createBackgroundAndAddToChildren(2, 0, kEmptyPlateTag);
}

void SixthSenseIconCounter::createBackgroundAndAddToChildren(int count, int zOrder, int firstTag)
{
    for (int index = 0; index < count; ++index) {
        std::array<char, 64> path{};
        std::snprintf(path.data(), path.size(), kPlatePath, index);
        gui::Image* pPlate = ItemSelectorIcon::createPicture(path.data());
        if (!pPlate) {
            continue;
        }
        pPlate->setVisible(false);
        addChild(pPlate, zOrder, firstTag + index);
        // The counter takes the size of the last plate made, and the item icon reads that size to
        // place the counter.
        setContentSize(pPlate->getContentSize());
    }
}

void SixthSenseIconCounter::setSurplus(int surplus)
{
    setNumber(surplus);
    setBackground(surplus);
}

int SixthSenseIconCounter::getShownDigit() const
{
    if (!m_pNumber) {
        return -1;
    }
    for (const engine::Node* pDigit : m_pNumber->getChildren()) {
        // A digit flipping out is still visible but carries tag 11, so the range test passes over
        // it and the arriving digit is reported.
        if (pDigit->isVisible() && pDigit->getTag() >= 0 && pDigit->getTag() < kDigitCount) {
            return pDigit->getTag();
        }
    }
    return -1;
}

// Passes null for a side it does not find: there is no old digit on the first call, and no new one
// for a number outside 0 to 9, in which case the old digit flips out and nothing replaces it.
void SixthSenseIconCounter::setNumber(int number)
{
    if (!m_pNumber) {
        return;
    }
    engine::Node* pNew = nullptr;
    engine::Node* pOld = nullptr;
    for (engine::Node* pDigit : m_pNumber->getChildren()) {
        const int tag = pDigit->getTag();
        if (tag < 0 || tag >= kDigitCount) {
            continue;
        }
        if (tag == number) {
            pNew = pDigit;
        }
        if (pDigit->isVisible()) {
            pOld = pDigit;
        }
    }
    flipNumber(pOld, pNew);
}

void SixthSenseIconCounter::flipNumber(engine::Node* pOld, engine::Node* pNew)
{
    // Read before the old digit is retagged, because both pointers are the same node when the
    // count has not changed.
    const int newDigit = pNew ? pNew->getTag() : -1;
    const float middle = m_pNumber->getContentSize().width / 2.0f;
    if (pOld) {
        const int digit = pOld->getTag();
        // An arrival still running is cut short and the digit put at its resting place, fully
        // opaque, so the exit starts from a known state.
        pOld->stopAllActions();
        pOld->setVisible(true);
        pOld->setOpacity(std::uint8_t{255});
        pOld->setPosition(middle, 0.0f);
        pOld->setTag(kFlippingTag);
        pOld->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::TintTo::create(kFlipSeconds, 0, 0, 0),
                                    engine::FadeTo::create(kFlipSeconds, std::uint8_t{0}),
                                    engine::MoveBy::create(kFlipSeconds, engine::Vec2(kFlipShift, 0.0f))}),
             engine::Call::create([pOld, digit, middle] {
                 // Restores what the exit changed, so that the digit is ready to be shown again
                 // under its own tag.
                 pOld->setVisible(false);
                 pOld->setColor(engine::Color3B(255, 255, 255));
                 pOld->setOpacity(std::uint8_t{255});
                 pOld->setTag(digit);
                 pOld->setPosition(middle, 0.0f);
             })}));
    }
    if (pNew) {
        // When old and new are the same node, this cancels the exit just started, along with the
        // call that would have hidden the digit.
        pNew->stopAllActions();
        // The same digit flipping out and in again keeps its tag.
        pNew->setTag(newDigit);
        pNew->setVisible(true);
        pNew->setColor(engine::Color3B(255, 255, 255));
        pNew->setOpacity(std::uint8_t{0});
        // The new digit enters from the left as the old one leaves to the right. With a width of
        // 40 the middle is 20, so the old goes from 20 to 70 and the new from -30 to 20, arriving
        // after 0.2 s, while the old takes 0.25 s.
        pNew->setPosition(middle - kFlipShift, 0.0f);
        pNew->runAction(engine::Sequence::create(
            {engine::Delay::create(0.1f),
             engine::Spawn::create({engine::FadeTo::create(0.1f, std::uint8_t{255}),
                                    engine::MoveTo::create(0.1f, engine::Vec2(middle, 0.0f))})}));
    }
}

void SixthSenseIconCounter::setBackground(int number)
{
    engine::Node* pTarget = getChildByTag(number != 0 ? kFilledPlateTag : kEmptyPlateTag);
    engine::Node* pOther = getChildByTag(number != 0 ? kEmptyPlateTag : kFilledPlateTag);
    if (!pTarget) {
        return;
    }
    // On the first call both plates are hidden, so just the wanted one fades in. Going from 3 to 2
    // later finds the filled plate already up and the empty one hidden, and changes nothing.
    if (pOther && pOther->isVisible()) {
        fadeOutPlate(*pOther);
        fadeInPlate(*pTarget);
    } else if (!pTarget->isVisible()) {
        fadeInPlate(*pTarget);
    }
}

void SixthSenseIconCounter::fadeOutPlate(engine::Node& plate)
{
    engine::Node* pPlate = &plate;
    pPlate->stopAllActions();
    pPlate->setVisible(true);
    pPlate->setColor(engine::Color3B(255, 255, 255));
    pPlate->setOpacity(std::uint8_t{255});
    pPlate->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeTo::create(kFlipSeconds, std::uint8_t{0}),
                                engine::TintTo::create(kFlipSeconds, 0, 0, 0)}),
         engine::Call::create([pPlate] {
             // Hiding the plate is what tells setBackground that the swap is over; the colour and
             // opacity are put back because the fade ends black and transparent.
             pPlate->setVisible(false);
             pPlate->setColor(engine::Color3B(255, 255, 255));
             pPlate->setOpacity(std::uint8_t{255});
         })}));
}

void SixthSenseIconCounter::fadeInPlate(engine::Node& plate)
{
    plate.stopAllActions();
    plate.setVisible(true);
    // Starts from the look fadeOutPlate ends with and takes the same time, so the two plates
    // mirror each other in a swap.
    plate.setColor(engine::Color3B(0, 0, 0));
    plate.setOpacity(std::uint8_t{0});
    plate.runAction(engine::Spawn::create({engine::FadeTo::create(kFlipSeconds, std::uint8_t{255}),
                                           engine::TintTo::create(kFlipSeconds, 255, 255, 255)}));
}

void SixthSenseIconCounter::onSurplusNotEnough()
{
    // The offsets add up to zero, 15 - 15 + 5 - 5, so the shake ends where it began after 0.2 s.
    runAction(engine::Sequence::create({engine::MoveBy::create(kShakeStep, engine::Vec2(15.0f, 0.0f)),
                                        engine::MoveBy::create(kShakeStep, engine::Vec2(-15.0f, 0.0f)),
                                        engine::MoveBy::create(kShakeStep, engine::Vec2(5.0f, 0.0f)),
                                        engine::MoveBy::create(kShakeStep, engine::Vec2(-5.0f, 0.0f))}));
}

} // namespace jqv::battleSixthSense
