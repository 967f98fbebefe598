#pragma once

#include "testing/login/world/GameAnswers.h"

namespace testkit {

class LocalLoginWorld;

// The quest board of the local world: the keeper's greeting ends with the board opened, and the
// board's master data (a scenario and a hunter chapter with a quest each, no history) and their issues
// answer the client's request for them. The quest's accept is granted and the quest starts at once in a room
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

    explicit QuestBoardAnswers(LocalLoginWorld& world) : m_world(world) {}

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    static void sendMasterData(ScriptedPeer& peer);
    void accept(ScriptedPeer& peer);

    LocalLoginWorld& m_world;
};

} // namespace testkit
