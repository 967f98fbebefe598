#include "game/testing/battle/QuestBattleAnswers.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"

#include "protocol/login_social_field.h"

#include <chrono>
#include <string>

namespace testkit {
namespace {

using namespace onebattle;

// The sites a shown look reads, each holding no item.
constexpr int kLookSites = 12;
// The granted skill request's index and result.
constexpr int kFirstRequest = 1;
constexpr int kGranted = 0;
// How long after the skill the enemy falls, and after that the bout's result comes, in milliseconds.
constexpr std::uint64_t kDeathDelay = 500;
constexpr std::uint64_t kResultDelay = 2000;

std::uint64_t nowMilliseconds()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
}

} // namespace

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
    } else if (id == Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ && !m_isBoutWon) {
        peer.sendGameProcedure(
            procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, kFirstRequest, kGranted));
        winBout(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END && m_isBoutWon) {
        endBattle(peer);
    }
}

void QuestBattleAnswers::startBattle(ScriptedPeer& peer)
{
    m_isBoutWon = false;
    peer.sendGameProcedure(battleInitialize());
    peer.sendGameProcedure(boutInitialize(kBout, 0, 0, 0));
    peer.sendGameProcedure(appear(m_player, kPlayerGroup, m_figures.playerMotionObject, false, 250, 100, 100,
                                  shapeOf(m_figures.playerLook)));
    peer.sendGameProcedure(appear(kEnemy, kEnemyGroup, m_figures.enemyMotionObject, true, 700, 1000, 1000));
    GmClProto::t_BattleItemInfo item = sword();
    item.iconID = m_sword.icon;
    item.iCategory = m_sword.category;
    item.iRarity = m_sword.rarity;
    peer.sendGameProcedure(itemSkillList(m_player, item));
    peer.sendGameProcedure(escapeSkill(m_player));
    m_boutStart = nowMilliseconds();
    peer.sendGameProcedure(sequencerInitialize(m_boutStart));
    m_world.warpToField(peer, GmClProto::e_WarpReason::BATTLE_IN);
}

void QuestBattleAnswers::enterCharacters(ScriptedPeer& peer)
{
    peer.sendGameProcedure(sequenceBegin(1));
    peer.sendGameProcedure(entryEffect(1, 1, m_player));
    peer.sendGameProcedure(entryEffect(1, 2, kEnemy));
    peer.sendGameProcedure(sequenceEnd(1));
}

void QuestBattleAnswers::winBout(ScriptedPeer& peer)
{
    m_isBoutWon = true;
    // The bout's clock counts from its start.
    const std::uint64_t death = nowMilliseconds() - m_boutStart + kDeathDelay;
    peer.sendGameProcedure(sequenceBegin(kDeathSequence));
    for (const std::string& event : deathAndResult(death, death + kResultDelay, m_player)) {
        peer.sendGameProcedure(event);
    }
    peer.sendGameProcedure(sequenceEnd(kDeathSequence));
}

void QuestBattleAnswers::endBattle(ScriptedPeer& peer)
{
    m_isBoutWon = false;
    peer.sendGameProcedure(wonBattleResult());
    m_world.warpToField(peer, GmClProto::e_WarpReason::BATTLE_OUT);
    const GmClProto::t_QuestUID quest(0, m_questUidLow);
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_RETURN, quest));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_END, quest));
}

} // namespace testkit
