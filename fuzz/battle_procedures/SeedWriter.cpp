// Writes the seed corpus of the battle procedures fuzz target: the one-battle tests' server messages,
// as steps with frames between them, for the main battle and its variants (a death limit, a continuous
// battle, a give-up offer and a second bout initialised before the first was applied).
//   battle_procedures_seeds fuzz/battle_procedures/corpus
#include "../../game/tests/battle/OneBattleFixture.h"

#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace onebattle;

// The server's clock when the clock starts: the scripted server's sync time, so the bout's clock
// starts near 0 as in the tests.
constexpr std::uint64_t kServerTime = 1700000000ull * 1000;

// One input of the target: steps of a message or of frames.
class Script {
public:
    Script& message(const std::string& bytes)
    {
        step(0, bytes);
        return *this;
    }

    Script& frames(std::uint8_t count)
    {
        step(1, std::string(1, static_cast<char>(count)));
        return *this;
    }

    Script& sequence(std::uint64_t sequence, const std::vector<std::string>& events)
    {
        message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN,
                          uid<GmClProto::t_BoutEventSequenceUID>(sequence),
                          uid<GmClProto::t_BoutSystemUID>(kBout)));
        for (const std::string& event : events) {
            message(event);
        }
        return message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END,
                                 uid<GmClProto::t_BoutEventSequenceUID>(sequence)));
    }

    std::vector<unsigned char> bytes() const { return m_bytes; }

private:
    void step(std::uint8_t kind, const std::string& body)
    {
        m_bytes.push_back(kind);
        m_bytes.push_back(static_cast<unsigned char>(body.size() & 0xFF));
        m_bytes.push_back(static_cast<unsigned char>(body.size() >> 8));
        m_bytes.insert(m_bytes.end(), body.begin(), body.end());
    }

    std::vector<unsigned char> m_bytes;
};

GmClProto::t_BoutEventHeader header(std::uint64_t sequence, std::uint64_t event, std::uint64_t time,
                                    std::uint64_t parent = 0)
{
    return GmClProto::t_BoutEventHeader(
        uid<GmClProto::t_BoutEventSequenceUID>(sequence), uid<GmClProto::t_BoutEventUID>(event),
        uid<GmClProto::t_BoutEventUID>(parent), uid<GmClProto::t_SequenceTime>(time));
}

std::string appear(std::uint64_t character, std::uint64_t group, bool enemy, int x, int hp)
{
    GmClProto::t_CharShape shape;
    shape.fScale = 1.0f;
    GmClProto::t_BattleAppearStatus appearStatus;
    appearStatus.eBattleAppearKind.value = GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_NEW_ENTRY;
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUTCHAR_APPEAR, uid<GmClProto::t_BoutSystemUID>(kBout),
                     uid<GmClProto::t_BoutCharUID>(character), shape,
                     static_cast<unsigned>(enemy ? avatartest::kEnemy : avatartest::kHuman),
                     tavol::string(enemy ? "foe" : "hero"), GmClProto::name_prefix_t(),
                     GmClProto::e_BattleCharElemental(0), status(hp, hp),
                     GmClProto::t_BoutCharAdditionalInfo(), GmClProto::t_BattlePosition(x, 250),
                     GmClProto::e_BattleDirection(enemy ? 2 : 1), uid<GmClProto::t_BattleGroupUID>(group),
                     GmClProto::t_BoutCharSkillParameter(), appearStatus);
}

std::string boutInitialize(std::uint64_t bout, int deadCount, int deadCountLimit)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE,
                     uid<GmClProto::t_BattleSystemUID>(kBattle), uid<GmClProto::t_BoutSystemUID>(bout), 0u,
                     0u, 0u, 0u, deadCount, deadCountLimit);
}

// The battle, its bout with both characters, the player's sword and escape skill, the clock at 0.
Script setUp(int deadCount = 0, int deadCountLimit = 0)
{
    Script script;
    script.message(
        procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, uid<GmClProto::t_BattleSystemUID>(kBattle)));
    script.message(boutInitialize(kBout, deadCount, deadCountLimit));
    script.message(appear(kPlayer, kPlayerGroup, false, 250, 100));
    script.message(appear(kEnemy, kEnemyGroup, true, 700, 1000));
    GmClProto::t_BattleItemInfo item;
    item.strItemName = tavol::string("sword");
    item.iconID = 7;
    item.tBattleItemOrder.uOrderIndex = 0;
    item.tBattleItemOrder.uMaxCount = 2;
    GmClProto::t_arrBattleSkillDetailInfo skills;
    skills.get().push_back(skill(kExclusive, 1, 2000));
    skills.get().push_back(skill(kCommand, 2, 5000, 2, 3, 3));
    script.message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ITEM_SKILL_LIST,
                             uid<GmClProto::t_BoutCharUID>(kPlayer), uid<GmClProto::t_ItemUID>(kSword), item,
                             skills));
    script.message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ESCAPE_SKILL,
                             uid<GmClProto::t_BoutCharUID>(kPlayer), skill(kEscape, 0, 0, 1)));
    script.message(
        procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, uid<GmClProto::t_BoutSystemUID>(kBout),
                  uid<GmClProto::t_SequenceTime>(kServerTime), uid<GmClProto::t_SequenceTime>(0), 1));
    script.frames(30);
    return script;
}

void enterCharacters(Script& script)
{
    std::vector<std::string> entries;
    for (std::uint64_t who : {kPlayer, kEnemy}) {
        entries.push_back(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_ENTRY_EFFECT,
                                    header(1, who == kPlayer ? 1 : 2, 0), kEntryProduction,
                                    uid<GmClProto::t_BoutCharUID>(who), GmClProto::t_BattlePosition(),
                                    GmClProto::e_BattleDirection(1)));
    }
    script.sequence(1, entries).frames(60);
}

// The player's exclusive skill: its charge, its execution with the hit and the enemy's status, the recast.
void useSkill(Script& script, std::uint64_t start, std::uint64_t execute)
{
    GmClProto::t_arrBoutCharUID targets;
    targets.get().push_back(uid<GmClProto::t_BoutCharUID>(kEnemy));
    GmClProto::t_BattleSkillExecuteInfo executed;
    executed.strSkillName = "Slash";
    executed.tSkillUID = GmClProto::t_SkillUID(0, 0, 0, kExclusive);
    executed.uSkillLevel = 3;
    executed.iSkillSlotType = 1;
    GmClProto::t_BattleSkillTargetEffectInfo hit;
    hit.tTargetCUID = uid<GmClProto::t_BoutCharUID>(kEnemy);
    hit.tBoutCharStatus = status(880, 1000);
    GmClProto::t_BattleSkillEffectInfo effect;
    effect.effectType.value = BoutSkillEffectInfo::DAMAGE;
    effect.effectValue = 70;
    hit.tBattleSkillEffectInfo.get().push_back(effect);
    GmClProto::t_arrBattleSkillTargetEffectInfo hits;
    hits.get().push_back(hit);
    script.sequence(
        2, {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(2, 10, start), 0u,
                      uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), GmClProto::arrCharShape(), 7u,
                      static_cast<unsigned>(avatartest::kHuman), targets,
                      uid<GmClProto::t_SequenceTime>(start), uid<GmClProto::t_SequenceTime>(execute)),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, header(2, 11, execute, 10),
                      uid<GmClProto::t_BoutEventUID>(10), kSkillProduction, executed,
                      uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), hits),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, header(2, 12, execute, 11),
                      uid<GmClProto::t_BoutCharUID>(kEnemy), status(880, 1000),
                      GmClProto::t_arrBoutStatusValueChangedInfo()),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL, header(2, 13, execute),
                      uid<GmClProto::t_BoutCharUID>(kPlayer), GmClProto::t_SkillUID(0, 0, 0, kExclusive),
                      uid<GmClProto::t_SequenceTime>(execute + 3000))});
    script.frames(60).frames(60);
}

// The enemy's death with the player's drop of two herbs, and the won bout's result.
void deathAndResult(Script& script, std::uint64_t death, std::uint64_t result)
{
    GmClProto::t_BattleDropResultInfo drop;
    drop.iExp = 50;
    drop.iPoro = 20;
    drop.iBattlePoint = -1;
    GmClProto::t_BattleDropItemInfo herb;
    herb.uIconID = 4;
    herb.uStackCount = 2;
    herb.uRarity = 2;
    herb.strName = "Herb";
    drop.arrBattleDropItemInfo.get().push_back(herb);
    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    script.sequence(
        4, {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, header(4, 20, death),
                      uid<GmClProto::t_BoutCharUID>(kEnemy), kDeathProduction),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DROP, header(4, 21, death, 20),
                      uid<GmClProto::t_BoutCharUID>(kPlayer), drop),
            procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT, header(4, 22, result), won)});
    script.frames(64).frames(64).frames(64);
    script.message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT,
                             uid<GmClProto::t_BattleSystemUID>(kBattle), won, 0u));
    script.frames(8);
}

std::vector<unsigned char> mainBattle()
{
    Script script = setUp();
    enterCharacters(script);
    useSkill(script, 2500, 3000);
    deathAndResult(script, 5000, 6000);
    return script.bytes();
}

std::vector<unsigned char> deathLimit()
{
    Script script = setUp(1, 3);
    enterCharacters(script);
    script.sequence(3, {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_UPDATE_DEAD_COUNT_LIMIT,
                                  header(3, 80, 1000), 2, 3)});
    deathAndResult(script, 1500, 2500);
    return script.bytes();
}

std::vector<unsigned char> continuous()
{
    Script script = setUp();
    GmClProto::t_BattleMilestoneInfo plan;
    plan.arrBoutGroupSymbolInfo.get().resize(3);
    script.message(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENTIAL_BOUT_INFO,
                             uid<GmClProto::t_BattleSystemUID>(kBattle),
                             uid<GmClProto::t_BoutSystemUID>(kBout), 1u, plan));
    enterCharacters(script);
    deathAndResult(script, 1500, 2500);
    return script.bytes();
}

std::vector<unsigned char> giveUp()
{
    Script script = setUp();
    enterCharacters(script);
    script.sequence(
        5, {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP, header(5, 40, 1000),
                      uid<GmClProto::t_BoutCharUID>(kPlayer), uid<GmClProto::t_SequenceTime>(180000))});
    script.frames(60);
    script.sequence(6, {procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP, header(6, 41, 1500),
                                  uid<GmClProto::t_BoutCharUID>(kPlayer))});
    script.frames(60);
    return script.bytes();
}

// A second bout announced before the first was applied, and a second sequencer start.
std::vector<unsigned char> replacedBout()
{
    Script script = setUp();
    script.message(boutInitialize(kBout + 1, 0, 0));
    script.message(
        procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, uid<GmClProto::t_BoutSystemUID>(kBout),
                  uid<GmClProto::t_SequenceTime>(kServerTime), uid<GmClProto::t_SequenceTime>(0), 1));
    enterCharacters(script);
    return script.bytes();
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv,
                                    {{"main_battle", mainBattle()},
                                     {"death_limit", deathLimit()},
                                     {"continuous", continuous()},
                                     {"give_up", giveUp()},
                                     {"replaced_bout", replacedBout()}});
}
