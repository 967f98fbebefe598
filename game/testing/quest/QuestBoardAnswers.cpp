/*
 * Plays the server's side of a quest board for a scripted client: an arriving unit is read for its
 * procedure id, and the ids it knows are answered with procedures encoded here. The client is led
 * from the keeper's dialogue to an opened board, then to the board's lists, then to an accepted
 * quest that the world starts. That order comes from the client's requests, as no step is
 * remembered here between calls. The small builders make records that refer to each other by id,
 * so a quest's id must agree in its chapter, its own record and its issue.
 */
#include "game/testing/quest/QuestBoardAnswers.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"

#include "protocol/battle_quest.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include <cstdint>
#include <string>

namespace testkit {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The keeper's dialogue answered.
constexpr std::uint32_t kDialogueAnswer = 0xfc68dee3;
// The parts of a list the server sends: the first, with records, and the last.
constexpr int kWholeList = 7;
// Long after any run: the issue never expires.
constexpr int kNeverExpires = 2000000000;
// The accept of the player's own quest, and its result: accepted, no message to show.
constexpr int kOwnAccept = 1;
constexpr int kAccepted = 2;
// The chapters' kinds, as the chapter list's tabs show them.
constexpr int kScenarioKind = 0;
constexpr int kHunterKind = 1;

// The arguments go to the encoder as typed and in the order given. Nothing here checks them
// against the id, so a wrong order or type still compiles.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    // The length is the used size, not the storage's, and giving it keeps zero bytes, at which a
    // plain C string would end.
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

tavol::string text(const std::string& value)
{
    return tavol::string(value.begin(), value.end());
}

// A chapter of the board holding one quest.
GmClProto::t_QuestCategorySrcData chapterOf(int id, const char* pName, int kind, int quest)
{
    GmClProto::t_QuestCategorySrcData chapter;
    chapter.id = id;
    chapter.name = text(pName);
    chapter.kind = kind;
    // First and last quest are the same, which makes the range a single quest: 1001 to 1001 for
    // the scenario chapter.
    chapter.begin_quest_id = quest;
    chapter.end_quest_id = quest;
    chapter.target_board = QuestBoardAnswers::kBoard;
    chapter.scenario_index = 1;
    return chapter;
}

// A quest of the lowest difficulty that goes straight to its field.
GmClProto::t_QuestSrcData questOf(int id, const char* pName, int chapter)
{
    GmClProto::t_QuestSrcData quest;
    quest.id = id;
    quest.name = text(pName);
    // Must be the id of a chapter sent beside the quest: 1001 names chapter 10, and 2001 names
    // chapter 20.
    quest.category_id = chapter;
    quest.difficulty = 1;
    quest.skip_mercenary_select = true;
    quest.disable_room_select = true;
    return quest;
}

// The quest's issue, acceptable once and never expiring.
GmClProto::t_AcceptableQuest issueOf(int issueLow, int quest)
{
    GmClProto::t_AcceptableQuest acceptable;
    // The first number is 0 here and in accept, so the low one alone tells the issues apart: 55
    // for the scenario's, 56 for the hunter's.
    acceptable.issued_uid = GmClProto::t_QuestIssueUID(0, issueLow);
    acceptable.quest_id = quest;
    acceptable.expite_time = kNeverExpires;
    acceptable.is_acceptable = true;
    acceptable.remain_clearable_count = 1;
    return acceptable;
}

// The reward table of one entry that pays for every clear: the poro, then the item.
GmClProto::t_QuestRewardSrcData rewardsOf(const QuestBoardAnswers::Reward& reward)
{
    GmClProto::t_QuestRewardSrcBase poro;
    poro.kind = QuestBoardAnswers::kPoroReward;
    // The amount of poro travels in param, and its item_info stays as constructed. For the item it
    // is item_info that carries the details.
    poro.param = reward.poro;
    GmClProto::t_QuestRewardSrcBase item;
    item.kind = QuestBoardAnswers::kItemReward;
    item.param = 1;
    item.item_info.iItemID = reward.itemID;
    item.item_info.iCount = 1;
    item.item_info.iRarity = reward.rarity;
    item.item_info.iconID = reward.iconID;
    item.item_info.iCategory = reward.category;
    GmClProto::t_QuestRewardSrc everyClear;
    everyClear.rewards.add(poro);
    everyClear.rewards.add(item);
    GmClProto::t_QuestRewardSrcData table;
    table.rewards.add(everyClear);
    return table;
}

} // namespace

// A unit whose id matches none of the three gets no reply. Only the id is read, so a request's
// arguments change nothing in the answer.
void QuestBoardAnswers::answer(ScriptedPeer& peer, const PeerUnit& unit)
{
    const std::uint32_t id = GameProcedureReader(unit.payload).procedureId();
    if (id == kDialogueAnswer) {
        GmClProto::t_QuestBoardNumArray boards;
        boards.add(kBoard);
        peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_BOARD_OPEN, boards, false));
    } else if (id == Ids::FUNCTION_ID_C_GMCL_QUEST_SRC_SET) {
        sendMasterData(peer);
    } else if (id == Ids::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ) {
        accept(peer);
    }
}

void QuestBoardAnswers::accept(ScriptedPeer& peer)
{
    // The grant goes out before the world starts the quest, so the client hears of it ahead of
    // what the start brings. The issue is 55 and the quest 1001, whichever issue the request
    // named.
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ_Response, kOwnAccept,
                                     GmClProto::t_QuestIssueUID(0, kIssueLow), kAccepted,
                                     GmClProto::t_QuestStringArray()));
    m_world.startQuest(peer, kQuestUidLow, kQuest);
}

// Adds the texts and rewards that the hunter's quest goes without. It needs no board object, and
// an equal reward gives the same description that sendMasterData sends.
GmClProto::t_QuestSrcData QuestBoardAnswers::scenarioQuest(const Reward& reward)
{
    GmClProto::t_QuestSrcData quest = questOf(kQuest, kQuestName, kChapter);
    quest.purpose = text("Drive the wolves from the gate.");
    quest.achieve_condition.add(GmClProto::t_QuestString(text("Defeat the wolf pack.")));
    quest.failure_condition.add(GmClProto::t_QuestString(text("Every hunter falls.")));
    quest.detail_str = text("Wolves fear a raised shield.");
    quest.rewards = rewardsOf(reward);
    return quest;
}

void QuestBoardAnswers::sendMasterData(ScriptedPeer& peer) const
{
    // Chapters go first, then the quests that name them, and the issues that name the quests go
    // last, so a list refers only to ids already sent.
    GmClProto::t_QuestCategorySrcDataArray chapters;
    chapters.add(chapterOf(kChapter, kChapterName, kScenarioKind, kQuest));
    chapters.add(chapterOf(kHunterChapter, kHunterChapterName, kHunterKind, kHunterQuest));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_CATEGORY_SRC_DATA, kWholeList, chapters));

    GmClProto::t_QuestSrcDataArray quests;
    quests.add(scenarioQuest(m_reward));
    quests.add(questOf(kHunterQuest, kHunterQuestName, kHunterChapter));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_SRC_DATA, kWholeList, quests));
    // The empty history is still sent as a whole list, which answers that there is none instead of
    // leaving the client without a list.
    peer.sendGameProcedure(
        procedure(Ids::FUNCTION_ID_S_GMCL_QUEST_HISTORY_DATA, kWholeList, GmClProto::t_QuestHistoryArray()));

    GmClProto::t_AcceptableQuestArray issues;
    issues.add(issueOf(kIssueLow, kQuest));
    issues.add(issueOf(kHunterIssueLow, kHunterQuest));
    peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_ACCEPTABLE_QUEST_LIST, kWholeList, issues));
}

} // namespace testkit
