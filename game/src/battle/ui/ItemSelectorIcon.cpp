/*
 * Runs one icon through its life in the bar. applyIconInfo builds the parts that depend on the
 * item and leaves them hidden; startScrollIn moves the icon into place and shows them through
 * startOperative. After that each report to updateSkillReservation refreshes cost, charge and
 * block mask and starts or stops the glow when readiness changes. Selection runs beside this with
 * its own frame and loop. The loops restart themselves by callback, so they go on until something
 * stops their actions, at the latest onExit.
 */
#include "battle/ui/ItemSelectorIcon.h"

#include "battle/ui/ItemChargeGauge.h"
#include "battle/ui/ItemEPCostInfo.h"
#include "battle/ui/skill_status/SkillStatusContainer.h"
#include "gui/SolidColorRectangle.h"
#include "item/port/EquipmentViewPort.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv {

namespace {

constexpr float kFlareBounce = 1.25f;
constexpr float kPulse = 1.15f;
// Five pulses of 0.25 seconds with four pauses of 0.75 take 4.25 seconds, which fits into the
// glow's round of 5; more or longer ones could overlap the next round.
constexpr int kPulses = 5;
constexpr float kPulsePause = 0.75f;
constexpr std::uint8_t kBreathLow = 75;

} // namespace

ItemSelectorIcon* ItemSelectorIcon::create()
{
    auto* pIcon = new ItemSelectorIcon();
    // The image must be set up first, because initIcon sizes and centres the masks by the content
    // size it leaves.
    return engine::finishCreate(pIcon, pIcon->initImage() && pIcon->initIcon());
}

gui::Image* ItemSelectorIcon::createPicture(const std::string& path)
{
    gui::Image* pImage = gui::Image::create(path);
    return pImage ? pImage : gui::Image::create();
}

bool ItemSelectorIcon::initImage()
{
    return gui::Image::initWithFile(kBasePath) || gui::Image::init();
}

bool ItemSelectorIcon::initIcon()
{
    const engine::Size size = getContentSize();
    // Starts fully clear; the opacity is raised later by a report or by the skill selector.
    m_pBlockMask = gui::SolidColorRectangle::create(0, 0, 0, 0, size);
    if (!m_pBlockMask) {
        return false;
    }
    m_pBlockMask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBlockMask->setPosition(size.width / 2.0f, size.height / 2.0f);
    m_pBlockMask->setTouchEnabled(false);
    addChild(m_pBlockMask, kBlockZOrder);
    return initSkillStatusContainer();
}

bool ItemSelectorIcon::initSkillStatusContainer()
{
    m_pSkillStatus = skillStatus::SkillStatusContainer::create(getContentSize());
    if (!m_pSkillStatus) {
        return false;
    }
    m_pSkillStatus->setVisible(false);
    addChild(m_pSkillStatus.get(), kSkillStatusZOrder);
    return true;
}

void ItemSelectorIcon::playSkillStatus(const MultiID& id)
{
    // onExit lets go of the container, so status calls that come after it are ignored here and in
    // the two methods below.
    if (m_pSkillStatus) {
        m_pSkillStatus->addBadge(id);
    }
}

void ItemSelectorIcon::addSkillStatus(const MultiID& id)
{
    if (m_pSkillStatus) {
        m_pSkillStatus->addIcon(id);
    }
}

void ItemSelectorIcon::removeSkillStatus(const MultiID& id)
{
    if (m_pSkillStatus) {
        m_pSkillStatus->removeIcon(id);
    }
}

void ItemSelectorIcon::onEnter()
{
    gui::Image::onEnter();
}

void ItemSelectorIcon::onExit()
{
    // The breathing and glow loops hold this icon.
    if (m_pSelection) {
        m_pSelection->stopAllActions();
    }
    stopFlaringIcon();
    // stopFlaringIcon returns early without a glow, so actions such as the scroll-in need this
    // call of their own.
    stopAllActions();
    m_pSkillStatus = nullptr;
    gui::Image::onExit();
}

// May be called again for another item: the old picture is removed first and the helpers below
// replace their own parts. If no equipment icon can be made, the other parts are still built.
void ItemSelectorIcon::applyIconInfo(const EquipmentIconInfo& info)
{
    removeIconInfo();
    EquipmentViewPort& equipment = FeaturePorts::get<EquipmentViewPort>();
    m_pEquipmentIcon = equipment.createIcon();
    if (m_pEquipmentIcon) {
        equipment.setLocked(*m_pEquipmentIcon, false);
        equipment.setupIcon(*m_pEquipmentIcon, info);
        equipment.setTouchOff(*m_pEquipmentIcon);
        m_pEquipmentIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pEquipmentIcon->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        m_pEquipmentIcon->setTouchEnabled(false);
        addChild(m_pEquipmentIcon.get());
    }
    applyChargeGauge();
    applyEPCostInfo(0);
    startMonitorSelection();
    // Comes last because it hides the parts that were just made; they appear when the scroll-in
    // calls startOperative.
    setOperative(false);
}

void ItemSelectorIcon::applyChargeGauge()
{
    if (m_pGauge) {
        removeChild(m_pGauge);
    }
    m_pGauge = ItemChargeGauge::create(getContentSize());
    if (!m_pGauge) {
        return;
    }
    m_pGauge->setPosition(getContentSize().width, getContentSize().height);
    // A new gauge counts as ready, which keeps its mask hidden until the first report says
    // otherwise.
    m_pGauge->setChargeRate(1.0f, true);
    m_pBlockMask->setOpacity(std::uint8_t{0});
    addChild(m_pGauge, kGaugeZOrder);
}

void ItemSelectorIcon::applyEPCostInfo(int cost)
{
    if (m_pCost) {
        removeChild(m_pCost);
    }
    m_pCost = ItemEPCostInfo::create(cost);
    if (!m_pCost) {
        return;
    }
    const float scale = isSixthSense() ? kSixthSenseCostScale : 1.0f;
    m_pCost->setScale(scale);
    const float shift = isSixthSense() ? kSixthSenseCostShift : 0.0f;
    // The cost is anchored at its left edge, so half its width is taken off: on an icon 100 wide a
    // cost 40 wide starts at 30. For a sixth-sense icon the shift moves that to 12.5.
    m_pCost->setPosition(getContentSize().width / 2.0f - m_pCost->getContentSize().width / 2.0f - shift,
                         m_pCost->getContentSize().height);
    addChild(m_pCost, kCostZOrder);
}

// The frame starts hidden; setOperative shows it if the icon is already selected, else setSelected
// does so later.
void ItemSelectorIcon::startMonitorSelection()
{
    if (m_pSelection) {
        removeChild(m_pSelection);
    }
    m_pSelection = createPicture(kSelectionPath);
    if (!m_pSelection) {
        return;
    }
    m_pSelection->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pSelection->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    m_pSelection->setVisible(false);
    addChild(m_pSelection, kSelectionZOrder);
}

void ItemSelectorIcon::startOperative()
{
    setOperative(true);
}

void ItemSelectorIcon::setOperative(bool on)
{
    // Parts that were not made are null and are skipped. The selection frame is left out of this
    // list because it follows the selection and not the operative state.
    for (engine::Node* pPart :
         {static_cast<engine::Node*>(m_pCost), static_cast<engine::Node*>(m_pBlockMask),
          static_cast<engine::Node*>(m_pGauge), static_cast<engine::Node*>(m_pEquipmentIcon.get()),
          static_cast<engine::Node*>(m_pSkillStatus.get())}) {
        if (pPart) {
            pPart->setVisible(on);
        }
    }
    if (m_pSelection) {
        m_pSelection->setVisible(m_selected);
    }
    if (on) {
        setColor(kOperativeTint, kOperativeTint, kOperativeTint);
        if (!hasItem()) {
            setOpacity(kEmptyOpacity);
        }
    } else {
        setColor(255, 255, 255);
    }
    m_operative = on;
}

// A repeated call with the same value returns at once, so the breathing does not start over.
// Before the icon is operative the frame stays hidden, and setOperative later shows it from the
// stored flag.
void ItemSelectorIcon::setSelected(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    if (!m_pSelection) {
        return;
    }
    // Ends the old breathing or fade first; otherwise two actions would drive the same opacity.
    m_pSelection->stopAllActions();
    if (m_operative) {
        m_pSelection->setVisible(true);
    }
    if (selected) {
        m_pSelection->setOpacity(std::uint8_t{255});
        onHighlightLoop();
    } else {
        m_pSelection->runAction(engine::FadeOut::create(0.25f));
    }
}

// One round takes the frame from full opacity down to 75 and back, then calls this method again.
void ItemSelectorIcon::onHighlightLoop()
{
    if (!m_pSelection) {
        return;
    }
    m_pSelection->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::InOut,
                              engine::Sequence::create({engine::FadeTo::create(1.0f, kBreathLow),
                                                        engine::FadeTo::create(1.0f, std::uint8_t{255})}),
                              0.25f),
         engine::Call::create(engine::weakCallback(this, &ItemSelectorIcon::onHighlightLoop))}));
}

// Dims the other icons while one item's selector is open: for item 7, icon 7 goes clear and the
// rest go to 175. With shown false every icon given the call clears its mask, whatever the id.
void ItemSelectorIcon::setSkillSelectorShown(std::uint64_t itemUid, bool shown)
{
    if (!m_pBlockMask || !m_pEquipmentIcon) {
        return;
    }
    m_pBlockMask->stopAllActions();
    const bool dim = shown && itemUid != m_itemUid;
    m_pBlockMask->runAction(engine::FadeTo::create(0.1f, dim ? kDimmedOpacity : std::uint8_t{0}));
}

// Acts on changes of readiness: the first ready report starts the flare, further ready ones leave
// it running, and the first report that is not ready ends it. The seal is only stored and does not
// count here, so a sealed icon can still glow; the tap handler checks the seal itself.
void ItemSelectorIcon::updateSkillReservation(float rate, int epCost, bool epEnough, bool sealed)
{
    m_sealed = sealed;
    // A full charge and enough EP are both needed, and a sixth-sense icon also needs uses left:
    // rate 1 with surplus 0 is not ready.
    const bool ready = !(isSixthSense() && m_surplus == 0) && rate >= 1.0f && epEnough;
    if (!ready && m_ready) {
        stopFlaringIcon();
    } else if (ready && !m_ready) {
        flareIcon();
    }
    m_ready = ready;
    if (m_pCost) {
        m_pCost->setEPCost(epCost);
        const engine::Color3B tint = epEnough ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0);
        // Tints the picture and the number alike, red when the EP falls short.
        for (engine::Node* pChild : m_pCost->getChildren()) {
            pChild->setColor(tint);
        }
    }
    if (m_pGauge) {
        m_pGauge->setChargeRate(rate, ready);
    }
    if (m_pBlockMask) {
        m_pBlockMask->setOpacity(ready ? std::uint8_t{0} : kBlockedOpacity);
    }
}

void ItemSelectorIcon::flareIcon()
{
    // Clears an earlier glow and its pulses, so there is at most one glow and the new bounce
    // starts from the base scale.
    stopFlaringIcon();
    const engine::Size size = getContentSize();
    m_pGlow = RenderSprite::create(this, size, engine::Mat4());
    if (!m_pGlow) {
        return;
    }
    m_pGlow->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    m_pGlow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pGlow->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(m_pGlow.get(), kGlowZOrder);
    m_pGlow->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.5f), engine::Delay::create(1.0f),
         engine::Call::create(engine::weakCallback(this, &ItemSelectorIcon::onFlaredIcon))}));
    // The icon jumps to 1.25 times its base scale and settles back while the glow fades; after 1.5
    // seconds onFlaredIcon takes over.
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.05f, m_baseScale * kFlareBounce),
                                        engine::ScaleTo::create(0.2f, m_baseScale)}));
}

// The lasting part of the glow: each round brightens to 75 and fades to nothing over five seconds,
// then calls this again. The pulses run on the icon itself, beside the glow's own action.
void ItemSelectorIcon::onFlaredIcon()
{
    if (!m_pGlow) {
        return;
    }
    m_pGlow->runAction(engine::Sequence::create(
        {engine::FadeTo::create(2.5f, std::uint8_t{75}), engine::FadeTo::create(2.5f, std::uint8_t{0}),
         engine::Call::create(engine::weakCallback(this, &ItemSelectorIcon::onFlaredIcon))}));
    std::vector<engine::FiniteTimeAction*> pulses;
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        if (pulse > 0) {
            pulses.push_back(engine::Delay::create(kPulsePause));
        }
        pulses.push_back(engine::ScaleTo::create(0.05f, m_baseScale * kPulse));
        pulses.push_back(engine::ScaleTo::create(0.2f, m_baseScale));
    }
    runAction(engine::Sequence::create(pulses));
}

// Does nothing without a glow. With one, it stops every action on the icon and not only the
// pulses, so a caller must start its own animation after this call.
void ItemSelectorIcon::stopFlaringIcon()
{
    if (!m_pGlow) {
        return;
    }
    setScale(m_baseScale);
    m_pGlow->stopAllActions();
    m_pGlow->removeFromParent(true);
    stopAllActions();
    m_pGlow = nullptr;
}

// The target is worked out from where the icon stands now, so it must have been laid out to the
// right by the scroll distance. After the slide the icon folds flat, turns operative while its
// height is zero, and unfolds, so the change of look is not seen. This takes 0.7 seconds after the
// delay.
void ItemSelectorIcon::startScrollIn(float delay)
{
    stopAllActions();
    const engine::Vec2 target(getPositionX() - kScrollDistance, getPositionY());
    runAction(engine::Sequence::create(
        {engine::Delay::create(delay),
         engine::Ease::create(engine::EaseKind::In, engine::MoveTo::create(0.15f, target), 0.3f),
         engine::Delay::create(0.25f),
         engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(0.15f, m_baseScale, 0.0f), 0.3f),
         engine::Call::create(engine::weakCallback(this, &ItemSelectorIcon::startOperative)),
         engine::ScaleTo::create(0.15f, m_baseScale, m_baseScale)}));
}

void ItemSelectorIcon::setSurplus(int surplus, int maximum)
{
    // Only stored: readiness takes it in at the next report.
    m_surplus = surplus;
    m_maximum = maximum;
}

void ItemSelectorIcon::removeIconInfo()
{
    if (m_pEquipmentIcon) {
        m_pEquipmentIcon->removeFromParent(true);
        m_pEquipmentIcon = nullptr;
    }
}

} // namespace jqv
