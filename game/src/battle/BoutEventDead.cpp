/*
 * Runs a character's death as a small state machine driven by execute: the character is put in the
 * dead state, any skill it is still executing is waited out, then the production, gain pop-ups and
 * drops start together. The drops and gains have to be stored through addDropEffects and
 * setGainEffects before that moment, because they are read once, when the death is shown. All
 * effects run on their own delays, so the event ends as soon as they are created.
 */
#include "battle/BoutEventDead.h"

#include "base/logging/Log.h"
#include "battle/BattleProductionPlayer.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSystem.h"
#include "battle/production/BattleProductionBox.h"
#include "battle/production/BattleProductionOne.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "gui/WindowManager.h"
#include "network/port/OwnPort.h"

namespace jqv {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
// The drops jump out this long before the death production ends.
constexpr float kDropLead = 1.0f;

} // namespace

BoutEventDead::BoutEventDead(BoutSystem& bout, std::uint64_t eventUid, std::uint64_t parentEventUid,
                             std::uint64_t time, std::uint64_t character, unsigned productionId)
    : BoutEvent(bout, eventUid, parentEventUid, time), m_character(character), m_productionId(productionId)
{
}

bool BoutEventDead::execute(std::uint64_t, float)
{
    const BoutCharacterManager* pCharacters = getBout().getCharacterManager();
    BoutCharacter* pCharacter = pCharacters ? pCharacters->getCharacterByCUID(m_character) : nullptr;
    // With the character or the skill selector manager gone there is nothing to show, so the event
    // ends instead of waiting.
    if (!pCharacter || !getBout().getSkillSelectorManager()) {
        return true;
    }
    // Falls through to the next step, so a character that is not executing a skill shows its death
    // within this same call.
    if (m_step == 0) {
        pCharacter->changeDeadState();
        m_step = 1;
    }
    if (m_step == 1) {
        return showDeath(*pCharacter);
    }
    return m_dropsShown;
}

bool BoutEventDead::showDeath(BoutCharacter& character)
{
    // A character that is not dead here ends the event without production, gains or drops.
    if (!character.isDead()) {
        return true;
    }
    // The dead state takes over at the character's next update.
    if (character.isStateOf(&BoutCharacter::stateExecuteSkill)) {
        return false;
    }
    engine::RefPtr<BattleProductionPlayer> pPlayer =
        BattleProductionPlayer::create(static_cast<int>(m_productionId), &character, true);
    if (character.isEnemyObject()) {
        popUpGainEffects(character);
    }
    // Runs even when no production could be made, since it also sets the flag that lets the event
    // end.
    popUpDropItemEffect(&character, dropDelay(character));
    if (pPlayer) {
        pPlayer->play(0.0f);
    }
    if (m_character == FeaturePorts::get<OwnPort>().getLoginCUID() && gui::WindowManager::isInitialized()) {
        gui::WindowManager::executeCloseWindow<EscapeConfirmMenu>();
    }
    m_step = 2;
    return m_dropsShown;
}

// Turns the play time for this character's motion object into seconds and subtracts the lead: 2500
// ms gives 2.5 - 1.0 = 1.5 s. An unknown production gives 0, so the drops jump out at once.
float BoutEventDead::dropDelay(const BoutCharacter& character) const
{
    const battleProduction::BattleProductionOne* pProduction =
        battleProduction::BattleProductionBox::getBattleProductionOne(static_cast<int>(m_productionId));
    if (!pProduction) {
        return 0.0f;
    }
    return static_cast<float>(pProduction->getPlayTime(character.getMotionObjectID())) /
               kMillisecondsPerSecond -
           kDropLead;
}

void BoutEventDead::popUpGainEffects(const BoutCharacter& character) const
{
    const engine::Vec2 position = character.getPosition();
    // With y 100 and height 80 the first line sits at 255; the third is two lines lower, at 185,
    // and starts after 0.6 s.
    const float top = position.y + kGainRise + character.getContentSize().height;
    for (std::size_t i = 0; i < m_gains.size(); ++i) {
        const auto line = static_cast<float>(i);
        GainEffect::create(m_gains[i].type, m_gains[i].value, position.x + kGainShiftX,
                           top - kGainLine * line, kGainStep * line);
    }
}

void BoutEventDead::popUpDropItemEffect(const BoutCharacter* pCharacter, float delay)
{
    if (pCharacter) {
        const engine::Vec2 position = pCharacter->getPosition();
        for (std::size_t i = 0; i < m_drops.size(); ++i) {
            DropEffect::create(m_drops[i], position.x, position.y, delay + kDropStep * static_cast<float>(i));
        }
    }
    m_dropsShown = true;
}

void BoutEventDead::addDropEffects(const std::vector<DropEffect::Info>& drops)
{
    for (const DropEffect::Info& info : drops) {
        // The cap counts drops kept by earlier calls too, and a drop beyond it is not loaded
        // either.
        if (m_drops.size() >= kMaxDrops) {
            log::push(log::Battle, log::Warning,
                      "BoutEventDead: more than %zu drops for one death, the rest is not shown", kMaxDrops);
            return;
        }
        DropEffect::prepare(info);
        m_drops.push_back(info);
    }
}

void BoutEventDead::setGainEffects(const std::vector<GainEffect::Info>& gains)
{
    m_gains = gains;
}

} // namespace jqv
