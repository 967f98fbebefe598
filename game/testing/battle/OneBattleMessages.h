#pragma once

#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/PairValue.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include "corelib/buffer/Buffer.h"

#include <cstdint>
#include <string>
#include <vector>

// The game server's messages of one battle of a player against one enemy, as the one-battle tests
// and the battle fuzz target's seeds send them: the battle, its bout with both characters, the
// player's sword with its skills, the clock, the entries and the enemy's death with the won result;
// and for the local world's battle of two bouts, a later bout's characters and clock, an item with its
// command skill only and a healing.
namespace onebattle {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

inline constexpr std::uint64_t kBattle = 0x700000001ull;
inline constexpr std::uint64_t kBout = 42;
inline constexpr std::uint64_t kPlayer = 0x500000009ull;
inline constexpr std::uint64_t kEnemy = 0x600000002ull;
inline constexpr std::uint64_t kPlayerGroup = 10;
inline constexpr std::uint64_t kEnemyGroup = 20;
inline constexpr std::uint64_t kSword = 0x100000001ull;
inline constexpr unsigned kExclusive = 11;
inline constexpr unsigned kCommand = 12;
inline constexpr unsigned kEscape = 13;
inline constexpr unsigned kEntryProduction = 100;
inline constexpr unsigned kSkillProduction = 200;
// A healing's production, which plays on its user.
inline constexpr unsigned kHealingProduction = 210;
inline constexpr unsigned kDeathProduction = 300;
// How long a skill's charge takes before its execution, in milliseconds.
inline constexpr std::uint64_t kSkillChargeTime = 300;
// The sequence the enemy's death and the result come in.
inline constexpr std::uint64_t kDeathSequence = 4;

template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

template <class Pair> Pair uid(std::uint64_t value)
{
    return GmClProto::pairFromUInt64<Pair>(value);
}

GmClProto::t_BattleSkillDetailInfo skill(unsigned int skillUid, int slotType, std::uint64_t castable,
                                         unsigned int energy = 0, int remaining = 0, int max = 0);
GmClProto::t_BoutCharStatus status(int hp, int maxHp, int ep = 5, int maxEp = 10);
GmClProto::t_BoutEventHeader eventHeader(std::uint64_t sequence, std::uint64_t event, std::uint64_t time,
                                         std::uint64_t parent = 0);

std::string battleInitialize();
std::string boutInitialize(std::uint64_t bout, unsigned startProduction, int deadCount, int deadCountLimit);
// A look of scale 1 that names no parts.
GmClProto::t_CharShape plainLook();
// Who a character is: its name, or "foe" for the enemy and "hero" for the player when empty, and what
// a player's side shows of its job, rank and power.
struct Who {
    std::string name;
    GmClProto::t_BoutCharAdditionalInfo info;
};
// A character of the avatar shape given, dressed in `look`: the enemy facing left, the player facing
// right, both on the line y = 250.
std::string appear(std::uint64_t character, std::uint64_t group, unsigned shape, bool enemy, int x, int hp,
                   int maxHp, const GmClProto::t_CharShape& look = plainLook(), std::uint64_t bout = kBout,
                   const Who& who = Who());
// The player's sword, first of two, with the icon 7.
GmClProto::t_BattleItemInfo sword();
// The item's skills as the server lists them for the player.
std::string itemSkills(std::uint64_t player, std::uint64_t itemUid, const GmClProto::t_BattleItemInfo& item,
                       const std::vector<GmClProto::t_BattleSkillDetailInfo>& skills);
// The player's sword with its exclusive skill, castable at 2 s, and its command skill at 5 s.
std::string itemSkillList(std::uint64_t player = kPlayer, const GmClProto::t_BattleItemInfo& item = sword());
// An item with its command skill only, which goes out on the player's tap on its icon.
std::string commandSkillList(std::uint64_t player, std::uint64_t itemUid,
                             const GmClProto::t_BattleItemInfo& item,
                             const GmClProto::t_BattleSkillDetailInfo& command);
std::string escapeSkill(std::uint64_t player = kPlayer);
std::string sequencerInitialize(std::uint64_t serverTime, std::uint64_t bout = kBout);
std::string sequenceBegin(std::uint64_t sequence, std::uint64_t bout = kBout);
std::string sequenceEnd(std::uint64_t sequence);
// The character's entry with the entry production, at 0.
std::string entryEffect(std::uint64_t sequence, std::uint64_t event, std::uint64_t who);
// What the enemy's death gives the player, as its drop shows it.
inline constexpr std::uint32_t kDropExp = 50;
inline constexpr std::uint32_t kDropPoro = 20;
// In the death sequence: the enemy's death (event 20) at `death`, the player's drop of `herbs` herbs
// with kDropExp and kDropPoro with it, and the won bout's result at `result`.
std::vector<std::string> deathAndResult(std::uint64_t death, std::uint64_t result,
                                        std::uint64_t player = kPlayer, std::uint64_t enemy = kEnemy,
                                        std::uint32_t herbs = 2);
// What a healing skill does to its user: the hit points healed and those it ends with, and the uses of
// the skill left after it.
struct Healing {
    int healed;
    int hpAfter;
    int maxHp;
    int usesLeft;
    int maxUses;
};
// What a skill does to its one target: the effect's type and value, the hit points the target ends
// with, and the uses of the skill left after it.
struct SkillHit {
    std::uint64_t target;
    int effectType;
    int value;
    int hpAfter;
    int maxHp;
    int usesLeft;
    int maxUses;
};
// In `sequence`: the user's charge of `skill` at `start` (event `charge`) and its execution with
// `production` at `start` + kSkillChargeTime (event `charge` + 1), which does to its target what `hit`
// gives.
std::vector<std::string> skillUse(std::uint64_t sequence, std::uint64_t charge, std::uint64_t start,
                                  std::uint64_t user, const GmClProto::t_BoutCharStatus& userStatus,
                                  const GmClProto::t_BattleSkillDetailInfo& skill, const SkillHit& hit,
                                  unsigned production = kSkillProduction);
// In `sequence`: the player's charge of `skill` on itself at `start` (event `charge`) and its execution
// with the healing production at `start` + kSkillChargeTime (event `charge` + 1), which heals it as
// `healing` gives.
std::vector<std::string> selfHealing(std::uint64_t sequence, std::uint64_t charge, std::uint64_t start,
                                     std::uint64_t player, const GmClProto::t_BattleSkillDetailInfo& skill,
                                     const Healing& healing);
std::string wonBattleResult();

} // namespace onebattle
