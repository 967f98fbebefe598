#include "game/testing/battle/QuestBattleAnswers.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"

#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"

#include <chrono>
#include <string>

namespace testkit {
namespace {

using namespace onebattle;

// The sites a shown look reads, each holding no item.
constexpr int kLookSites = 12;
// The herb flask's healing skill and its uses; a skill's id is its uid past this base.
constexpr unsigned kHealing = 14;
constexpr unsigned kSkillIdBase = 500;
constexpr int kHerbUses = 3;
// The bar lays its icons out for the character's five weapon slots, the two items filling the first two.
constexpr unsigned kWeaponSlots = 5;
// The player's hit points: whole in the first bout, wounded by it in the second.
constexpr int kMaxHp = 100;
constexpr int kWoundedHp = 40;
// A skill request's results.
constexpr int kGranted = 0;
constexpr int kRefused = 1;
// The foe's hit points, all taken by the sword's strike.
constexpr int kFoeHp = 1000;
constexpr const char* kFoeName = "Goblin";
// Each foe drops one herb, so that its name shows alone over the place where it lies.
constexpr std::uint32_t kHerbsDropped = 1;
// How long after its grant the sword's strike starts, how long after the strike's execution (its
// charge's time on) the foe falls once the strike has played, and after that the bout's result
// comes, in milliseconds.
constexpr std::uint64_t kStrikeDelay = 100;
constexpr std::uint64_t kDeathDelay = 1300;
constexpr std::uint64_t kResultDelay = 2000;
// The strike's charge and execution are the events just before the death's.
constexpr std::uint64_t kStrikeEvent = 18;
// The quest's result: a success, the quest's first clear, shown for a minute with a tip.
constexpr int kSucceeded = 1;
constexpr std::uint32_t kFirstClear = 1;
constexpr std::uint64_t kResultSeconds = 60;
constexpr const char* kResultTip = "A herb flask heals its hunter where he stands.";
// The quest's state a next-state request names to move on from.
constexpr int kResultState = 6;
// How long after its grant a healing starts, in milliseconds; each healing has a sequence of its own.
constexpr std::uint64_t kHealingDelay = 100;
constexpr std::uint64_t kFirstHealingSequence = 10;
constexpr std::uint64_t kFirstHealingEvent = 30;

std::uint64_t nowMilliseconds()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

std::uint64_t pairOf(GameProcedureReader& reader)
{
    const std::uint64_t high = reader.u32();
    return (high << 32) | reader.u32();
}

// What a skill request names: the item whose skill is used and the request's index.
struct SkillRequest {
    std::uint64_t item;
    int index;
};

SkillRequest readSkillRequest(const std::string& payload)
{
    GameProcedureReader reader(payload);
    pairOf(reader); // the battle
    pairOf(reader); // the bout
    pairOf(reader); // the executor
    SkillRequest request{pairOf(reader), 0};
    constexpr int kSkillWords = 6; // the skill uid's four words, its id and its level
    for (int word = 0; word < kSkillWords; ++word) {
        reader.u32();
    }
    for (std::uint32_t target = reader.u32(); target > 0; --target) {
        pairOf(reader);
    }
    request.index = reader.i32();
    return request;
}

// The skill shown on its plate as the category given: the sword's skills as attack commands, the herb's
// healing as a recovery command, each with its category's plate and icon.
constexpr int kAttackCommand = 1;
constexpr int kRecoveryCommand = 2;

GmClProto::t_BattleSkillDetailInfo shownAs(int category, GmClProto::t_BattleSkillDetailInfo detail)
{
    detail.tBattleSkillSrcInfo.iEffectShowKind = category;
    return detail;
}

// The sword's exclusive skill, castable 2 s into the first bout.
GmClProto::t_BattleSkillDetailInfo exclusiveSkill()
{
    return shownAs(kAttackCommand, skill(kExclusive, 1, 2000));
}

} // namespace

// Of three uses at 2 EP each.
GmClProto::t_BattleSkillDetailInfo QuestBattleAnswers::commandSkill(std::uint64_t castable)
{
    return shownAs(kAttackCommand, skill(kCommand, 2, castable, 2, 3, 3));
}

GmClProto::t_BattleSkillDetailInfo QuestBattleAnswers::healingSkill(int remaining)
{
    GmClProto::t_BattleSkillDetailInfo detail =
        shownAs(kRecoveryCommand, skill(kHealing, 2, 0, 0, remaining, kHerbUses));
    detail.tBattleSkillSrcInfo.strSkillName = tavol::string("Herb");
    detail.tBattleSkillSrcInfo.targetType.value = 2; // the user itself
    return detail;
}

GmClProto::t_CharShape QuestBattleAnswers::shapeOf(const CharacterLook& look)
{
    GmClProto::t_CharShape shape = plainLook();
    shape.iSex = look.sex;
    shape.strMotionObjectName = look.motionObject;
    shape.fScale = look.scale;
    shape.iBody = look.body;
    shape.iHair = look.hair;
    shape.iEye = look.eye;
    for (int site = 0; site < kLookSites; ++site) {
        shape.arrData.add(0);
    }
    return shape;
}

void QuestBattleAnswers::answer(ScriptedPeer& peer, const PeerUnit& unit)
{
    const std::uint32_t id = GameProcedureReader(unit.payload).procedureId();
    if (id == Ids::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ) {
        m_isQuestAccepted = true;
    } else if (id == Ids::FUNCTION_ID_C_GMCL_QUEST_READY && m_isQuestAccepted) {
        m_isQuestAccepted = false;
        startBattle(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE) {
        enterCharacters(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ) {
        describeSkill(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ && !m_isBoutWon) {
        answerSkill(peer, unit);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END && m_isBoutWon) {
        // The bout's result has shown by now: what the bout earned goes into the record only after it.
        m_payments.boutWon(peer, kDropExp, kDropPoro);
        if (m_bout == 1) {
            startSecondBout(peer);
        } else {
            endBattle(peer);
        }
    } else if (id == Ids::FUNCTION_ID_C_GMCL_QUEST_NEXT_STATE_REQ && m_isQuestInResult) {
        GameProcedureReader reader(unit.payload);
        pairOf(reader); // the quest
        if (reader.i32() == kResultState) {
            endQuest(peer);
        }
    }
}

void QuestBattleAnswers::startBattle(ScriptedPeer& peer)
{
    m_bout = 1;
    m_isBoutWon = false;
    m_herbUses = kHerbUses;
    m_playerHp = kMaxHp;
    peer.sendGameProcedure(battleInitialize());
    peer.sendGameProcedure(boutInitialize(kBout, 0, 0, 0));
    peer.sendGameProcedure(appear(m_player, kPlayerGroup, m_figures.playerMotionObject, false, 250,
                                  m_playerHp, kMaxHp, shapeOf(m_figures.playerLook), kBout,
                                  m_figures.player));
    peer.sendGameProcedure(appear(kEnemy, kEnemyGroup, m_figures.enemyMotionObject, true, 700, kFoeHp, kFoeHp,
                                  plainLook(), kBout, Who{kFoeName, {}}));
    sendItems(peer);
    m_boutStart = nowMilliseconds();
    peer.sendGameProcedure(sequencerInitialize(m_boutStart));
    m_world.warpToField(peer, GmClProto::e_WarpReason::BATTLE_IN);
}

void QuestBattleAnswers::startSecondBout(ScriptedPeer& peer)
{
    m_bout = 2;
    m_isBoutWon = false;
    m_playerHp = kWoundedHp;
    peer.sendGameProcedure(boutInitialize(kSecondBout, 0, 0, 0));
    peer.sendGameProcedure(appear(m_player, kPlayerGroup, m_figures.playerMotionObject, false, 250,
                                  m_playerHp, kMaxHp, shapeOf(m_figures.playerLook), kSecondBout,
                                  m_figures.player));
    peer.sendGameProcedure(appear(kSecondFoe, kEnemyGroup, m_figures.enemyMotionObject, true, 700, kFoeHp,
                                  kFoeHp, plainLook(), kSecondBout, Who{kFoeName, {}}));
    sendItems(peer);
    m_boutStart = nowMilliseconds();
    peer.sendGameProcedure(sequencerInitialize(m_boutStart, kSecondBout));
}

// The sword first, with its exclusive skill in the first bout only (the second bout is fought by the
// player's choices alone), and the herb flask, pictured as the package's weapons are.
void QuestBattleAnswers::sendItems(ScriptedPeer& peer)
{
    GmClProto::t_BattleItemInfo item = sword();
    item.iconID = m_sword.icon;
    item.iCategory = m_sword.category;
    item.iRarity = m_sword.rarity;
    item.tBattleItemOrder.uMaxCount = kWeaponSlots;
    if (m_bout == 1) {
        peer.sendGameProcedure(itemSkills(m_player, kSword, item, {exclusiveSkill(), commandSkill(5000)}));
    } else {
        peer.sendGameProcedure(commandSkillList(m_player, kSword, item, commandSkill(0)));
    }
    item.strItemName = tavol::string("Herb Flask");
    item.iconID = kHerbFlaskIcon;
    item.tBattleItemOrder.uOrderIndex = 1;
    peer.sendGameProcedure(commandSkillList(m_player, kHerbFlask, item, healingSkill(m_herbUses)));
    peer.sendGameProcedure(escapeSkill(m_player));
}

void QuestBattleAnswers::enterCharacters(ScriptedPeer& peer)
{
    peer.sendGameProcedure(sequenceBegin(1, boutUid()));
    peer.sendGameProcedure(entryEffect(1, 1, m_player));
    peer.sendGameProcedure(entryEffect(1, 2, foe()));
    peer.sendGameProcedure(sequenceEnd(1));
}

void QuestBattleAnswers::answerSkill(ScriptedPeer& peer, const PeerUnit& unit)
{
    const SkillRequest request = readSkillRequest(unit.payload);
    const bool isHealing = request.item == kHerbFlask;
    if (isHealing && m_herbUses == 0) {
        peer.sendGameProcedure(
            procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, request.index, kRefused));
        return;
    }
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, request.index, kGranted));
    if (isHealing) {
        heal(peer);
    } else {
        winBout(peer);
    }
}

// The skill's detail as the item table asks for it when the skill's plate shows it: the battle's
// skills have no element.
void QuestBattleAnswers::describeSkill(ScriptedPeer& peer, const PeerUnit& unit)
{
    GameProcedureReader reader(unit.payload);
    const int requestId = reader.i32();
    const int skillId = reader.i32();
    GmClProto::t_SkillDetail detail;
    detail.iSkillID = skillId;
    detail.strName = tavol::string(skillId == static_cast<int>(kSkillIdBase + kHealing) ? "Herb" : "Slash");
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ_Response, requestId, skillId, true, detail));
}

void QuestBattleAnswers::heal(ScriptedPeer& peer)
{
    const int used = kHerbUses - m_herbUses;
    --m_herbUses;
    const std::uint64_t sequence = kFirstHealingSequence + static_cast<std::uint64_t>(used);
    peer.sendGameProcedure(sequenceBegin(sequence, boutUid()));
    const Healing toFull{kMaxHp - m_playerHp, kMaxHp, kMaxHp, m_herbUses, kHerbUses};
    m_playerHp = kMaxHp;
    for (const std::string& event :
         selfHealing(sequence, kFirstHealingEvent + 2 * static_cast<std::uint64_t>(used),
                     boutClock() + kHealingDelay, m_player, healingSkill(m_herbUses + 1), toFull)) {
        peer.sendGameProcedure(event);
    }
    peer.sendGameProcedure(sequenceEnd(sequence));
}

// The sword's exclusive skill in the first bout, its command skill, one use of three counted off, in
// the second; either strikes the foe down.
void QuestBattleAnswers::winBout(ScriptedPeer& peer)
{
    m_isBoutWon = true;
    const bool isFirstBout = m_bout == 1;
    const GmClProto::t_BattleSkillDetailInfo used = isFirstBout ? exclusiveSkill() : commandSkill(0);
    const SkillHit felled{foe(),
                          GmClProto::e_BattleSkillEffectType::DAMAGE,
                          kFoeHp,
                          0,
                          kFoeHp,
                          used.tUsableCountInfo.iMax > 0 ? used.tUsableCountInfo.iRemaining - 1 : 0,
                          used.tUsableCountInfo.iMax};
    const std::uint64_t strike = boutClock() + kStrikeDelay;
    const std::uint64_t death = strike + kSkillChargeTime + kDeathDelay;
    peer.sendGameProcedure(sequenceBegin(kDeathSequence, boutUid()));
    for (const std::string& event :
         skillUse(kDeathSequence, kStrikeEvent, strike, m_player, status(m_playerHp, kMaxHp), used, felled)) {
        peer.sendGameProcedure(event);
    }
    for (const std::string& event :
         deathAndResult(death, death + kResultDelay, m_player, foe(), kHerbsDropped)) {
        peer.sendGameProcedure(event);
    }
    peer.sendGameProcedure(sequenceEnd(kDeathSequence));
}

// The battle is won and the quest with it: the battle's result and the warp back, then the quest's
// reward paid and its result state naming what was paid, which the client shows until the player
// moves on.
void QuestBattleAnswers::endBattle(ScriptedPeer& peer)
{
    m_bout = 0;
    m_isBoutWon = false;
    peer.sendGameProcedure(wonBattleResult());
    m_world.warpToField(peer, GmClProto::e_WarpReason::BATTLE_OUT);
    const GmClProto::t_QuestReward paid = m_payments.questCleared(peer);
    const auto deadline = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(m_world.serverMilliseconds()) / 1000 + kResultSeconds);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_RESULT,
                                     GmClProto::t_QuestUID(0, m_questUidLow), deadline, kSucceeded,
                                     kFirstClear, paid, tavol::string(kResultTip)));
    m_isQuestInResult = true;
}

// The quest returns and ends, and its character is warped back out of the quest's field.
void QuestBattleAnswers::endQuest(ScriptedPeer& peer)
{
    m_isQuestInResult = false;
    const GmClProto::t_QuestUID quest(0, m_questUidLow);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_RETURN, quest));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_END, quest));
    m_world.warpToField(peer, GmClProto::e_WarpReason::QUEST_END_SUCCESS);
}

std::uint64_t QuestBattleAnswers::boutUid() const
{
    return m_bout == 1 ? kBout : kSecondBout;
}

std::uint64_t QuestBattleAnswers::foe() const
{
    return m_bout == 1 ? kEnemy : kSecondFoe;
}

std::uint64_t QuestBattleAnswers::boutClock() const
{
    return nowMilliseconds() - m_boutStart;
}

} // namespace testkit
