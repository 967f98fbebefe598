/*
 * Follows a quest from the board to the accept request at the server. SetUp fills the managers
 * with four quests that differ in price, enchants, mercenary choice and acceptability; a test
 * opens the board, taps a row and then buttons of the accept or room window. What goes out is
 * compared byte by byte through a logged-in test game, and answers are handed directly to the
 * quest manager. Requests need login first, and waiting for the server comes before reading what
 * it got. The last class compares the drawn board with a stored picture.
 */
#include "../QuestEnchantFixture.h"
#include "QuestChapterLayout.h"

#include "field_window/mercenary/MercenarySelect.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"
#include "hud/port/FeatureWindowsPort.h"
#include "network/NetworkManager.h"
#include "network/field/QuestFieldInfo.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "network/quest/QuestAcceptConditionCheckResponse.h"
#include "network/quest/QuestAcceptResponse.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "quest_gui/board/QuestAcceptEnchantIcon.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/board/QuestChapter.h"
#include "quest_gui/board/QuestEnchantBonus.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "quest_gui/roomselect/QuestRoomSelectRecord.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "testing/files/SourcePath.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

using jqv::QuestAccept;
using jqv::QuestBoard;
using jqv::QuestRoomSelect;
using testkit::GameProcedureWriter;

// The one chapter of the board. It must match the chapter of the quests from the fixture, or the
// board would have nothing to list.
constexpr int kChapter = 1;
// The procedure number that starts each expected accept request, in the plain, the room and the
// community form.
constexpr std::uint32_t kAcceptRequest = 0x1d2b029c;

// The front HUD's way to the board, as the start-up wires it.
class BoardWindows : public jqv::FeatureWindowsPort {
public:
    // Answers for the board alone, by looking for its window. Any other feature counts as not
    // stacked.
    bool isStacked(jqv::FeatureWindow window) const override
    {
        return window == jqv::FeatureWindow::QuestBoard &&
               jqv::gui::WindowManager::searchWindow<QuestBoard>();
    }
    // Needs an open board, because the result of the search is used at once. isStacked tells
    // whether there is one.
    void closeQuestBoardUI() override { jqv::gui::WindowManager::searchWindow<QuestBoard>()->closeUI(); }
};

// The default list of boardLayout, with a size but no place. The picture test passes
// kPlacedScroller instead, since there the position matters.
constexpr const char* kScroller = "{ guiType = gui.kGUI_Scroller, name = \"scrollerList\", "
                                  "isEnabledContentSize = true, contentSize = {602, 800} }";

// The list as the game's board places it: hung from the board's top edge under the title, centred across.
constexpr const char* kPlacedScroller =
    "{ guiType = gui.kGUI_Scroller, name = \"scrollerList\", isEnabledContentSize = true, "
    "contentSize = {602, 800}, anchor = {0, 1}, anchorStyles = { anchor = {gui.kTop, gui.kLeft}, top = 200, "
    "left = 59 } }";

// The board's layout, with the parts under it drawn first, the root's further properties in `more`
// and the list in `scroller`.
std::string boardLayout(std::vector<std::string> under = {}, const std::string& more = "",
                        const std::string& scroller = kScroller)
{
    using namespace questgui;
    // The fixed parts are appended behind those already in the vector, so the caller's parts come
    // first and are drawn underneath. The vector is taken by value and the caller's own stays
    // unchanged.
    under.insert(under.end(),
                 {image("imageBG"),
                  group("groupTile", ", isEnabledContentSize = true, contentSize = {600, 80}"),
                  image("imageTitleNormal"), number("bmFontChapterNumber"), label("labelChapterName"),
                  image("imageTitleBannerBG"), image("imageTitleBanner"), button("btnReturn"), scroller});
    return layout(root(under, 720, 1104, more));
}

// The acceptance road from a board filled by scripted issue data to the accept bytes at the server.
class QuestBoardTest : public questgui::QuestEnchantFixture {
protected:
    // Quest 41 is free and skips the mercenary choice, 42 costs 300 and allows enchants, 43 does
    // not skip the choice, and 44 does not skip it and is not acceptable. The tests pick a quest
    // by these differences.
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(QuestBoard::kLayoutFile, boardLayout())
            .file(jqv::QuestChapter::kLayoutFile, questgui::chapterLayout())
            .file("gui/quest/board/bg/quest_bg_03.dds", questgui::dds(32, 32));
        // The room window's files join the same package, which must be complete before
        // startEnchants takes it over.
        addRoomSelectFiles(package);
        startEnchants(std::move(package));
        questgui::setEnchants({30, 50});
        GmClProto::t_QuestCategorySrcDataArray chapters;
        chapters.add(questtest::chapter(kChapter, 0));
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        auto plain = questgui::enchantQuest(41, 0);
        plain.skip_mercenary_select = true;
        auto money = questgui::enchantQuest(42, 0x3, 300);
        money.skip_mercenary_select = true;
        addQuests({plain, money, questgui::enchantQuest(43, 0), questgui::enchantQuest(44, 0)});
        addIssue(41, true);
        addIssue(42, true);
        addIssue(43, true);
        addIssue(44, false);
        // Paid points and 1000 gold cover the enchants and the price of quest 42, so the tests
        // meet the questions about them and not a shortage.
        points().paid = 1000;
        m_owner.money = 1000;
    }

    // Needed before a test that expects something at the server. Tests about the windows alone do
    // without it.
    void login() { m_game.login(); }

    // The procedures the server got after the login.
    std::vector<std::string> sent() const { return m_game.sentAfterLogin(); }

    // Waits until the server has received this many procedures since the login. Tests assert it
    // before they index into sent, because sending does not finish within the tap.
    bool serverGot(std::size_t count) { return m_game.awaitSentAfterLogin(count); }

    // Creates the board for kChapter and returns the window found after one step. It reads the
    // managers that SetUp filled, so a test that wants other issues must change them first or
    // refresh the board.
    std::shared_ptr<QuestBoard> openBoard()
    {
        jqv::gui::WindowManager::createWindow<QuestBoard>(
            nullptr, engine::Rect(0, 0, 720, 1104),
            jqv::cc_make_shared(jqv::QuestBoardOpenInfo::create(0, kChapter)));
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestBoard>();
    }

    // Calls the board's row handler directly and returns the accept window that is open
    // afterwards. The result is null if the row led elsewhere and no accept window was open
    // before.
    std::shared_ptr<QuestAccept> tapRow(QuestBoard& board, int questID)
    {
        board.onTouchQuestItem(questID);
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestAccept>();
    }

    static void tap(const QuestAccept& window, const char* name)
    {
        window.getLayoutRoot()->findChildComponentByName<jqv::gui::Button>(name)->notifyEventHandlers(
            jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The request for a quest accepted without a room. Its first value is the request kind, 1 here
    // and 2 for joining a community member. The quest stands in the third and the sixth place;
    // when a room is chosen, the fifth place holds the room and the sixth becomes 0. The tenth
    // value is the mask of chosen enchants, so icon 1 gives 0x2.
    static GameProcedureWriter acceptBytes(int questIssue, int enchants)
    {
        return GameProcedureWriter(kAcceptRequest)
            .i32(1)
            .i32(0)
            .i32(questIssue)
            .i32(0)
            .i32(0)
            .i32(questIssue)
            .i32(0)
            .i32(0)
            .u32(0)
            .i32(enchants)
            .i32(0)
            .u32(0)
            .u32(0)
            .text("OID")
            .u32(2)
            .text("AT");
    }

    // Plays the server's answer by giving it to the quest manager, without the network. In these
    // tests a result bit of 0 is a refusal and 2 a pass, and the kind must match the request for
    // the board to deal with it.
    static void answerAccept(int kind, int resultBit, const std::vector<std::string>& texts)
    {
        jqv::QuestAcceptResponse* pAnswer = jqv::QuestAcceptResponse::create();
        pAnswer->request_kind = kind;
        pAnswer->result_bit = resultBit;
        pAnswer->result_message = questtest::strings(texts);
        jqv::QuestManager::getInstance().recvQuestAccept_Response(pAnswer);
    }

    // Answers the room window with one room per entry, where the entry is the number of players
    // inside. Rooms are numbered from 9000 on and channels from 1, so {2, 0} gives room 9000 with
    // two players and room 9001 with none, both with a limit of 20.
    static void answerField(const std::vector<int>& counts)
    {
        jqv::QuestFieldInfo* pInfo = jqv::QuestFieldInfo::create();
        pInfo->comfortCount = 10;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            GmClProto::MapChannelInfo channel;
            channel.fieldUID.low = static_cast<std::uint32_t>(9000 + i);
            channel.enterCount = counts[i];
            channel.enterLimit = 20;
            channel.chNumber = static_cast<int>(i + 1);
            pInfo->channelInfoArray.add(channel);
        }
        jqv::QuestManager::getInstance().recvQuestFieldInfo_Response(pInfo);
    }

    // Taps a listed room by its position. An index beyond the records throws in at and fails the
    // test there.
    static void tapRoom(const QuestRoomSelect& window, std::size_t index)
    {
        window.getRecords().at(index)->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                                                        nullptr);
    }

    // Built on the harness of the base fixture, which exists by the time this member is
    // initialised.
    testkit::LoggedInGame m_game{harness()};
};

TEST_F(QuestBoardTest, TheBoardListsTheChaptersIssuedQuests)
{
    const auto pBoard = openBoard();
    ASSERT_NE(pBoard, nullptr);
    // Quest 44 is listed as well although its issue is not acceptable, so the count is four and
    // not three.
    EXPECT_EQ(pBoard->getRowData()->data.size(), 4U);
    EXPECT_TRUE(pBoard->getRowData()->data[0]->touchEnabled);
}

TEST_F(QuestBoardTest, ARowOpensTheAcceptWindowOnlyWhenTheQuestSkipsTheMercenaryOrIsNotAcceptable)
{
    const auto pBoard = openBoard();
    EXPECT_NE(tapRow(*pBoard, 41), nullptr);
    // Without this the accept window of quest 41 would still be found, and the null check for
    // quest 43 below would fail.
    jqv::gui::WindowManager::terminateAllWindowSync();
    const auto pAgain = openBoard();
    pAgain->onTouchQuestItem(43);
    harness().step();
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestAccept>(), nullptr);
    // Neither 43 nor 44 skips the mercenary choice. For 44 the accept window opens nevertheless,
    // because the quest is not acceptable.
    pAgain->onTouchQuestItem(44);
    harness().step();
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestAccept>(), nullptr);
}

TEST_F(QuestBoardTest, GoWithoutMoneyOrEnchantsSendsTheAcceptAtOnceAndARefusalReEnablesTheButtons)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 41);
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(sent().at(0), acceptBytes(41, 0).bytes());
    // The window stays busy from the sending of the request until an answer or the time limit.
    EXPECT_TRUE(pAccept->isBusy());

    answerAccept(1, 0, {"Not now", "Try later"});
    EXPECT_FALSE(pAccept->isBusy());
    EXPECT_EQ(popUpText(), "Not now\nTry later\n");
    // The refusal ends the busy state, but the buttons stay off while its message is open. Closing
    // the message turns them on again. The message has one line per text, each ended by a line
    // break.
    EXPECT_FALSE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnGo")->isEnabled());
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_TRUE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnGo")->isEnabled());
}

TEST_F(QuestBoardTest, AnAnswerOfAnotherKindIsLeftToTheAcceptWindow)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 41);
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    // The request had kind 1 and this answer has kind 2. The accept window takes it, and the
    // single pop-up shows that the board did not report it a second time.
    answerAccept(2, 0, {"Joined elsewhere"});
    EXPECT_FALSE(pAccept->isBusy());
    ASSERT_EQ(popUps().size(), 1U);
    EXPECT_EQ(popUpText(), "Joined elsewhere\n");
}

TEST_F(QuestBoardTest, APassedAnswerOnlyClearsTheBusyFlag)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 41);
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    // A pass carries a text here to show that it is not displayed. The busy flag is cleared all
    // the same.
    answerAccept(1, 2, {"ignored"});
    EXPECT_FALSE(pAccept->isBusy());
    EXPECT_TRUE(popUps().empty());
}

TEST_F(QuestBoardTest, MoneyAndEnchantsAreConfirmedBeforeTheAcceptIsSent)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 42);
    // The second icon is chosen by setting the toggle and then notifying its handlers, so that the
    // window learns of the choice. It becomes 0x2 in the expected request.
    jqv::gui::ToggleButton* pToggle = pAccept->getEnchantBonus()->getIcons()[1]->getToggle();
    pToggle->setSelected(true);
    pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    tap(*pAccept, "btnGo");
    // The price is asked first and the enchants after it. Yes to the price opens the enchant
    // confirmation and sends nothing yet.
    EXPECT_EQ(popUpText(), "Pay 300 gold?");
    ASSERT_TRUE(answerPopUp("BtnYes"));
    harness().step();
    const auto pConfirm = jqv::gui::WindowManager::searchWindow<jqv::QuestAcceptEnchantConfirm>();
    ASSERT_NE(pConfirm, nullptr);
    // Checked between the two questions: a request sent this early would have skipped the consent
    // to the enchants.
    EXPECT_TRUE(sent().empty());
    pConfirm->getYesButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(sent().at(0), acceptBytes(42, 0x2).bytes());
}

TEST_F(QuestBoardTest, ANotAcceptableQuestAsksTheServerWhyAndResultTwoClosesTheWindow)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 44);
    // For a quest that is not acceptable, go sends a question about the conditions. The window is
    // busy meanwhile and its buttons are off, as btnNo shows.
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    EXPECT_TRUE(pAccept->isBusy());
    EXPECT_FALSE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnNo")->isEnabled());

    jqv::QuestAcceptConditionCheckResponse* pAnswer = jqv::QuestAcceptConditionCheckResponse::create();
    // Result 0 means that conditions are unmet. The texts are shown line by line, and the buttons
    // come back once the message is closed.
    pAnswer->result = 0;
    const auto texts = questtest::strings({"Level too low", "Bring a key"});
    pAnswer->result_message.assign(texts.get().begin(), texts.get().end());
    jqv::QuestManager::getInstance().recvQuestAcceptConditionCheck_Response(pAnswer);
    EXPECT_FALSE(pAccept->isBusy());
    EXPECT_EQ(popUpText(), "Level too low\nBring a key\n");
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_TRUE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnNo")->isEnabled());

    // The room button takes the same detour through the server. This time result 2 closes the
    // window, and the thirty steps let it disappear before the check.
    tap(*pAccept, "btnRoom");
    ASSERT_TRUE(serverGot(2));
    jqv::QuestAcceptConditionCheckResponse* pPassed = jqv::QuestAcceptConditionCheckResponse::create();
    pPassed->result = 2;
    jqv::QuestManager::getInstance().recvQuestAcceptConditionCheck_Response(pPassed);
    harness().step(30);
    EXPECT_FALSE(pAccept->getLayoutRoot()->isVisible());
}

TEST_F(QuestBoardTest, ALostAnswerFreesTheAcceptWindowAfterFifteenSeconds)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 41);
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    // At 60 steps a second this is 14 seconds, when the window must still wait. The 61 steps after
    // it bring the total to 901, one step beyond the 900 of fifteen seconds.
    harness().step(60 * 14);
    EXPECT_TRUE(pAccept->isBusy());
    harness().step(61);
    EXPECT_FALSE(pAccept->isBusy());
    EXPECT_TRUE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnGo")->isEnabled());
}

TEST_F(QuestBoardTest, AListRefreshWithoutTheChaptersQuestsClosesTheBoard)
{
    // The board closes itself through this port, so it must be in place for the whole test. The
    // scope ends after the board has gone.
    testkit::ScopedPort<jqv::FeatureWindowsPort> windows{std::make_unique<BoardWindows>()};
    const auto pBoard = openBoard();
    // Emptying the issue manager leaves the chapter without issued quests. The refresh called next
    // then finds nothing to list and must close the board.
    jqv::QuestIssueManager::getInstance().terminate();
    pBoard->eventUpdateViewList(nullptr);
    harness().step(2);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestBoard>(), nullptr);
}

TEST_F(QuestBoardTest, TheRoomRoadSendsTheAcceptInTheChosenRoomAndWaitsUntilARefusalIsClosed)
{
    login();
    const auto pBoard = openBoard();
    const auto pAccept = tapRow(*pBoard, 41);
    tap(*pAccept, "btnRoom");
    harness().step();
    const auto pRoom = jqv::gui::WindowManager::searchWindow<QuestRoomSelect>();
    ASSERT_NE(pRoom, nullptr);
    // The room window sends a first procedure on opening, so the accept is the second one and is
    // read at index 1.
    ASSERT_TRUE(serverGot(1));
    // Gives the room window its list. Without it there would be no record to tap.
    answerField({2, 0});
    ASSERT_EQ(pRoom->getRecords().size(), 2U);

    // The second room has number 9001. In the expected bytes it takes the fifth place, and the
    // quest's second place holds 0.
    tapRoom(*pRoom, 1);
    ASSERT_TRUE(serverGot(2));
    EXPECT_EQ(sent().at(1), GameProcedureWriter(kAcceptRequest)
                                .i32(1)
                                .i32(0)
                                .i32(41)
                                .i32(0)
                                .i32(9001)
                                .i32(0)
                                .i32(0)
                                .i32(0)
                                .u32(0)
                                .i32(0)
                                .i32(0)
                                .u32(0)
                                .u32(0)
                                .text("OID")
                                .u32(2)
                                .text("AT")
                                .bytes());
    EXPECT_TRUE(pRoom->isRequesting());
    // A tap on another room while the first choice waits must change nothing, so 9001 remains
    // selected and not 9000.
    tapRoom(*pRoom, 0);
    EXPECT_EQ(pRoom->getSelectedFieldUID(), 9001U);

    // The choice stays pending while the refusal's message is open. Once the message is closed,
    // the window accepts a new choice.
    answerAccept(1, 0, {"Room is full"});
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_FALSE(pRoom->isRequesting());
}

TEST_F(QuestBoardTest,
       AServerAskedRoomIsAnsweredWithTheFieldSelectAndALostWarpFreesTheWindowAfterFifteenSeconds)
{
    login();
    // The window is opened directly in its field form, with no board or accept window behind it.
    // The choice is therefore answered by another procedure than the accept.
    jqv::gui::WindowManager::createWindow<QuestRoomSelect>(
        nullptr, QuestRoomSelect::kRoomSelectType_Field, engine::Rect(0, 0, 720, 1104), 3001, 0U, 0U, 0,
        std::uint64_t{0}, jqv::MercenaryListBody(), QuestRoomSelect::Characters());
    harness().step();
    const auto pRoom = jqv::gui::WindowManager::searchWindow<QuestRoomSelect>();
    ASSERT_NE(pRoom, nullptr);
    answerField({0});
    tapRoom(*pRoom, 0);
    ASSERT_TRUE(serverGot(2));
    // The answer carries the chosen room, 9000, and no quest.
    EXPECT_EQ(sent().at(1), GameProcedureWriter(0x288cad6c).i32(0).i32(9000).bytes());
    EXPECT_TRUE(pRoom->isRequesting());

    // The return button is ignored while the choice waits.
    pRoom->getLayoutRoot()
        ->findChildComponentByName<jqv::gui::Button>("btnReturn")
        ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The same two spans as for a lost accept answer: 840 steps during which the window waits,
    // then 61 more to pass fifteen seconds. The window still being there after the first span
    // shows that the return tap had no effect.
    harness().step(60 * 14);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestRoomSelect>(), nullptr);
    EXPECT_TRUE(pRoom->isRequesting());
    harness().step(61);
    EXPECT_FALSE(pRoom->isRequesting());
}

TEST_F(QuestBoardTest, JoiningACommunityMembersQuestSendsRequestKindTwoWithTheMember)
{
    login();
    // The window is opened without a board and without callbacks. The member 321 and the relation
    // 1 appear in the eighth and ninth places of the expected request, and the first place holds
    // kind 2.
    QuestAccept::createOrOpen(std::make_shared<QuestAccept::CreateParam>(
        engine::Rect(0, 0, 720, 1104), 41, QuestAccept::kViewMode_Community, GmClProto::t_CUID(0, 321),
        GmClProto::e_CommunityRelationKind(1), nullptr, nullptr, jqv::MercenaryListBody()));
    harness().step();
    const auto pAccept = jqv::gui::WindowManager::searchWindow<QuestAccept>();
    ASSERT_NE(pAccept, nullptr);
    tap(*pAccept, "btnGo");
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(sent().at(0), GameProcedureWriter(kAcceptRequest)
                                .i32(2)
                                .i32(0)
                                .i32(41)
                                .i32(0)
                                .i32(0)
                                .i32(41)
                                .i32(0)
                                .i32(321)
                                .u32(1)
                                .i32(0)
                                .i32(0)
                                .u32(0)
                                .u32(0)
                                .text("OID")
                                .u32(2)
                                .text("AT")
                                .bytes());
    // Without a board the window answers its own refusal, so it never stays busy.
    answerAccept(2, 0, {"Full"});
    EXPECT_FALSE(pAccept->isBusy());
    // The buttons return once the message is closed, so the user can leave the window.
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_TRUE(pAccept->getLayoutRoot()->findChildComponentByName<jqv::gui::Button>("btnNo")->isEnabled());
}

// The board over solid pictures on the software device, checked against its committed picture
// (VARDEL_UPDATE_GOLDEN=1 rewrites it).
TEST_F(QuestBoardTest, TheBoardSitsOnTheBackgroundOfTheOpenChapterWindow)
{
    const std::shared_ptr<QuestBoard> pAlone = openBoard();
    ASSERT_NE(nullptr, pAlone);
    // The board is opened alone first, to learn which background its layout gives it. It has to
    // close again before the chapter window opens, as the board under test must be opened on top
    // of that window.
    const std::string layoutBackground =
        pAlone->getLayoutRoot()->findChildComponentByName<jqv::gui::Image>("imageBG")->getResourcePath();
    jqv::gui::WindowManager::closeWindow(pAlone);
    harness().step(30);

    jqv::gui::WindowManager::createWindow<jqv::QuestChapter>(
        nullptr, engine::Rect(0, 0, 720, 1104),
        jqv::cc_make_shared(jqv::QuestChapterOpenInfo::create({3}, false)));
    harness().step(30);
    const auto pChapter = jqv::gui::WindowManager::searchWindow<jqv::QuestChapter>();
    ASSERT_NE(nullptr, pChapter);
    // Chapter window 3 is expected to use the picture that SetUp packed. This is asserted first,
    // because the comparison at the end takes this path as its measure.
    ASSERT_EQ("gui/quest/board/bg/quest_bg_03.dds", pChapter->getBGPath());
    const auto pBoard = openBoard();

    ASSERT_NE(nullptr, pBoard);
    // If the layout's own background were the same picture, the equality below would hold even for
    // a board that ignored the chapter window.
    EXPECT_NE(layoutBackground, pChapter->getBGPath());
    EXPECT_EQ(
        pChapter->getBGPath(),
        pBoard->getLayoutRoot()->findChildComponentByName<jqv::gui::Image>("imageBG")->getResourcePath());
}

// Runs the same board on the software device, with layouts that fix the position of the parts and
// with solid pictures behind the board and its rows.
class QuestBoardGoldenTest : public QuestBoardTest {
protected:
    static constexpr const char* kBoardPicture = "gui/quest/test/board.png";
    static constexpr const char* kRowPicture = "gui/quest/test/row.png";
    // The root laid out from its window's or row's lower-left corner, as the game's layouts place it.
    static constexpr const char* kOnScreen = ", position = {0, 0}, anchor = {0, 0}";

    QuestBoardGoldenTest()
    {
        // Done in the constructor because gtest runs it before SetUp. The pixel device and the
        // replaced files must be known when SetUp starts the game.
        m_pPixels = &harness().usePixels();
        m_replacedFiles = {
            {QuestBoard::kLayoutFile,
             boardLayout({questgui::backdrop(kBoardPicture, 720, 1104)}, kOnScreen, kPlacedScroller)},
            {"gui/quest/board/guiQuestBoardListItem.lua",
             questgui::boardRowLayout({questgui::backdrop(kRowPicture, 602, 108)}, kOnScreen)},
            {kBoardPicture, png(8, 8, engine::Color4B(30, 50, 90, 255))},
            {kRowPicture, png(8, 8, engine::Color4B(200, 170, 110, 255))},
        };
    }

    // Points to the device of the harness and is not owned here.
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
};

TEST_F(QuestBoardGoldenTest, TheBoardWithFourIssuedQuestsMatchesItsPicture)
{
    const auto pBoard = openBoard();
    ASSERT_NE(pBoard, nullptr);
    // The extra steps let the list settle before the picture is taken.
    harness().step(3);
    // Asserted before the comparison, so that a wrong number of rows is reported as such and not
    // as a difference between pictures.
    ASSERT_EQ(pBoard->getRowData()->data.size(), 4U);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/quest_board_rows.png")));
}

} // namespace
