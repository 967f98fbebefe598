#pragma once

#include "game/testing/battle/OneBattleMessages.h"
#include "testing/login/CharacterLook.h"
#include "testing/login/world/GameAnswers.h"

#include "protocol/battle_quest.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace testkit {

class LocalLoginWorld;

// The battle of the local world's quest, two bouts against one foe each: the client's first ready
// notice after a quest's accept starts it in the quest's field (the battle, its first bout with the
// player and a foe, the player's sword with its exclusive and command skills and a herb flask with a
// healing command skill, the escape skill, the clock) and warps the client into it. Each loaded bout
// brings its characters in. In the first bout the player's first skill on the foe is granted and
// fells it, and the bout is won with its drop of experience, poro and herbs; once the client has
// played that out, its result shown, the drop's experience and poro are paid into the player's record
// and the second bout comes, the player wounded and the sword with its command skill only. There the
// herb flask heals the player and counts one use off, and the sword's command skill fells the second
// foe; once that bout is played out it is paid as the first, and the battle's result comes, the warp
// back to the field, the quest's own reward paid and the quest's result naming it. The client's move on
// from the result brings the quest's return and end and the warp back out of the quest's field.
class QuestBattleAnswers : public GameAnswers {
public:
    // The player's sword as the package pictures it.
    struct Sword {
        int icon;
        int category;
        int rarity;
    };

    // The battle's figures: the player's look, the player's and the enemy's motion objects as the
    // package's motion table numbers them, and who the player is (the foes are goblins).
    struct Figures {
        CharacterLook playerLook;
        unsigned playerMotionObject;
        unsigned enemyMotionObject;
        onebattle::Who player;
    };

    // The herb flask the player carries, and the picture the package holds for it.
    static constexpr std::uint64_t kHerbFlask = 0x100000002ull;
    static constexpr int kHerbFlaskIcon = 101;
    // The second bout and its foe.
    static constexpr std::uint64_t kSecondBout = 43;
    static constexpr std::uint64_t kSecondFoe = 0x600000003ull;

    // What the battle pays into the player's record, which the world keeps: a won bout's experience
    // and poro, and the quest's own reward once the quest is cleared, which gives the records of what
    // it paid as the quest's result lists them.
    struct Payments {
        std::function<void(ScriptedPeer& peer, std::uint32_t exp, std::uint32_t poro)> boutWon;
        std::function<GmClProto::t_QuestReward(ScriptedPeer& peer)> questCleared;
    };

    // `player` is the own character's uid, `questUidLow` the low word of the quest's uid.
    QuestBattleAnswers(LocalLoginWorld& world, std::uint64_t player, int questUidLow, const Sword& sword,
                       const Figures& figures, Payments payments)
        : m_world(world), m_player(player), m_questUidLow(questUidLow), m_sword(sword), m_figures(figures),
          m_payments(std::move(payments))
    {
    }

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

    // The sword's command skill, castable from `castable` on, and the herb flask's healing with its uses
    // left, as the battle lists them.
    static GmClProto::t_BattleSkillDetailInfo commandSkill(std::uint64_t castable);
    static GmClProto::t_BattleSkillDetailInfo healingSkill(int remaining);

    // The player's shape in the battle's announcement: the look, with every site a shown look reads
    // holding no item.
    static GmClProto::t_CharShape shapeOf(const CharacterLook& look);

private:
    void startBattle(ScriptedPeer& peer);
    void startSecondBout(ScriptedPeer& peer);
    void sendItems(ScriptedPeer& peer);
    void enterCharacters(ScriptedPeer& peer);
    void describeSkill(ScriptedPeer& peer, const PeerUnit& unit);
    void answerSkill(ScriptedPeer& peer, const PeerUnit& unit);
    void heal(ScriptedPeer& peer);
    void winBout(ScriptedPeer& peer);
    void endBattle(ScriptedPeer& peer);
    void endQuest(ScriptedPeer& peer);
    // The bout being fought and its foe.
    std::uint64_t boutUid() const;
    std::uint64_t foe() const;
    // The bout's clock now, counted from its start.
    std::uint64_t boutClock() const;

    LocalLoginWorld& m_world;
    const std::uint64_t m_player;
    const int m_questUidLow;
    const Sword m_sword;
    const Figures m_figures;
    const Payments m_payments;
    // Network thread only: a quest accepted and waiting for its ready notice; the bout being fought
    // (0 before the battle, then 1 and 2) and whether it is won; the herb flask's uses left and the
    // player's hit points, as the world last told them; the quest's result shown and waiting for the
    // client to move on.
    bool m_isQuestAccepted = false;
    bool m_isQuestInResult = false;
    int m_bout = 0;
    bool m_isBoutWon = false;
    int m_herbUses = 0;
    int m_playerHp = 0;
    // When the bout's clock started, in milliseconds of the real clock.
    std::uint64_t m_boutStart = 0;
};

} // namespace testkit
