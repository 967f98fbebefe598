/*
 * Adds a medal and a use counter to an item icon and brings the icon in with a white flash. Both
 * parts are made hidden and placed by their own sizes. startScrollIn hides the icon and runs the
 * flash on the parent; the flash calls startOperative, which shows the parts if the icon has an
 * item, and then the icon itself. Counts reach the counter through setSurplus.
 */
#include "battle/ui/sixth_sense/SixthSenseItemSelectorIcon.h"

#include "battle/ui/sixth_sense/SixthSenseIconCounter.h"
#include "gui/SolidColorRectangle.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv::battleSixthSense {

namespace {

constexpr float kMedalInset = 0.35f;
constexpr float kCounterOutset = 0.15f;
constexpr float kCounterRise = 0.85f;

} // namespace

SixthSenseItemSelectorIcon* SixthSenseItemSelectorIcon::create()
{
    auto* pIcon = new SixthSenseItemSelectorIcon();
    return engine::finishCreate(pIcon, pIcon->initImage() && pIcon->initIcon());
}

bool SixthSenseItemSelectorIcon::initIcon()
{
    if (!ItemSelectorIcon::initIcon()) {
        return false;
    }
    initCoin();
    initSurplusCounter();
    // The counter is required and the medal is not: without a counter create fails, while a
    // missing medal picture is passed over.
    return m_pCounter != nullptr;
}

void SixthSenseItemSelectorIcon::initCoin()
{
    gui::Image* pMedal = createPicture(kMedalPath);
    if (!pMedal) {
        return;
    }
    // In from the top-left corner by 35% of the medal's own size: a 40 by 40 medal on an icon 100
    // high sits at (14, 86).
    pMedal->setPosition(pMedal->getContentSize().width * kMedalInset,
                        getContentSize().height - pMedal->getContentSize().height * kMedalInset);
    pMedal->setVisible(false);
    addChild(pMedal, kPartZOrder, kMedalTag);
}

void SixthSenseItemSelectorIcon::initSurplusCounter()
{
    m_pCounter = SixthSenseIconCounter::create();
    if (!m_pCounter) {
        return;
    }
    // Past the right edge by 15% of the counter's width: a 40 by 40 counter on an icon 100 wide
    // sits at (106, 34).
    m_pCounter->setPosition(getContentSize().width + m_pCounter->getContentSize().width * kCounterOutset,
                            m_pCounter->getContentSize().height * kCounterRise);
    m_pCounter->setVisible(false);
    addChild(m_pCounter, kPartZOrder);
}

void SixthSenseItemSelectorIcon::onEnter()
{
    ItemSelectorIcon::onEnter();
}

void SixthSenseItemSelectorIcon::onExit()
{
    ItemSelectorIcon::onExit();
}

void SixthSenseItemSelectorIcon::setSurplus(int surplus, int maximum)
{
    ItemSelectorIcon::setSurplus(surplus, maximum);
    if (m_pCounter) {
        m_pCounter->setSurplus(surplus);
    }
}

void SixthSenseItemSelectorIcon::startOperative()
{
    ItemSelectorIcon::startOperative();
    if (hasItem()) {
        fadeInCoinAndCounter();
    }
    setVisible(true);
}

void SixthSenseItemSelectorIcon::fadeInCoinAndCounter()
{
    // The cast gives both list entries one type; either may be null.
    for (engine::Node* pPart : {getMedal(), static_cast<engine::Node*>(m_pCounter)}) {
        if (pPart) {
            pPart->setVisible(true);
        }
    }
}

void SixthSenseItemSelectorIcon::onRemainNotEnough()
{
    if (m_pCounter) {
        m_pCounter->onSurplusNotEnough();
    }
}

void SixthSenseItemSelectorIcon::startScrollIn(float delay)
{
    setVisible(false);
    setPosition(getPositionX() - kScrollDistance, getPositionY());
    engine::Node* pParent = getParent();
    if (!pParent) {
        return;
    }
    gui::SolidColorRectangle* pFlare = gui::SolidColorRectangle::create(255, 255, 255, 0, getContentSize());
    if (!pFlare) {
        return;
    }
    // Copied after the icon was shifted, so the flash stands where the icon will appear.
    pFlare->setAnchorPoint(getAnchorPoint());
    pFlare->setPosition(getPosition());
    pFlare->setScale(getBaseScale());
    pParent->addChild(pFlare, kFlareZOrder);
    // Holds the icon for as long as the sequence exists, so the call has an object even if the
    // icon leaves its parent meanwhile.
    const engine::RefPtr<SixthSenseItemSelectorIcon> pKeep(this);
    // With a delay of 1 s the flash starts at 1.15 s, is opaque at 1.35 s, when the icon is shown,
    // and has grown and faded by 1.7 s.
    pFlare->runAction(engine::Sequence::create(
        {engine::Delay::create(delay + 0.15f), engine::FadeTo::create(0.2f, std::uint8_t{255}),
         engine::Call::create([pKeep] { pKeep->startOperative(); }),
         engine::Spawn::create(
             {engine::FadeTo::create(0.35f, std::uint8_t{0}), engine::ScaleTo::create(0.35f, 2.0f)}),
         engine::Call::create([pFlare] { pFlare->removeFromParent(true); })}));
}

} // namespace jqv::battleSixthSense
