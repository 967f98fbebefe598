#pragma once

#include "testing/login/CharacterLook.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/battle_quest.h"

#include <cstdint>

namespace testkit {

class LocalLoginWorld;

// The battle of the local world's quest: the client's first ready notice after a quest's accept
// starts it in the quest's field (the battle, its bout with the player and one enemy, the player's
// sword and escape skill, the clock) and warps the client into it. The loaded bout brings both
// characters in; the player's first skill on the enemy is granted and fells it, the bout is won with
// its drop of experience and herbs, and once the client has played that out the battle's result
// comes, the warp back to the field, and the quest's return and end.
class QuestBattleAnswers : public GameAnswers {
public:
    // The player's sword as the package pictures it.
    struct Sword {
        int icon;
        int category;
        int rarity;
    };

    // The battle's figures: the player's look, and the player's and the enemy's motion objects as the
    // package's motion table numbers them.
    struct Figures {
        CharacterLook playerLook;
        unsigned playerMotionObject;
        unsigned enemyMotionObject;
    };

    // `player` is the own character's uid, `questUidLow` the low word of the quest's uid.
    QuestBattleAnswers(LocalLoginWorld& world, std::uint64_t player, int questUidLow, const Sword& sword,
                       const Figures& figures)
        : m_world(world), m_player(player), m_questUidLow(questUidLow), m_sword(sword), m_figures(figures)
    {
    }

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

    // The player's shape in the battle's announcement: the look, with every site a shown look reads
    // holding no item.
    static GmClProto::t_CharShape shapeOf(const CharacterLook& look);

private:
    void startBattle(ScriptedPeer& peer);
    void enterCharacters(ScriptedPeer& peer);
    void winBout(ScriptedPeer& peer);
    void endBattle(ScriptedPeer& peer);

    LocalLoginWorld& m_world;
    const std::uint64_t m_player;
    const int m_questUidLow;
    const Sword m_sword;
    const Figures m_figures;
    // Network thread only: a quest accepted and waiting for its ready notice; the battle's bout won.
    bool m_isQuestAccepted = false;
    bool m_isBoutWon = false;
    // When the bout's clock started, in milliseconds of the real clock.
    std::uint64_t m_boutStart = 0;
};

} // namespace testkit
