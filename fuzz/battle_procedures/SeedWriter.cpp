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
        message(sequenceBegin(sequence));
        for (const std::string& event : events) {
            message(event);
        }
        return message(sequenceEnd(sequence));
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
    return eventHeader(sequence, event, time, parent);
}

std::string appear(std::uint64_t character, std::uint64_t group, bool enemy, int x, int hp)
{
    return onebattle::appear(character, group, enemy ? avatartest::kEnemy : avatartest::kHuman, enemy, x, hp,
                             hp);
}

// The battle, its bout with both characters, the player's sword and escape skill, the clock at 0.
Script setUp(int deadCount = 0, int deadCountLimit = 0)
{
    Script script;
    script.message(battleInitialize());
    script.message(boutInitialize(kBout, 0, deadCount, deadCountLimit));
    script.message(appear(kPlayer, kPlayerGroup, false, 250, 100));
    script.message(appear(kEnemy, kEnemyGroup, true, 700, 1000));
    script.message(itemSkillList());
    script.message(escapeSkill());
    script.message(sequencerInitialize(kServerTime));
    script.frames(30);
    return script;
}

void enterCharacters(Script& script)
{
    script.sequence(1, {entryEffect(1, 1, kPlayer), entryEffect(1, 2, kEnemy)}).frames(60);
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
    script.sequence(kDeathSequence, onebattle::deathAndResult(death, result));
    script.frames(64).frames(64).frames(64);
    script.message(wonBattleResult());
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
    script.message(boutInitialize(kBout + 1, 0, 0, 0));
    script.message(sequencerInitialize(kServerTime));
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
