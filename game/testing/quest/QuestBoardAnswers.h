#pragma once

#include "testing/login/world/GameAnswers.h"

#include "protocol/battle_quest.h"

namespace testkit {

class LocalLoginWorld;

// The quest board of the local world: the keeper's greeting ends with the board opened, and the
// board's master data (a scenario and a hunter chapter with a quest each, no history; the scenario's
// quest promises poro and an item for every clear) and their issues answer the client's request for
// them. The quest's accept is granted and the quest starts at once in a room
// of the world's choosing: its Init state and a warp into the field for it, where the quest's battle awaits
// the client's ready notice.
class QuestBoardAnswers : public GameAnswers {
public:
    static constexpr int kBoard = 1;
    static constexpr int kChapter = 10;
    static constexpr int kQuest = 1001;
    static constexpr int kIssueLow = 55;
    // The started quest's uid.
    static constexpr int kQuestUidLow = 77;
    static constexpr const char* kChapterName = "Chapter 1: The Old Road";
    static constexpr const char* kQuestName = "Wolves at the Gate";
    // The hunter chapter beside it, shown under the chapter list's hunter tab.
    static constexpr int kHunterChapter = 20;
    static constexpr int kHunterQuest = 2001;
    static constexpr int kHunterIssueLow = 56;
    static constexpr const char* kHunterChapterName = "Hunt 1: The Ridge Boar";
    static constexpr const char* kHunterQuestName = "Boar on the Ridge";

    // The reward kinds the world numbers: poro, counted, and an item of the equipment box.
    static constexpr int kPoroReward = 1;
    static constexpr int kItemReward = 4;

    // What the scenario's quest promises: this much poro and one item, as its icon describes it.
    struct Reward {
        int poro;
        int itemID;
        int iconID;
        int category;
        int rarity;
    };

    QuestBoardAnswers(LocalLoginWorld& world, const Reward& reward) : m_world(world), m_reward(reward) {}

    // The scenario's quest as the master data describes it.
    static GmClProto::t_QuestSrcData scenarioQuest(const Reward& reward);

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    void sendMasterData(ScriptedPeer& peer) const;
    void accept(ScriptedPeer& peer);

    LocalLoginWorld& m_world;
    Reward m_reward;
};

} // namespace testkit
