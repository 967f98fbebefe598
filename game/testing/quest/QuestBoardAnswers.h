#pragma once

#include "testing/login/world/GameAnswers.h"

namespace testkit {

// The quest board of the local world: the keeper's greeting ends with the board opened, and the
// board's master data (one scenario chapter with one quest, no history) and its issue answer the
// client's request for them.
class QuestBoardAnswers : public GameAnswers {
public:
    static constexpr int kBoard = 1;
    static constexpr int kChapter = 10;
    static constexpr int kQuest = 1001;
    static constexpr int kIssueLow = 55;
    static constexpr const char* kChapterName = "Chapter 1: The Old Road";
    static constexpr const char* kQuestName = "Wolves at the Gate";

    void answer(ScriptedPeer& peer, const PeerUnit& unit) override;

private:
    static void sendMasterData(ScriptedPeer& peer);
};

} // namespace testkit
