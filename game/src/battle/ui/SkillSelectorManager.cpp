/*
 * Keeps a bout's skill and item data in maps and passes battle-UI calls on to the command menu,
 * the status display and the first-target countdown. The menu, m_pSelector, is made when the first
 * skill or escape info arrives, so most calls do nothing before that. Each scheduled update reads
 * the sequencer clock, runs the countdown, then the menu, then the status display. The countdown
 * lives until a first target is set through setTapCharacter(), which drops it for good. Skill
 * times are handed to BoutSkillOne as signed start and end values on that same clock.
 */
#include "battle/ui/SkillSelectorManager.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillOne.h"
#include "battle/BoutSystem.h"
#include "battle/ui/BoutAutoStartCounter.h"
#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/pvp/BoutLobby.h"
#include "battle/ui/skill_status/SkillStatusManager.h"
#include "sprite/RenderSprite.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include "engine/loop/Director.h"

#include <algorithm>
#include <cmath>

namespace jqv {

namespace {

BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

// Returns 0 when there is no bout or sequencer, which a caller can't tell from a clock standing at
// 0. Methods that must not work from a false 0 ask hasSequencer() first.
std::uint64_t sequenceNow()
{
    BoutSystem* pBout = activeBout();
    const BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr;
    return pSequencer ? pSequencer->getClock() : 0;
}

bool hasSequencer()
{
    BoutSystem* pBout = activeBout();
    return pBout && pBout->getBoutSequencer();
}

// Caps the time at INT64_MAX before the cast, so a huge unsigned time stays far in the future
// instead of turning negative.
std::int64_t signedTime(std::uint64_t time)
{
    return static_cast<std::int64_t>(std::min<std::uint64_t>(time, INT64_MAX));
}

} // namespace

SkillSelectorManager* SkillSelectorManager::create()
{
    auto* pManager = new SkillSelectorManager();
    return engine::finishCreate(pManager, pManager->initialize());
}

SkillSelectorManager::~SkillSelectorManager()
{
    m_skills.clear();
    m_items.clear();
}

// The update is scheduled last, so a failure to make either helper leaves nothing registered with
// the scheduler.
bool SkillSelectorManager::initialize()
{
    m_pSkillStatus = skillStatus::SkillStatusManager::create();
    if (!m_pSkillStatus) {
        return false;
    }
    m_pCounter = BoutAutoStartCounter::create();
    if (!m_pCounter) {
        return false;
    }
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false);
    return true;
}

void SkillSelectorManager::registerCountdownUItoPvPLobby(battlePvP::BoutLobby& lobby) const
{
    if (m_pCounter && m_pCounter->getUI()) {
        lobby.registerCharacterTapHint(m_pCounter->getUI());
    }
}

void SkillSelectorManager::terminate()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
    if (m_pCounter) {
        m_pCounter->endCountDown();
    }
    if (m_pSelector) {
        // The local reference keeps the menu alive through its own terminate(). m_pSelector stays
        // set until that returns, so a call coming back into the manager meanwhile, such as
        // setCurrentTargetCUID(0), still finds it.
        const engine::RefPtr<CommandSkillSelector> pSelector = m_pSelector;
        pSelector->terminate();
        m_pSelector = nullptr;
    }
    if (m_pSkillStatus) {
        m_pSkillStatus->terminate();
        m_pSkillStatus = nullptr;
    }
}

void SkillSelectorManager::addSkillStatus(std::uint64_t status, std::uint64_t item, std::uint64_t endTime,
                                          std::uint32_t value, const MultiID& picture)
{
    if (m_pSkillStatus) {
        m_pSkillStatus->addSkillStatus(status, item, endTime, value, picture);
    }
}

void SkillSelectorManager::playSkillStatus(std::uint64_t item, const MultiID& picture)
{
    if (m_pSkillStatus) {
        m_pSkillStatus->playSkillStatus(picture, item);
    }
}

void SkillSelectorManager::removeSkillStatus(std::uint64_t status)
{
    if (m_pSkillStatus) {
        m_pSkillStatus->removeSkillStatus(status);
    }
}

BoutCharacter* SkillSelectorManager::pickFrontEnemy(const BoutCharacterManager& characters)
{
    BoutCharacter* pPick = nullptr;
    for (const engine::RefPtr<BoutCharacter>& pCharacter : characters.getCharacters()) {
        if (!pCharacter->isEnemyObject() || pCharacter->isDead()) {
            continue;
        }
        // The strict comparison lets the first of equals win: with homes at y 120, 300 and 300,
        // the second character is picked.
        if (!pPick || pCharacter->getHomePosition().y > pPick->getHomePosition().y) {
            pPick = pCharacter.get();
        }
    }
    return pPick;
}

// The frame time is ignored, since everything here runs on the sequencer clock. Nothing advances
// before the bout is initialized or after it has finished.
void SkillSelectorManager::update(float)
{
    BoutSystem* pBout = activeBout();
    if (!pBout || !pBout->isInitialized() || pBout->isFinished() || !pBout->getBoutSequencer()) {
        return;
    }
    const std::uint64_t now = pBout->getBoutSequencer()->getClock();
    // Runs before the menu's update, so a target picked in this tick is already set when
    // updateSelector() runs.
    updateEstimateTarget(*pBout, now);
    if (m_pSelector) {
        m_pSelector->updateSelector();
    }
    if (m_pSkillStatus) {
        m_pSkillStatus->update(now);
    }
}

void SkillSelectorManager::updateEstimateTarget(BoutSystem& bout, std::uint64_t now)
{
    if (!m_pCounter) {
        return;
    }
    m_pCounter->update(now);
    if (!m_pCounter->isFinished()) {
        return;
    }
    const BoutCharacterManager* pCharacters = bout.getCharacterManager();
    // With no living enemy, or no menu yet to take the target, the finished counter stays in place
    // and the pick is tried again on the next update.
    if (BoutCharacter* pPick = pCharacters ? pickFrontEnemy(*pCharacters) : nullptr) {
        setTapCharacter(pPick->getBoutCharUID());
    }
}

// If creation fails, m_pSelector stays null and the next info call tries again. The status display
// needs the new menu's item view, so the two are joined here, where the menu is made.
void SkillSelectorManager::createCommandSkillSelector(BoutSystem& bout, std::uint64_t character)
{
    m_pSelector = CommandSkillSelector::create(bout, character);
    if (m_pSelector && m_pSkillStatus) {
        m_pSkillStatus->registerUI(m_pSelector->getItemSelectorView());
    }
}

void SkillSelectorManager::addSkillItemListInfo(BoutSystem& bout, std::uint64_t character, std::uint64_t item,
                                                const GmClProto::t_BattleItemInfo& info,
                                                const GmClProto::t_arrBattleSkillDetailInfo& skills)
{
    if (bout.isFinished()) {
        return;
    }
    if (!m_pSelector) {
        createCommandSkillSelector(bout, character);
    }
    // An item is taken once: a repeated uid changes nothing, and an item without skills isn't
    // stored. The menu is created before this check, so even such a call can bring it up.
    if (m_items.count(item) != 0 || skills.get().empty()) {
        return;
    }
    const BoutItemOne& added = m_items.emplace(item, BoutItemOne(item, info)).first->second;
    if (m_pSelector) {
        m_pSelector->addItem(added, info.tBattleItemOrder.uOrderIndex, info.tBattleItemOrder.uMaxCount);
    }
    for (const GmClProto::t_BattleSkillDetailInfo& detail : skills.get()) {
        const GmClProto::t_SkillUID& uid = detail.tBattleSkillInfo.tSkillUID;
        const GmClProto::t_BattleSkillSrcInfo& source = detail.tBattleSkillSrcInfo;
        // A skill uid already known, for example from another item, keeps its first BoutSkillOne.
        // It is still added to the menu under this item, and its castable time is set again below.
        if (m_skills.count(uid) == 0) {
            m_skills.emplace(uid,
                             BoutSkillOne(character, uid, detail.tBattleSkillInfo.uSkillID,
                                          std::string(source.strSkillName.begin(), source.strSkillName.end()),
                                          detail.tBattleSkillInfo.uSkillLevel, detail.tRecastTime.low,
                                          source.iEffectShowKind, detail.uEnergyCost, source.iSlotType,
                                          source.targetType.value));
        }
        if (m_pSelector) {
            m_pSelector->addSkill(item, uid, source.iSlotType, detail.tUsableCountInfo.iRemaining,
                                  detail.tUsableCountInfo.iMax);
        }
        // Must follow the emplace above, because setCastableTime() looks the skill up in m_skills
        // and ignores one it can't find.
        setCastableTime(character, uid, GmClProto::toUInt64(detail.tCastableTime), true);
    }
}

void SkillSelectorManager::addEscapeSkillInfo(BoutSystem& bout, std::uint64_t character,
                                              const GmClProto::t_BattleSkillDetailInfo& skill)
{
    if (bout.isFinished()) {
        return;
    }
    if (!m_pSelector) {
        createCommandSkillSelector(bout, character);
    }
    // Only the first escape skill is used; once the button exists, later infos are dropped.
    if (!m_pSelector || m_pSelector->getEscapeButton()) {
        return;
    }
    // This uid is what setCastableTime() compares against to send later times to the escape
    // button. The escape skill is not put into m_skills.
    m_pSelector->setEscapeSkillUID(skill.tBattleSkillInfo.tSkillUID);
    m_pSelector->setupEscapeButton(character, skill.tBattleSkillInfo.tSkillUID, skill.uSkillCost,
                                   skill.uEnergyCost, GmClProto::toUInt64(skill.tCastableTime));
}

// The pointer leads into the map itself. Map nodes don't move when others are added, and entries
// are removed only in the destructor, so it stays valid as long as the manager lives.
BoutSkillOne* SkillSelectorManager::getSkill(const GmClProto::t_SkillUID& skill)
{
    const auto found = m_skills.find(skill);
    return found != m_skills.end() ? &found->second : nullptr;
}

const BoutItemOne* SkillSelectorManager::getItem(std::uint64_t item) const
{
    const auto found = m_items.find(item);
    return found != m_items.end() ? &found->second : nullptr;
}

void SkillSelectorManager::endOperative()
{
    if (m_pSelector) {
        m_pSelector->endOperative();
    }
}

void SkillSelectorManager::closeSkillSelector()
{
    if (m_pSelector) {
        m_pSelector->hideUI(GmClProto::t_SkillUID());
    }
}

bool SkillSelectorManager::onTouchBackKeyInBattle()
{
    EscapeButton* pButton = m_pSelector ? m_pSelector->getEscapeButton() : nullptr;
    if (!pButton) {
        return false;
    }
    // Calls the button's own callback with null arguments, so the back key takes the same path as
    // the button.
    pButton->callbackEscapeButton(nullptr, nullptr);
    return true;
}

// Sets the target and, the first time, also opens the item view and ends the countdown. Both a
// finished countdown and lockCharacter() come through here. A uid of 0 is ignored, so this can't
// clear a target; setCurrentTargetCUID() can pass 0 on.
void SkillSelectorManager::setTapCharacter(std::uint64_t uid)
{
    if (uid == 0 || !m_pSelector) {
        return;
    }
    m_pSelector->setCurrentTargetCUID(uid);
    if (m_pCounter) {
        m_pSelector->startItemlView();
        m_pCounter->endCountDown();
        // Dropping the counter marks the first target as chosen: later calls only change the
        // target, and startEstimateTargetCountDown() has nothing left to start.
        m_pCounter = nullptr;
    }
}

void SkillSelectorManager::lockCharacter(std::uint64_t uid)
{
    if (!m_pSelector) {
        return;
    }
    // Freed first, because a locked TargetSelector holds on to a target it already has and would
    // refuse the new uid. With uid 0 the target is left as it was and then locked.
    m_pSelector->setTargetSelectorStatus(kTargetSelectorFree);
    setTapCharacter(uid);
    m_pSelector->setTargetSelectorStatus(kTargetSelectorLocked);
}

void SkillSelectorManager::unlockCharacter()
{
    if (m_pSelector) {
        m_pSelector->setTargetSelectorStatus(kTargetSelectorFree);
    }
}

void SkillSelectorManager::setCurrentTargetCUID(std::uint64_t uid)
{
    if (m_pSelector) {
        m_pSelector->setCurrentTargetCUID(uid);
    }
}

std::uint64_t SkillSelectorManager::getCurrentTargetCUID() const
{
    return m_pSelector ? m_pSelector->getCurrentTargetCUID() : 0;
}

void SkillSelectorManager::setCastableTime(std::uint64_t character, const GmClProto::t_SkillUID& skill,
                                           std::uint64_t castable, bool fromRecast)
{
    // The escape skill is handled apart, as it has no entry in m_skills. The zero check keeps a
    // zero uid from matching while no escape skill has been set.
    if (m_pSelector && !SkillUIDLess::isZero(m_pSelector->getEscapeSkillUID()) &&
        SkillUIDLess::same(m_pSelector->getEscapeSkillUID(), skill)) {
        m_pSelector->updateEscapeCastableTime(castable);
        return;
    }
    BoutSkillOne* pSkill = getSkill(skill);
    if (!pSkill || pSkill->getOwner() != character) {
        return;
    }
    const std::int64_t end = signedTime(castable);
    // With fromRecast the start is worked back from the end, so a recast already under way shows
    // its true progress: castable at 50000 with a recast of 8000 starts at 42000. Otherwise the
    // span starts now.
    const std::int64_t start =
        fromRecast ? end - static_cast<std::int64_t>(pSkill->getRecastDuration()) : signedTime(sequenceNow());
    pSkill->setCastableTime(start, end);
}

void SkillSelectorManager::resetCastableTime(int numerator, int denominator)
{
    if (denominator <= 0) {
        log::push(log::Battle, log::Error,
                  "SkillSelectorManager: a recast reset over " + std::to_string(denominator) + " is ignored");
        return;
    }
    if (!m_pSelector || !hasSequencer()) {
        return;
    }
    // The ratio is the share of the full recast that each exclusive skill has to wait from now: 1
    // over 2 with a recast of 8000 gives now + 4000, and a numerator of 0 makes the skill castable
    // at once.
    const float ratio = std::max(0.0f, static_cast<float>(numerator) / static_cast<float>(denominator));
    const std::int64_t now = signedTime(sequenceNow());
    for (const CommandSkillSelector::Entry& entry : m_pSelector->getExclusiveSkills()) {
        if (BoutSkillOne* pSkill = getSkill(entry.skill)) {
            const double span = std::trunc(static_cast<double>(pSkill->getRecastDuration()) * ratio);
            // The cap keeps the double within what int64 can hold; converting a larger value would
            // be undefined.
            pSkill->setCastableTime(now, now + static_cast<std::int64_t>(std::min(span, 1.0e15)));
        }
    }
}

void SkillSelectorManager::setWaitTime(std::uint64_t character, std::uint64_t wait)
{
    BoutSystem* pBout = activeBout();
    const BoutCharacterManager* pCharacters = pBout ? pBout->getCharacterManager() : nullptr;
    // A character that the bout doesn't know is ignored. For a known one, the wait goes to every
    // stored skill it owns.
    if (!pCharacters || !pCharacters->getCharacterByCUID(character)) {
        return;
    }
    const std::int64_t now = signedTime(sequenceNow());
    for (auto& [uid, skill] : m_skills) {
        if (skill.getOwner() == character) {
            skill.setWaitTime(signedTime(wait), now);
        }
    }
}

void SkillSelectorManager::setSkillSealed(std::uint64_t character, const GmClProto::t_SkillUID& skill,
                                          std::uint64_t released)
{
    if (!m_pSelector) {
        return;
    }
    const std::uint64_t item = m_pSelector->getItemUIDBySkillUID(skill).item;
    // Sealing a skill also covers the command skill of the same item. A command skill is its own
    // partner.
    const GmClProto::t_SkillUID partner =
        m_pSelector->isCommandSkill(skill) ? skill : m_pSelector->getCommandEntry(item).skill;
    if (hasSequencer() && !SkillUIDLess::isZero(partner)) {
        const std::int64_t now = signedTime(sequenceNow());
        for (const GmClProto::t_SkillUID& uid : {skill, partner}) {
            BoutSkillOne* pSkill = SkillUIDLess::isZero(uid) ? nullptr : getSkill(uid);
            if (pSkill && pSkill->getOwner() == character) {
                pSkill->setSkillReleaseTime(now, signedTime(released));
            }
            // When both uids are the same, the loop stops after one pass, so the release time
            // isn't set twice.
            if (SkillUIDLess::same(partner, skill)) {
                break;
            }
        }
    }
    // The menu is told even when no release time could be set above, for lack of a clock or a
    // partner.
    m_pSelector->setSkillSealed(skill, item, released);
}

void SkillSelectorManager::setAntiEffect(const GmClProto::t_SkillUID& skill, int hitEffectClass,
                                         int hitEffectId)
{
    if (m_pSelector) {
        m_pSelector->setAntiEffect(skill, hitEffectClass, hitEffectId);
    }
}

// Does nothing once a first target has been set, since the counter is gone by then.
void SkillSelectorManager::startEstimateTargetCountDown()
{
    if (m_pCounter && hasSequencer()) {
        m_pCounter->startCountDown(sequenceNow());
    }
}

void SkillSelectorManager::resetSkillRequestSent()
{
    if (m_pSelector) {
        m_pSelector->resetSkillRequestSent();
    }
}

} // namespace jqv
