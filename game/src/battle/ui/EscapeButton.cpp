/*
 * Runs the escape command from cooldown to confirmation. Every frame update compares the bout's
 * clock with the castable time and checks the executor's life and EP, then sets the gauge, the
 * cost's tint and whether the button takes touches. A tap suspends operation of the bout, opens
 * the confirmation window and stops the readiness updates until setCastableTime is called again.
 * The window reports back through callbackConfirmEscape or callbackCancelEscape, which make the
 * bout operative again.
 */
#include "battle/ui/EscapeButton.h"

#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "battle/ui/ItemChargeGauge.h"
#include "battle/ui/ItemEPCostInfo.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/SkillSelectorManager.h"
#include "battle/ui/SkillUIDLess.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"

namespace jqv {

namespace {

// Null before the battle system is initialised, so callers check the result each time and don't
// store it.
BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

CommandSkillSelector* selectorOf(BoutSystem& bout)
{
    SkillSelectorManager* pManager = bout.getSkillSelectorManager();
    return pManager ? pManager->getCommandSkillSelector() : nullptr;
}

} // namespace

EscapeButton* EscapeButton::create(std::uint64_t executor, const GmClProto::t_SkillUID& skill,
                                   unsigned skillCost, unsigned epCost, std::uint64_t castableTime)
{
    auto* pButton = new EscapeButton();
    return engine::finishCreate(pButton, pButton->init(executor, skill, skillCost, epCost, castableTime));
}

bool EscapeButton::init(std::uint64_t executor, const GmClProto::t_SkillUID& skill, unsigned skillCost,
                        unsigned epCost, std::uint64_t castableTime)
{
    if (!initWithFiles(kImagePath, kImagePath)) {
        return false;
    }
    // Both pictures start grey. setTouchable later recolours just the normal one, so the
    // highlighted one stays darker as a pressed look.
    for (gui::Component* pPart : {getNormalComponent(), getHighlightedComponent()}) {
        if (pPart) {
            pPart->setColor(kGrey, kGrey, kGrey);
        }
    }
    setTouchEnabled(false);
    m_executor = executor;
    m_skill = skill;
    m_skillCost = skillCost;
    m_epCost = epCost;
    setCastableTime(castableTime);
    m_pCost = ItemEPCostInfo::create(static_cast<int>(epCost));
    m_pGauge = ItemChargeGauge::create(getContentSize());
    m_pNoSkill = ItemSelectorIcon::createPicture(kNoSkillPath);
    if (!m_pCost || !m_pGauge || !m_pNoSkill) {
        return false;
    }
    m_pGauge->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    m_pGauge->setChargeRate(0.0f, false);
    m_pGauge->setVisible(true);
    addChild(m_pGauge, kGaugeZOrder);
    // Guards the division below against a zero scale. With a cost label 40 high, a scale of 0.8
    // and a button 100 high, y is 40 / 0.8 - 50 = 0.
    const float scale = getScale() != 0.0f ? getScale() : 1.0f;
    m_pCost->setPosition(-(m_pCost->getContentSize().width / 2.0f),
                         m_pCost->getContentSize().height / scale - getContentSize().height / 2.0f);
    addChild(m_pCost, kCostZOrder);
    // With a zero skill UID update returns early, so the mark stays visible and the button stays
    // untouchable.
    m_pNoSkill->setVisible(SkillUIDLess::isZero(skill));
    addChild(m_pNoSkill, kNoSkillZOrder);
    addEventHandler(this, static_cast<gui::Component::EventAction>(&EscapeButton::callbackEscapeButton),
                    gui::kEvent_TouchUpInside, nullptr);
    return true;
}

void EscapeButton::onEnter()
{
    gui::Button::onEnter();
    scheduleUpdate();
}

void EscapeButton::onExit()
{
    unscheduleUpdate();
    gui::Button::onExit();
}

void EscapeButton::setCastableTime(std::uint64_t castableTime)
{
    // The clock reading taken here is the start of the charge, and the castable time is its end.
    // Without a sequencer the previous base time is kept.
    m_castableTime = castableTime;
    m_castableTimeSet = true;
    BoutSystem* pBout = activeBout();
    if (const BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr) {
        m_baseTime = pSequencer->getClock();
    }
}

void EscapeButton::setTouchable(bool touchable)
{
    setTouchEnabled(touchable);
    if (gui::Component* pNormal = getNormalComponent()) {
        const std::uint8_t shade = touchable ? 255 : kGrey;
        pNormal->setColor(shade, shade, shade);
    }
}

void EscapeButton::update(float)
{
    if (SkillUIDLess::isZero(m_skill) || !m_castableTimeSet) {
        return;
    }
    updateReadiness();
}

void EscapeButton::updateReadiness()
{
    BoutSystem* pBout = activeBout();
    if (!pBout || pBout->isFinished()) {
        setTouchable(false);
        return;
    }
    const CommandSkillSelector* pSelector = selectorOf(*pBout);
    const BoutCharacterManager* pCharacters = pBout->getCharacterManager();
    const BoutSequencer* pSequencer = pBout->getBoutSequencer();
    // Leaves the button as the last frame set it when a part of the bout is not available.
    if (!pSelector || !pCharacters || !pSequencer) {
        return;
    }
    m_pNoSkill->setVisible(false);
    const std::uint64_t now = pSequencer->getClock();
    // The castable time had already come when it was set, so there is no span to divide by and the
    // gauge is simply full.
    if (m_baseTime >= m_castableTime) {
        m_pGauge->setVisible(true);
        m_pGauge->setChargeRate(1.0f, false);
    } else {
        // Share of the wait still ahead: base 1000, castable 5000 and clock 2000 give 0.75, so the
        // gauge shows 0.25. The times are unsigned, so once the clock is past the castable time
        // the difference wraps to a huge value and the else branch hides the gauge.
        const double left =
            static_cast<double>(m_castableTime - now) / static_cast<double>(m_castableTime - m_baseTime);
        if (left < 1.0) {
            m_pGauge->setVisible(true);
            m_pGauge->setChargeRate(static_cast<float>(1.0 - left), false);
        } else {
            m_pGauge->setVisible(false);
            m_pGauge->setChargeRate(1.0f, true);
        }
    }
    const BoutCharacter* pCharacter = pCharacters->getCharacterByCUID(pSelector->getExecutorCUID());
    if (!pCharacter) {
        setTouchable(false);
        m_usable = false;
        return;
    }
    const bool epShort = pCharacter->getCurrentEnergyPoint() < static_cast<int>(m_epCost);
    // The comparison is strict: with a castable time of 5000 the button is still unusable at 5000
    // and becomes usable at 5001. EP equal to the cost is enough.
    m_usable = !pCharacter->isDead() && !epShort && m_castableTime < now;
    setTouchable(m_usable);
    const engine::Color3B tint = epShort ? engine::Color3B(225, 0, 0) : engine::Color3B(255, 255, 255);
    for (engine::Node* pChild : m_pCost->getChildren()) {
        pChild->setColor(tint);
    }
}

void EscapeButton::callbackEscapeButton(gui::Component*, gui::EventArgs*)
{
    BoutSystem* pBout = activeBout();
    const CommandSkillSelector* pSelector = pBout ? selectorOf(*pBout) : nullptr;
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    const BoutCharacter* pCharacter =
        pSelector && pCharacters ? pCharacters->getCharacterByCUID(pSelector->getExecutorCUID()) : nullptr;
    // Checked again here because the character's state may have changed since the last update, and
    // a call need not come from a touch.
    if (!pCharacter || pCharacter->isDead() || !m_usable || !isTouchEnabled()) {
        return;
    }
    pBout->setOperative(false);
    const engine::RefPtr<EscapeButton> pSelf(this);
    gui::WindowManager::createWindow<EscapeConfirmMenu>(nullptr, pSelf);
    stopAllActions();
    setTouchEnabled(false);
    // Stops updateReadiness, which would otherwise turn touch back on in the next frame while the
    // confirmation is open.
    m_castableTimeSet = false;
}

void EscapeButton::callbackConfirmEscape()
{
    BoutSystem* pBout = activeBout();
    CommandSkillSelector* pSelector = pBout ? selectorOf(*pBout) : nullptr;
    if (!pSelector) {
        return;
    }
    pBout->setOperative(true);
    // Only leaves a request with the selector; nothing is sent from here. The bout is made
    // operative first.
    pSelector->setEscapeRequested(true);
    setTouchEnabled(true);
}

void EscapeButton::callbackCancelEscape()
{
    if (BoutSystem* pBout = activeBout()) {
        pBout->setOperative(true);
    }
    setTouchEnabled(true);
}

} // namespace jqv
