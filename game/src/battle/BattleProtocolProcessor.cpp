/*
 * Routes incoming battle messages to the bouts held here and turns event records into event
 * objects. A message that names a bout is looked up by bout uid, an event by the uid of its
 * sequence, and a few that name neither go to the bout added last. Most event handlers copy the
 * record's fields into the event's own argument types and pass them to collectEvent, which finds
 * the bout, builds the event and gives it to that bout's sequencer. A bout therefore has to be
 * added, and its sequencer has to know the sequence, before events of that sequence can arrive
 * anywhere. A message with no matching bout is dropped silently.
 */
#include "battle/BattleProtocolProcessor.h"

#include "battle/BattleResultInfo.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutEventAddSkillStatusEffect.h"
#include "battle/BoutEventCancelChargeSkill.h"
#include "battle/BoutEventCharTargetLock.h"
#include "battle/BoutEventCharTargetUnlock.h"
#include "battle/BoutEventChargeSkill.h"
#include "battle/BoutEventDead.h"
#include "battle/BoutEventDisappear.h"
#include "battle/BoutEventDrop.h"
#include "battle/BoutEventEffectGenerated.h"
#include "battle/BoutEventEndContinue.h"
#include "battle/BoutEventEndContinueCountdown.h"
#include "battle/BoutEventEndEnchantStatus.h"
#include "battle/BoutEventEndGiveUp.h"
#include "battle/BoutEventEntryEffect.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutEventPlayBattleProduction.h"
#include "battle/BoutEventPlaySkillStatusEffect.h"
#include "battle/BoutEventPvPStandBy.h"
#include "battle/BoutEventPvPStartCountdown.h"
#include "battle/BoutEventRecastSkill.h"
#include "battle/BoutEventRecastSkillReset.h"
#include "battle/BoutEventRemainLife.h"
#include "battle/BoutEventRemoveSkillStatusEffect.h"
#include "battle/BoutEventRevive.h"
#include "battle/BoutEventSealSkill.h"
#include "battle/BoutEventStartContinue.h"
#include "battle/BoutEventStartContinueCountdown.h"
#include "battle/BoutEventStartEnchantStatus.h"
#include "battle/BoutEventStartGiveUp.h"
#include "battle/BoutEventStatusChanged.h"
#include "battle/BoutEventStayTimePenalty.h"
#include "battle/BoutEventWaitSkill.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"
#include "hud/VoyageMgr.h"
#include "network/ReceivedMessageSupport.h"
#include "protocol/battle_quest.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace jqv {

BattleProtocolProcessor* BattleProtocolProcessor::create()
{
    return engine::finishCreate(new BattleProtocolProcessor(), true);
}

// Null is ignored, which lets the lookups below dereference the entries without a check. The order
// of adding matters, since getLastBoutSystem takes the newest entry. Duplicates are not filtered:
// a bout added twice needs two calls of deleteBoutSystem to leave the list.
void BattleProtocolProcessor::addBoutSystem(BoutSystem* pBout)
{
    if (pBout) {
        m_bouts.emplace_back(pBout);
    }
}

// Linear search in the order of adding, so the first bout with the uid wins. The result is null if
// none matches, and callers treat that as a message to drop.
BoutSystem* BattleProtocolProcessor::getBoutSystemByUID(std::uint64_t boutUid) const
{
    for (const engine::RefPtr<BoutSystem>& pBout : m_bouts) {
        if (pBout->getUID() == boutUid) {
            return pBout.get();
        }
    }
    return nullptr;
}

// Event headers name a sequence but no bout, so each sequencer is asked in turn whether it still
// has that sequence unfinished, and the first to say yes decides the bout. A bout that has no
// sequencer is skipped. Once no sequencer reports the sequence as unfinished, the result is null
// and later events for it are dropped.
BoutSystem* BattleProtocolProcessor::getBoutSystemBySequence(std::uint64_t sequenceUid) const
{
    for (const engine::RefPtr<BoutSystem>& pBout : m_bouts) {
        const BoutSequencer* pSequencer = pBout->getBoutSequencer();
        if (pSequencer && pSequencer->isEventUnfinished(sequenceUid)) {
            return pBout.get();
        }
    }
    return nullptr;
}

// The empty check is needed because back() on an empty vector is undefined. When the newest bout
// is deleted, the one added before it takes over this role.
BoutSystem* BattleProtocolProcessor::getLastBoutSystem() const
{
    return m_bouts.empty() ? nullptr : m_bouts.back().get();
}

// Matches by address, not by uid, and removes one entry at most; an unlisted bout changes nothing.
// Erasing gives up the reference held by this list, so a caller that goes on using the bout needs
// a reference of its own. Unlike terminate(), this does not call terminate() on the bout.
void BattleProtocolProcessor::deleteBoutSystem(const BoutSystem& bout)
{
    const auto found =
        std::find_if(m_bouts.begin(), m_bouts.end(),
                     [&bout](const engine::RefPtr<BoutSystem>& pBout) { return pBout.get() == &bout; });
    if (found != m_bouts.end()) {
        m_bouts.erase(found);
    }
}

void BattleProtocolProcessor::terminate()
{
    // The list is moved into a local before the loop, so a bout whose terminate() leads back to
    // deleteBoutSystem or addBoutSystem can't invalidate the iteration. The local also keeps a
    // reference to each bout until the last one has been terminated.
    const std::vector<engine::RefPtr<BoutSystem>> bouts = std::move(m_bouts);
    // From here on the lookups find no bout, so a message handled while the loop below runs is
    // dropped rather than sent to a bout that is shutting down.
    m_bouts.clear();
    for (const engine::RefPtr<BoutSystem>& pBout : bouts) {
        pBout->terminate();
    }
}

// Short form of the lookup for a handler that needs the sequencer alone. collectEvent repeats the
// same steps itself because it also has to pass the bout to the event.
BoutSequencer* BattleProtocolProcessor::sequencerFor(const GmClProto::t_BoutEventHeader& header) const
{
    BoutSystem* pBout = getBoutSystemBySequence(received::toUid(header.tBoutEventSequenceUID));
    return pBout ? pBout->getBoutSequencer() : nullptr;
}

void BattleProtocolProcessor::S_GMCL_BATTLE_SEQUENCER_INITIALIZE(const GmClProto::t_BoutSystemUID& bout,
                                                                 const GmClProto::t_SequenceTime& realTime,
                                                                 const GmClProto::t_SequenceTime& playTime,
                                                                 std::uint64_t delay,
                                                                 std::uint64_t receiveLocalTime,
                                                                 int timeScale)
{
    if (BoutSystem* pBout = getBoutSystemByUID(received::toUid(bout))) {
        // Play time goes before real time here, the reverse of the order in the message. Both are
        // plain 64-bit values after toUid, so swapping them would compile without a warning.
        pBout->setupBoutSequencer(received::toUid(playTime), received::toUid(realTime), delay,
                                  receiveLocalTime, timeScale);
    }
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(
    const GmClProto::t_BoutEventSequenceUID& sequence, const GmClProto::t_BoutSystemUID& bout)
{
    // Looked up by bout uid, unlike the other sequence messages: a search by sequence works only
    // when a sequencer already knows the sequence, and this message is what announces it. Both the
    // bout and its sequencer may be absent, and either case drops the message.
    BoutSystem* pBout = getBoutSystemByUID(received::toUid(bout));
    if (BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr) {
        pSequencer->receiveBattleBoutEventSequenceBegin(received::toUid(sequence));
    }
}

// Carries no bout uid, so the sequence has to be still unfinished in some sequencer for the end to
// be delivered. An end for an unknown sequence has no effect.
void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(
    const GmClProto::t_BoutEventSequenceUID& sequence)
{
    const std::uint64_t sequenceUid = received::toUid(sequence);
    BoutSystem* pBout = getBoutSystemBySequence(sequenceUid);
    if (BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr) {
        pSequencer->receiveBattleBoutEventSequenceEnd(sequenceUid);
    }
}

// The result does not become an event object through collectEvent. The sequencer gets the three
// uids and the play time as separate values, with the result record converted to a
// BattleResultInfo, through a call of its own.
void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BattleResultInfo& result)
{
    if (BoutSequencer* pSequencer = sequencerFor(header)) {
        pSequencer->receiveBattleBoutEventResult(
            received::toUid(header.tBoutEventSequenceUID), received::toUid(header.tBoutEventUID),
            received::toUid(header.tParentEventUID), received::toUid(header.tPlayTime),
            BattleResultInfo::fromRecord(result));
    }
}

// The name prefix is not shown in battle.
void BattleProtocolProcessor::S_GMCL_BATTLE_BOUTCHAR_APPEAR(
    const GmClProto::t_BoutSystemUID& bout, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_CharShape& shape, unsigned int motionObjectID, const tavol::string& name,
    const GmClProto::name_prefix_t& /*namePrefix*/, const GmClProto::e_BattleCharElemental& elemental,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BoutCharAdditionalInfo& info,
    const GmClProto::t_BattlePosition& position, const GmClProto::e_BattleDirection& direction,
    const GmClProto::t_BattleGroupUID& group, const GmClProto::t_BoutCharSkillParameter& skill,
    const GmClProto::t_BattleAppearStatus& appear)
{
    if (BoutSystem* pBout = getBoutSystemByUID(received::toUid(bout))) {
        // The elemental and direction enums are handed on as raw numbers; no mapping to a home
        // direction is done here, in contrast to the entry effect handler. Of the skill parameters
        // only the wait limit time is used. The name is copied by its iterators, so its full
        // length is kept.
        pBout->appearCharacter(received::toUid(character), shape, motionObjectID,
                               std::string(name.begin(), name.end()), elemental.value, status, info, position,
                               direction.value, received::toUid(group),
                               received::toUid(skill.tWaitSkillRecastLimitTime), appear);
    }
}

void BattleProtocolProcessor::S_GMCL_BATTLE_STAY_TIME(const GmClProto::t_BoutCharUID& /*character*/,
                                                      const GmClProto::t_SequenceTime& start,
                                                      const GmClProto::t_SequenceTime& end)
{
    // Goes to the voyage HUD and touches no bout, so it works even when the list is empty. Both
    // times are passed as separate high and low halves instead of being joined by toUid.
    VoyageMgr::recvVoyageStayTime(start.high, start.low, end.high, end.low, true);
}

// The item lists, the escape skill and the skill answers carry no bout: they go to the last one.
void BattleProtocolProcessor::S_GMCL_BATTLE_ITEM_SKILL_LIST(
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_ItemUID& item,
    const GmClProto::t_BattleItemInfo& info, const GmClProto::t_arrBattleSkillDetailInfo& skills)
{
    if (BoutSystem* pBout = getLastBoutSystem()) {
        pBout->addSkillItemListInfo(received::toUid(character), received::toUid(item), info, skills);
    }
}

void BattleProtocolProcessor::S_GMCL_BATTLE_ESCAPE_SKILL(const GmClProto::t_BoutCharUID& character,
                                                         const GmClProto::t_BattleSkillDetailInfo& skill)
{
    if (BoutSystem* pBout = getLastBoutSystem()) {
        pBout->addEscapeSkillInfo(received::toUid(character), skill);
    }
}

// The answer has to pass through bout, selector manager and command selector, and any of them may
// be missing, for instance when the last bout has been deleted before the answer comes. It is then
// dropped. The request index is passed on unchanged together with the result.
void BattleProtocolProcessor::C_GMCL_BATTLE_USE_SKILL_REQ_Response(int requestIndex, int result)
{
    BoutSystem* pBout = getLastBoutSystem();
    SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr;
    if (CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr) {
        pSelector->receiveBattleBoutEventUseSkill(requestIndex, result);
    }
}

// Common path for nearly all bout events. Event must have a constructor taking the bout, the event
// uid, the parent event uid and the play time, in that order, followed by the handler's own
// arguments. These are forwarded, so a payload given with std::move can be moved into the event
// rather than copied. The template body is in this source file, so other source files can't
// instantiate it.
template <class Event, class... Args>
void BattleProtocolProcessor::collectEvent(const GmClProto::t_BoutEventHeader& header, Args&&... args) const
{
    const std::uint64_t sequenceUid = received::toUid(header.tBoutEventSequenceUID);
    BoutSystem* pBout = getBoutSystemBySequence(sequenceUid);
    // The event is created only after a sequencer has been found, so an unmatched message
    // allocates nothing. A non-null sequencer also proves that pBout is non-null, which makes the
    // *pBout below valid.
    if (BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr) {
        pSequencer->receiveBattleBoutEvent(
            sequenceUid,
            new Event(*pBout, received::toUid(header.tBoutEventUID), received::toUid(header.tParentEventUID),
                      received::toUid(header.tPlayTime), std::forward<Args>(args)...));
    }
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL(
    const GmClProto::t_BoutEventHeader& header, unsigned productionId,
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_BoutCharStatus& status,
    const GmClProto::arrCharShape& shapes, unsigned itemId, unsigned motionObjectId,
    const GmClProto::t_arrBoutCharUID& targets, const GmClProto::t_SequenceTime& start,
    const GmClProto::t_SequenceTime& finish)
{
    // Filled field by field: production, item and motion object ids are all unsigned, and would be
    // easy to mix up by position. Only the energy points are taken from the status, so a change in
    // hit points sent with this message does not reach the event.
    BoutEventChargeSkill::Charge charge;
    charge.productionId = productionId;
    charge.itemId = itemId;
    charge.motionObjectId = motionObjectId;
    charge.character = received::toUid(character);
    charge.maxEP = status.iMaxEnergyPoint;
    charge.nowEP = status.iNowEnergyPoint;
    charge.targets = received::toUids(targets);
    charge.startTime = received::toUid(start);
    charge.finishTime = received::toUid(finish);
    charge.shapes = shapes;
    collectEvent<BoutEventChargeSkill>(header, std::move(charge));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent)
{
    // The uid passed here is that of the earlier charge event, which the cancel refers to. The
    // cancel's own uid comes from the header, as for other events.
    collectEvent<BoutEventCancelChargeSkill>(header, received::toUid(chargeEvent));
}

namespace {

// Accepts values from RECOVERY to BLOCK inclusive and maps everything else to DAMAGE, so an
// unknown number, such as BLOCK + 1 or a negative one below RECOVERY, never ends up in the enum.
// This relies on the enumerators between the two being contiguous. A new type placed after BLOCK
// would turn into DAMAGE until the range is widened.
BoutSkillEffectInfo::EffectType toEffectType(int value)
{
    return value >= BoutSkillEffectInfo::RECOVERY && value <= BoutSkillEffectInfo::BLOCK
               ? static_cast<BoutSkillEffectInfo::EffectType>(value)
               : BoutSkillEffectInfo::DAMAGE;
}

// Flattens one target's record: the status becomes four numbers, and the effects keep the order in
// which they were sent. A target with no effects still yields an entry with its uid and status.
BoutSkillEffectInfo toSkillEffectInfo(const GmClProto::t_BattleSkillTargetEffectInfo& record)
{
    BoutSkillEffectInfo info;
    info.target = received::toUid(record.tTargetCUID);
    info.nowHP = record.tBoutCharStatus.iNowHitPoint;
    info.maxHP = record.tBoutCharStatus.iMaxHitPoint;
    info.maxEP = record.tBoutCharStatus.iMaxEnergyPoint;
    info.nowEP = record.tBoutCharStatus.iNowEnergyPoint;
    for (const GmClProto::t_BattleSkillEffectInfo& one : record.tBattleSkillEffectInfo.get()) {
        BoutSkillEffectInfo::Effect effect;
        effect.type = toEffectType(one.effectType.value);
        effect.hitEffectClass = one.uHitEffectClass;
        effect.hitEffectId = one.uHitEffectID;
        effect.value = one.effectValue;
        // Copies element by element from the record's array, so the effect keeps its own list of
        // ids and does not depend on the message after the handler returns.
        effect.specialIds.assign(one.arrEffectBattleProductionID.get().begin(),
                                 one.arrEffectBattleProductionID.get().end());
        info.effects.push_back(std::move(effect));
    }
    return info;
}

} // namespace

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutEventUID& chargeEvent,
    unsigned productionId, const GmClProto::t_BattleSkillExecuteInfo& skill,
    const GmClProto::t_BoutCharUID& executor, const GmClProto::t_BoutCharStatus& status,
    const GmClProto::t_arrBattleSkillTargetEffectInfo& targets)
{
    // The executor's status is kept as the whole record, while each target's is split into single
    // values by toSkillEffectInfo. An empty target list is valid here and still produces an event.
    BoutEventExecuteSkill::Execution execution;
    // Refers to the charge this execution follows, and is separate from the parent event uid that
    // collectEvent reads from the header.
    execution.chargeEvent = received::toUid(chargeEvent);
    execution.productionId = productionId;
    execution.skillName.assign(skill.strSkillName.begin(), skill.strSkillName.end());
    execution.skill = skill.tSkillUID;
    execution.skillLevel = skill.uSkillLevel;
    execution.slotType = skill.iSkillSlotType;
    execution.usableRemaining = skill.tUsableCountInfo.iRemaining;
    execution.usableMax = skill.tUsableCountInfo.iMax;
    execution.executor = received::toUid(executor);
    execution.executorStatus = status;
    for (const GmClProto::t_BattleSkillTargetEffectInfo& target : targets.get()) {
        execution.targets.push_back(toSkillEffectInfo(target));
    }
    collectEvent<BoutEventExecuteSkill>(header, std::move(execution));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& self,
    const GmClProto::t_BoutCharUID& caster, const GmClProto::t_arrBoutCharUID& targets,
    const GmClProto::t_arrBoutEffectGenInfo& generations)
{
    BoutEventEffectGenerated::Generation generation;
    generation.self = received::toUid(self);
    generation.caster = received::toUid(caster);
    generation.targets = received::toUids(targets);
    // Each entry pairs a trigger name with a production id. They go into a list rather than a map,
    // so the same trigger may occur more than once and the order of the message is kept. For
    // example, two entries with one trigger and ids 5 and 6 stay two entries.
    for (const GmClProto::t_BoutEffectGenInfo& one : generations.get()) {
        generation.entries.emplace_back(std::string(one.strEffectTrigger.begin(), one.strEffectTrigger.end()),
                                        one.uBattleProductionID);
    }
    collectEvent<BoutEventEffectGenerated>(header, std::move(generation));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_arrBoutStatusValueChangedInfo& changes)
{
    // Carries both the resulting totals and the individual changes. The totals are taken as sent
    // and are not derived from the changes, so nothing here checks that the two agree.
    BoutEventStatusChanged::Change change;
    change.character = received::toUid(character);
    change.nowHP = status.iNowHitPoint;
    change.maxHP = status.iMaxHitPoint;
    change.nowEP = status.iNowEnergyPoint;
    change.maxEP = status.iMaxEnergyPoint;
    for (const GmClProto::t_BoutStatusValueChangedInfo& one : changes.get()) {
        // The effect type stays a raw number: unlike in toSkillEffectInfo, it does not go through
        // toEffectType, so values outside the known range reach the event.
        change.changes.emplace_back(one.effectType.value, one.uHitEffectClass, one.uHitEffectID, one.iValue);
    }
    collectEvent<BoutEventStatusChanged>(header, std::move(change));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SkillUID& skill, const GmClProto::t_SequenceTime& castable)
{
    // The skill uid is passed as the record itself, while the character uid and the time are
    // joined into 64-bit values. The other skill events here treat skill uids the same way.
    collectEvent<BoutEventRecastSkill>(header, received::toUid(character), skill, received::toUid(castable));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_RESET_RECAST_SKILL(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int numerator,
    int denominator)
{
    // The fraction is forwarded as two separate numbers, undivided and unchecked, so the event
    // receives exactly what was sent.
    collectEvent<BoutEventRecastSkillReset>(header, received::toUid(character), numerator, denominator);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_WAIT_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                                  const GmClProto::t_BoutCharUID& character,
                                                                  const GmClProto::t_SequenceTime& wait)
{
    collectEvent<BoutEventWaitSkill>(header, received::toUid(character), received::toUid(wait));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_SEAL_SKILL(const GmClProto::t_BoutEventHeader& header,
                                                                  const GmClProto::t_BoutCharUID& character,
                                                                  const GmClProto::t_arrSealSkillInfo& seals)
{
    // Each skill is paired with its own release time, so skills sealed by one message can be
    // released at different times. An empty list still produces an event.
    std::vector<BoutEventSealSkill::Seal> list;
    for (const GmClProto::t_SealSkillInfo& seal : seals.get()) {
        list.push_back({seal.tSkillUID, received::toUid(seal.tReleasedTime)});
    }
    collectEvent<BoutEventSealSkill>(header, received::toUid(character), std::move(list));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_LOCK(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& locking,
    const GmClProto::t_BoutCharUID& target)
{
    // Order matters: first the character that locks, then the one it locks on to. Both are 64-bit
    // uids, so the compiler would not notice a swap.
    collectEvent<BoutEventCharTargetLock>(header, received::toUid(locking), received::toUid(target));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_CHAR_TARGET_UNLOCK(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& unlocking)
{
    collectEvent<BoutEventCharTargetUnlock>(header, received::toUid(unlocking));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT(
    const GmClProto::t_BoutEventHeader& header, unsigned productionId,
    const GmClProto::t_BoutCharUID& character, const GmClProto::t_BattlePosition& position,
    const GmClProto::e_BattleDirection& direction)
{
    // Only 2 means left; every other value, unknown ones included, gives right. A message with
    // position (120, 40) and direction 2 yields the vector (120.0, 40.0) facing left, and the same
    // position with direction 1 faces right.
    const float homeDirection =
        direction.value == 2 ? BoutCharacter::HomeDirLeft : BoutCharacter::HomeDirRight;
    collectEvent<BoutEventEntryEffect>(
        header, received::toUid(character), static_cast<int>(productionId),
        engine::Vec2(static_cast<float>(position.iX), static_cast<float>(position.iY)), homeDirection);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_DISAPPEAR(const GmClProto::t_BoutEventHeader& header,
                                                                 unsigned productionId,
                                                                 const GmClProto::t_BoutCharUID& character)
{
    // This event takes the production id before the character, whereas the revive and dead events
    // take the character first. The constructor is called with parentheses, where integers convert
    // implicitly, so the wrong order could compile and cut a uid short.
    collectEvent<BoutEventDisappear>(header, productionId, received::toUid(character));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_REVIVE(const GmClProto::t_BoutEventHeader& header,
                                                              const GmClProto::t_BoutCharUID& character,
                                                              unsigned productionId)
{
    collectEvent<BoutEventRevive>(header, received::toUid(character), productionId);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_UPDATE_REMAINLIFE_INFO(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int maximum,
    int remaining)
{
    // The maximum comes before the remaining count, in the message as well as in the event. Both
    // are int, so keep the order when changing either side.
    collectEvent<BoutEventRemainLife>(header, received::toUid(character), maximum, remaining);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_DEAD(const GmClProto::t_BoutEventHeader& header,
                                                            const GmClProto::t_BoutCharUID& character,
                                                            unsigned productionId)
{
    collectEvent<BoutEventDead>(header, received::toUid(character), productionId);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_DROP(const GmClProto::t_BoutEventHeader& header,
                                                            const GmClProto::t_BoutCharUID& character,
                                                            const GmClProto::t_BattleDropResultInfo& result)
{
    // Items are collected in the order of the message. Experience, poro and battle points travel
    // beside the list, so a drop with no items still delivers them.
    std::vector<BattleDropItemInfo> items;
    for (const GmClProto::t_BattleDropItemInfo& item : result.arrBattleDropItemInfo.get()) {
        // The name is read through c_str() and so ends at the first null character, unlike the
        // names copied by iterators elsewhere, which keep their full length.
        items.push_back({item.uIconID, item.uStackCount, item.uRarity, std::string(item.strName.c_str())});
    }
    collectEvent<BoutEventDrop>(header, received::toUid(character), std::move(items), result.iExp,
                                result.iPoro, result.iBattlePoint);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_PLAY_BATTLEPRODUCTION_EVENT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_arrBattleProductionPlayInfo& plays)
{
    // One message can start productions on several characters. They are kept together in a single
    // event, so all of them share the play time from the header.
    std::vector<BoutEventPlayBattleProduction::Play> list;
    for (const GmClProto::t_BattleProductionPlayInfo& play : plays.get()) {
        list.push_back({received::toUid(play.tBoutCharUID), play.uBattleProductionID});
    }
    collectEvent<BoutEventPlayBattleProduction>(header, std::move(list));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& end, const GmClProto::t_SequenceTime& penalty)
{
    // The end time is passed as its high and low halves, the form S_GMCL_BATTLE_STAY_TIME also
    // uses, but the penalty is joined into one 64-bit value.
    collectEvent<BoutEventStayTimePenalty>(header, received::toUid(character), end.high, end.low,
                                           received::toUid(penalty));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_ENCHANT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_EnchantUID& enchant)
{
    // Filled by position: current and maximum hit points, then current and maximum energy points.
    // The charge event instead names its fields and sets the maximum first, so the lines can't be
    // copied from one to the other.
    const BoutEventEndEnchantStatus::Status after{status.iNowHitPoint, status.iMaxHitPoint,
                                                  status.iNowEnergyPoint, status.iMaxEnergyPoint};
    collectEvent<BoutEventEndEnchantStatus>(header, received::toUid(character), received::toUid(enchant),
                                            after);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_BoutCharStatus& status, const GmClProto::t_BattleEnchantInfo& enchant)
{
    // The aggregate is built in place and must follow the member order of Enchant. The cast of the
    // production id is required, because braces reject an implicit narrowing from unsigned to int.
    collectEvent<BoutEventStartEnchantStatus>(
        header, BoutEventStartEnchantStatus::Enchant{
                    received::toUid(character), received::toUid(enchant.tEnchantUID),
                    std::string(enchant.strEnchantName.begin(), enchant.strEnchantName.end()), status,
                    static_cast<int>(enchant.uBattleProductionID)});
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_ADD_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrSkillStatusEffectEventInfo& skills)
{
    std::vector<BoutEventAddSkillStatusEffect::Skill> list;
    for (const GmClProto::t_SkillStatusEffectEventInfo& skill : skills.get()) {
        // The status list starts empty and is filled by the inner loop. A skill without statuses
        // is still added, so its energy cost reaches the event: two skills with three statuses and
        // none give two entries, the second with an empty list.
        BoutEventAddSkillStatusEffect::Skill entry{
            skill.tSkillUID, skill.tSkillEffectedStatus.uEnergyCost, {}};
        for (const GmClProto::t_SkillStatusEffectInfo& status : skill.arrSkillStatusEffectInfo.get()) {
            entry.statuses.push_back({received::toUid(status.tSkillStatusEffectUID), MultiID(status.uIconID),
                                      received::toUid(status.tReleasedTime)});
        }
        list.push_back(std::move(entry));
    }
    collectEvent<BoutEventAddSkillStatusEffect>(header, received::toUid(character), std::move(list));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_REMOVE_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrSkillStatusEffectEventInfo& skills)
{
    // Takes the same record as the add message but flattens it: two skills with two and one
    // statuses give three uids in one list. Skill uids, energy costs, icons and release times are
    // dropped, so the event has to find each status by its uid alone.
    std::vector<std::uint64_t> statuses;
    for (const GmClProto::t_SkillStatusEffectEventInfo& skill : skills.get()) {
        for (const GmClProto::t_SkillStatusEffectInfo& status : skill.arrSkillStatusEffectInfo.get()) {
            statuses.push_back(received::toUid(status.tSkillStatusEffectUID));
        }
    }
    collectEvent<BoutEventRemoveSkillStatusEffect>(header, received::toUid(character), std::move(statuses));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_PLAY_SKILL_STATUS_EFFECT(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_arrPlaySkillStatusEffectEventInfo& skills)
{
    std::vector<BoutEventPlaySkillStatusEffect::Skill> list;
    for (const GmClProto::t_PlaySkillStatusEffectEventInfo& skill : skills.get()) {
        // Keeps the effects grouped by skill, as the add handler does, but an effect here has no
        // uid and no release time, only the hit effect class and id and a MultiID.
        BoutEventPlaySkillStatusEffect::Skill entry{skill.tSkillUID, {}};
        for (const GmClProto::t_PlaySkillStatusEffectInfo& effect :
             skill.arrPlaySkillStatusEffectInfo.get()) {
            entry.effects.push_back(
                {effect.uHitEffectClass, effect.uHitEffectID, MultiID(effect.uEffectMultiID)});
        }
        list.push_back(std::move(entry));
    }
    collectEvent<BoutEventPlaySkillStatusEffect>(header, received::toUid(character), std::move(list));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character, int price)
{
    collectEvent<BoutEventStartContinue>(header, received::toUid(character), price);
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character)
{
    collectEvent<BoutEventEndContinue>(header, received::toUid(character));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_START_CONTINUE_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& finish)
{
    // The finish time is passed as sent, joined into one value; no remaining time is worked out
    // here.
    collectEvent<BoutEventStartContinueCountdown>(header, received::toUid(character),
                                                  received::toUid(finish));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character)
{
    collectEvent<BoutEventEndContinueCountdown>(header, received::toUid(character));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_BoutCharUID& character,
    const GmClProto::t_SequenceTime& elapsed)
{
    collectEvent<BoutEventStartGiveUp>(header, received::toUid(character), received::toUid(elapsed));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP(const GmClProto::t_BoutEventHeader& header,
                                                                   const GmClProto::t_BoutCharUID& character)
{
    collectEvent<BoutEventEndGiveUp>(header, received::toUid(character));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_BOUT_STANDBY_TIME(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_SequenceTime& standBy)
{
    // The stand-by and the start countdown name no character, so these two events are given only
    // the bout and a time.
    collectEvent<BoutEventPvPStandBy>(header, received::toUid(standBy));
}

void BattleProtocolProcessor::S_GMCL_BATTLE_BOUT_EVENT_BOUT_START_COUNTDOWN(
    const GmClProto::t_BoutEventHeader& header, const GmClProto::t_SequenceTime& countdown)
{
    collectEvent<BoutEventPvPStartCountdown>(header, received::toUid(countdown));
}

} // namespace jqv
