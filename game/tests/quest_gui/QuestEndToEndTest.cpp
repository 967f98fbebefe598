// The end of a quest, from its intermission to its end, against the scripted game server: the
// server's own state procedures move the quest model, the HUD's presentation queue runs the real
// tasks, which open the real countdown, curtain and result windows, and every request the client
// sends is checked byte for byte. A second run starts at the board: the issue list from the server,
// the community's accepted quests from the local web server, the board's row, the accept window and
// the server's answer to it lead into the same end.
#include "../quest/QuestEventRecording.h"
#include "result/QuestResultFixture.h"

#include "hud/GestureEventLayer.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "hud/port/QuestTaskPort.h"
#include "hud/port/StoryPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/QuestPresentationTasks.h"
#include "hud/task/QuestStatePresenter.h"
#include "network/webapi/BaseUrlSource.h"
#include "quest/port/QuestStatePresenterPort.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestBoard.h"
#include "quest_gui/result/QuestEndScreens.h"
#include "quest_gui/result/QuestResultStamp.h"
#include "quest_gui/result/QuestResultSuccess.h"
#include "quest_gui/result/QuestResultTrophyOpen.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "gui/Button.h"
#include "gui/Window.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/http/HttpServer.h"

#include <gmock/gmock.h>

namespace {

using jqv::FieldEffectController;
using jqv::QuestEndWipeEffect;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The story's part of the quest's end: the curtain of the front effect layer.
class CurtainStory : public jqv::StoryPort {
public:
    void terminateQuestEndWipeEffect() override { QuestEndWipeEffect::terminate(); }
    void addQuestEndWipeEffect() override { QuestEndWipeEffect::addToFrontEffectLayer(); }
};

// Appends one reward record of thirteen 32-bit fields. The first four vary and the rest are fixed.
// It returns the writer so that calls can be chained.
GameProcedureWriter& rewardRecord(GameProcedureWriter& writer, int kind, int param, int itemID, int count)
{
    return writer.i32(kind)
        .i32(param)
        .i32(itemID)
        .i32(count)
        .i32(0)
        .i32(77)
        .i32(0)
        .i32(12)
        .i32(2)
        .u32(0)
        .i32(0)
        .i32(2)
        .i32(12);
}

// Runs the end of a quest with the real presenter, tasks and windows behind their ports. Tests
// feed it through serve(), which sends one server procedure and waits for the quest events it
// causes, and they check the client's replies through serverGotNext(). The events gather in
// m_events, whose order a test compares at the end.
class QuestEndToEndTest : public questgui::QuestResultFixture {
protected:
    void SetUp() override
    {
        QuestResultFixture::SetUp();
        FieldEffectController::initialize();
        // The controller must be initialized and set running before the first server procedure,
        // because the presentations of the quest's end are played through it.
        FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
        // The back layer is created first and the front layer second. The calls after the loop
        // rely on this: m_layers[0] is the back layer and m_layers[1] the front one.
        for (auto type :
             {jqv::HUDLayoutManager::kLayerType_BackEffect, jqv::HUDLayoutManager::kLayerType_FrontEffect}) {
            auto pLayer = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
            m_pRoot->addChildComponent(pLayer.get());
            m_layers.push_back(pLayer);
            (void)type;
        }
        jqv::LayoutLayerBackEffect::getInstance().render(m_layers[0]);
        jqv::LayoutLayerFrontEffect::getInstance().render(m_layers[1]);
        // Recording begins last, so events raised while the layers are set up do not enter
        // m_events.
        questtest::recordQuestEvents(this, m_events);
    }

    void TearDown() override
    {
        // Recording stops first, so nothing raised during the shutdown reaches m_events. The queue
        // is then cleared before the layers its tasks draw on are terminated, and the base fixture
        // goes last.
        questtest::stopRecordingQuestEvents(this);
        FieldEffectController::clear();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
        jqv::LayoutLayerBackEffect::getInstance().terminate();
        jqv::LayoutLayerFrontEffect::getInstance().terminate();
        FieldEffectController::terminate();
        QuestResultFixture::TearDown();
    }

    void serve(const GameProcedureWriter& procedure, int newEvents)
    {
        // The target is fixed before sending: with 4 events recorded and newEvents 2, the wait
        // ends at 6. With newEvents 0 it is met at once, so the caller has to wait for some other
        // sign that the procedure arrived.
        const std::size_t expected = m_events.size() + static_cast<std::size_t>(newEvents);
        m_game.peer().sendGameProcedure(procedure.bytes());
        // More events than expected also pass here; the exact sequence is checked at the end
        // through events(). A failed assertion returns from serve() alone, so tests wrap the whole
        // run in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(runUntil([&] { return m_events.size() >= expected; }));
    }

    // Compares whole procedures with next(state) and searches everything received so far, not just
    // the newest. That works because each state is asked for once in a run.
    bool serverGotNext(int state)
    {
        return runUntil([&] {
            const auto procedures = m_game.peer().receivedGameProcedures();
            return std::count(procedures.begin(), procedures.end(), next(state)) > 0;
        });
    }

    // The events in order, each run of the countdown's end shown once.
    std::vector<int> events() const
    {
        std::vector<int> collapsed;
        for (int event : m_events) {
            // How often event 30 comes in a row may differ between runs, so neighbours are folded:
            // 31, 30, 30, 30, 14 becomes 31, 30, 14. Repeats of other events stay, as they would
            // be real differences.
            if (event != 30 || collapsed.empty() || collapsed.back() != 30) {
                collapsed.push_back(event);
            }
        }
        return collapsed;
    }

    // The server starts the quest and takes it through its intermission, result, stamp, trophies,
    // return and end, with the windows answered as a player would.
    void playFromTheStartToTheEnd()
    {
        // The quest starts on the server, and goes straight to its intermission of 12 seconds.
        serve(GameProcedureWriter(0x80d74694)
                  .i32(0)
                  .i32(kActive)
                  .i32(questgui::kResultQuest)
                  .i32(0x01010001)
                  .i32(0x01010002)
                  .i32(0x01010003)
                  .u32(1)
                  .i32(9)
                  .i32(5)
                  .i32(10)
                  .i32(12)
                  .u32(0),
              0);
        // The serve above waits for no event, so the active quest is the sign that the start has
        // arrived.
        ASSERT_TRUE(runUntil([] { return jqv::QuestManager::getInstance().isActiveQuest(); }));
        serve(GameProcedureWriter(0x12c8c143)
                  .i32(0)
                  .i32(kActive)
                  .u32(now() + 30)
                  .i32(1)
                  .u32(1)
                  .text("3/3")
                  .u32(12),
              1);
        // The intermission also brings up the curtain, and its loading has to finish before the
        // run goes on.
        ASSERT_TRUE(runUntil([] {
            return QuestEndWipeEffect::isInitialize() && QuestEndWipeEffect::getInstance()->isLoaded();
        }));
        auto* pHud = dynamic_cast<jqv::QuestIntermissionHUD*>(
            jqv::LayoutLayerBackEffect::getInstance().getQuestIntermissionHUD());
        ASSERT_NE(nullptr, pHud);
        // Normally the wait is for the full 12. If the start may pass unseen, any count above 3
        // will do, since the three taps below then still leave at least 1 on display.
        ASSERT_TRUE(runUntil([&] {
            return pHud->getShownCount() == 12 || (!m_isCountSeenFromItsStart && pHud->getShownCount() > 3);
        }));
        // No frame runs between reading the count and the check after the taps, so the countdown
        // cannot move by itself. From 12, three taps give exactly 9.
        const auto shown = pHud->getShownCount();
        for (int tap = 0; tap < 3; ++tap) {
            jqv::GestureEventLayer::event[jqv::GestureEventLayer::kEventType_Tap].dispatch(
                jqv::GestureEventLayer::kEventAreaType_CountSkip);
        }
        EXPECT_EQ(shown - 3, pHud->getShownCount());
        // The client asks for the next state when the countdown has ended, and by then the curtain
        // has been told to go on as well.
        ASSERT_TRUE(serverGotNext(5));
        EXPECT_TRUE(QuestEndWipeEffect::getInstance()->isNextStateRequested());

        // The result: the curtain opens on the result window, which plays to Next.
        GameProcedureWriter result(0x61a28538);
        // The last number is the count of the reward records that follow, so it must match the two
        // rewardRecord calls. Those two also make up the grid checked below.
        result.i32(0).i32(kActive).u32(now() + 60).i32(1).u32(1).u32(2);
        rewardRecord(result, 2, 100, 0, 0);
        rewardRecord(result, 5, 1, 8001, 1);
        serve(result.text("Well done"), 2);
        std::shared_ptr<jqv::QuestResultSuccess> pResult;
        // The window appears some time after the procedure, so each poll searches again. Next
        // takes touches once the presentation has played, and a tap before that would come too
        // early.
        ASSERT_TRUE(runUntil([&] {
            pResult = WindowManager::searchWindow<jqv::QuestResultSuccess>();
            return pResult && pResult->getBtnNext()->isTouchEnabled();
        }));
        EXPECT_EQ(2u, pResult->getRewardGrid().size());
        tap(*pResult, "btnNext");
        ASSERT_TRUE(serverGotNext(6));
        // The history changes from its earlier value to 1, 1 before the stamp procedure is sent,
        // so it is in place when the stamp window opens.
        addHistory(questgui::kResultQuest, 1, 1);

        // The stamp: pressed on the card, then Next.
        GameProcedureWriter stamp(0x68fce928);
        stamp.i32(0).i32(kActive).u32(now() + 60).u32(1).u32(1);
        rewardRecord(stamp, 4, 1, 7001, 1);
        serve(stamp, 2);
        std::shared_ptr<jqv::QuestResultStamp> pStamp;
        // As with the result window, the tap waits until the window exists and its Next button
        // takes touches.
        ASSERT_TRUE(runUntil([&] {
            pStamp = WindowManager::searchWindow<jqv::QuestResultStamp>();
            return pStamp && pStamp->getBtnNext()->isTouchEnabled();
        }));
        tap(*pStamp, "btnNext");
        ASSERT_TRUE(serverGotNext(10));

        // The trophies: Open, then End.
        serve(GameProcedureWriter(0x446de822)
                  .i32(0)
                  .i32(kActive)
                  .u32(now() + 60)
                  .u32(1)
                  .i32(5)
                  .i32(8001)
                  .text("Old box")
                  .i32(12)
                  .u32(2)
                  .i32(1)
                  .i32(0)
                  .i32(0)
                  .u32(1)
                  .i32(9001)
                  .i32(1)
                  .i32(0)
                  .i32(88)
                  .i32(0)
                  .i32(40)
                  .i32(1),
              2);
        std::shared_ptr<jqv::QuestResultTrophyOpen> pTrophy;
        ASSERT_TRUE(runUntil([&] {
            pTrophy = WindowManager::searchWindow<jqv::QuestResultTrophyOpen>();
            return pTrophy && pTrophy->getBtnOpen()->isTouchEnabled();
        }));
        tap(*pTrophy, "btnOpen");
        // End becomes visible after the box has been opened, so the tap on it has to wait for
        // that.
        ASSERT_TRUE(runUntil([&] { return pTrophy->getBtnEnd()->isVisible(); }));
        tap(*pTrophy, "btnEnd");
        ASSERT_TRUE(serverGotNext(7));

        // Return and end.
        serve(GameProcedureWriter(0xd5567b24).i32(0).i32(kActive), 2);
        serve(GameProcedureWriter(0x32d29f92).i32(0).i32(kActive), 2);
        // After the end procedure the manager no longer has an active quest, though presentations
        // may still be playing.
        EXPECT_FALSE(jqv::QuestManager::getInstance().isActiveQuest());
        // Lets the waiting tasks run out and the playing one finish, so the last events and the
        // removal of the curtain are done before the caller checks them.
        runUntil(
            [] {
                return FieldEffectController::getWaitingTaskCount() == 0 &&
                       !FieldEffectController::isExistPlayingTask();
            },
            60);
    }

    // These ports hold the real implementations, except for the story, whose curtain calls go
    // through CurtainStory. As members they exist before SetUp runs.
    testkit::ScopedPort<jqv::QuestStatePresenterPort> m_presenter{
        std::make_unique<jqv::QuestStatePresenter>()};
    testkit::ScopedPort<jqv::QuestTaskPort> m_tasks{std::make_unique<jqv::QuestPresentationTasks>()};
    testkit::ScopedPort<jqv::QuestWindowsPort> m_screens{std::make_unique<jqv::QuestEndScreens>()};
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<CurtainStory>()};
    std::vector<std::shared_ptr<jqv::gui::Component>> m_layers;
    std::vector<int> m_events;
    // Off where windows close before the countdown shows, so its first seconds may pass unseen.
    bool m_isCountSeenFromItsStart = true;
};

TEST_F(QuestEndToEndTest, FromTheIntermissionThroughTheResultTheStampAndTheTrophiesToTheEnd)
{
    addQuest({questgui::reward(2, 100)}, 1, {questgui::reward(4, 1, 7001)});
    // Restarting the manager after the quest data is added gives the run a fresh start, with no
    // quest active.
    jqv::QuestManager::getInstance().terminate();
    jqv::QuestManager::getInstance().initialize();
    // Requests sent up to here are left out of the comparison with nextRequests() at the end.
    forgetRequests();

    ASSERT_NO_FATAL_FAILURE(playFromTheStartToTheEnd());

    // The full order of the run, with the run of 30s shown once by events().
    EXPECT_THAT(events(), ElementsAre(33, 5, 31, 30, 14, 6, 32, 15, 7, 16, 8, 17, 9, 18, 20));
    // One request per finished stage: 5 after the countdown, 6 after the result, 10 after the
    // stamp and 7 after the trophies.
    EXPECT_THAT(nextRequests(), ElementsAre(5, 6, 10, 7));
    EXPECT_FALSE(QuestEndWipeEffect::isInitialize());
}

constexpr int kChapter = 10;
constexpr int kIssue = 55;
constexpr std::uint64_t kOwnCharacter = 101;

// Gives the same base URL for every kind of API, which sends the client's web requests to the
// local server of the test.
class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType /*api*/) const override { return m_url; }

private:
    std::string m_url;
};

constexpr const char* kBoardList = "{ guiType = gui.kGUI_Scroller, name = \"scrollerList\", "
                                   "isEnabledContentSize = true, contentSize = {602, 800} }";

// The board's layout, with exactly the parts the board needs.
std::string boardLayout()
{
    using namespace questgui;
    return layout(
        root({image("imageBG"), group("groupTile", ", isEnabledContentSize = true, contentSize = {600, 80}"),
              image("imageTitleNormal"), number("bmFontChapterNumber"), label("labelChapterName"),
              image("imageTitleBannerBG"), image("imageTitleBanner"), button("btnReturn"),
              std::string(kBoardList)},
             720, 1104));
}

// The issue list of the server: quest 1001 issued as {0, 55}, acceptable, for an hour.
GameProcedureWriter issueList()
{
    // The id pair 0 and kIssue written here is the one that the accept request and its answer
    // carry, so the three procedures have to agree on it.
    return GameProcedureWriter(0xc9dfb237)
        .i32(7)
        .u32(1)
        .i32(0)
        .i32(kIssue)
        .i32(questgui::kResultQuest)
        .i32(0)
        .i32(questgui::kNow + 3600)
        .i32(0)
        .boolean(false)
        .boolean(true)
        .i32(1);
}

// The server's answer to an accept request. The number of texts comes before the texts, so an
// empty list is written as a count of 0 with nothing after it. The test below uses a resultBit of
// 0 for a refusal and 2 for an acceptance.
GameProcedureWriter acceptAnswer(int resultBit, const std::vector<std::string>& texts)
{
    GameProcedureWriter answer(
        GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ_Response);
    answer.i32(1).i32(0).i32(kIssue).i32(resultBit).u32(static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        answer.text(text);
    }
    return answer;
}

// Extends the run to begin at the quest board. It adds the board's layout, the player's data, the
// quest and a local web server, and leaves the quest's end to playFromTheStartToTheEnd().
class QuestBoardToEndTest : public QuestEndToEndTest {
protected:
    void SetUp() override
    {
        // The client gets a real curl transport, since its web requests have to travel over HTTP
        // to m_web. It is set before the base fixture is set up.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        QuestEndToEndTest::SetUp();
        // This id becomes part of the community request, which ends in /accepted_quest_list/101/.
        m_owner.cuid = kOwnCharacter;
        m_owner.money = 1000;
    }

    // The board's layout has to be in the package before the game starts, so it is added through
    // this hook and not in the test.
    void addFiles(resourcetest::StorageContents& package) override
    {
        package.file(jqv::QuestBoard::kLayoutFile, boardLayout());
    }

    // Quest 1001 of chapter 10, straight to the accept window, promising the kind-2 reward for its
    // first clear and the stamp reward for its first stamp; never played.
    static void addBoardQuest()
    {
        GmClProto::t_QuestCategorySrcDataArray chapters;
        // The chapter comes first and the quest refers to it by the same kChapter; the board is
        // later opened for that chapter too.
        chapters.add(questtest::chapter(kChapter, questgui::kResultQuest));
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        auto data = questtest::quest(questgui::kResultQuest, kChapter);
        data.stamp_icon_id = 0x01020003;
        // Without this step the way from the board's row to the accept window is direct, which the
        // test relies on when it searches for that window after a single frame.
        data.skip_mercenary_select = true;
        data.rewards.rewards.add(questgui::rule(2, {1}, {questgui::reward(2, 100)}));
        data.stamp_rewards.rewards.add(questgui::rule(2, {1}, {questgui::reward(4, 1, 7001)}));
        addQuests({data});
        // The zeros make the quest unplayed, which the rewards for the first clear and the first
        // stamp need.
        addHistory(questgui::kResultQuest, 0, 0);
        jqv::QuestManager::getInstance().initialize();
    }

    std::shared_ptr<jqv::QuestBoard> openBoard()
    {
        WindowManager::createWindow<jqv::QuestBoard>(
            nullptr, screen(), jqv::cc_make_shared(jqv::QuestBoardOpenInfo::create(0, kChapter)));
        // One frame is run after the window is created and before it is searched for. The result
        // is null if the board did not open, so the test checks it.
        harness().step();
        return WindowManager::searchWindow<jqv::QuestBoard>();
    }

    static bool isButtonEnabled(const jqv::QuestAccept& window, const char* name)
    {
        return window.getLayoutRoot()->findChildComponentByName<jqv::gui::Button>(name)->isEnabled();
    }

    // The accept request for issue {0, 55} of quest 1001, with no room, enchant or mercenary.
    static std::string acceptRequest()
    {
        // The fields stand in the exact order of the wire format, because the test compares the
        // whole byte string. A changed value, order or width would make the comparison fail.
        return GameProcedureWriter(0x1d2b029c)
            .i32(1)
            .i32(0)
            .i32(kIssue)
            .i32(0)
            .i32(0)
            .i32(questgui::kResultQuest)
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
            .bytes();
    }

    // m_web must stay above m_urls: members are initialized in the order of their declaration, and
    // the initializer of m_urls asks m_web for its URL.
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<FixedBaseUrls>(m_web.url("/community/"))};
};

TEST_F(QuestBoardToEndTest, FromTheBoardThroughTheAcceptanceAndTheQuestsEndEveryRequestByteForByte)
{
    addBoardQuest();
    forgetRequests();
    serve(issueList(), 1);
    const auto& issues = jqv::QuestIssueManager::getInstance();
    // The issue is looked up by quest id, although the server issued it under the pair 0 and 55.
    ASSERT_NE(issues.getIssueByID(questgui::kResultQuest), nullptr);
    EXPECT_TRUE(issues.getIssueByID(questgui::kResultQuest)->isAcceptable());

    // The community's accepted quests mark the quest as a friend's.
    testkit::HttpAnswer accepted;
    accepted.body = R"([{"questid": 1001, "flag": 1}])";
    // The answer is registered before the request goes out, so the server has it ready when the
    // client asks.
    m_web.answer("/community/accepted_quest_list/101/", accepted);
    ASSERT_TRUE(jqv::QuestIssueManager::getInstance().requestCommunityJoinState());
    // Event 35 as the newest one shows that the web answer has been handled, so the friend mark
    // can be checked after it.
    ASSERT_TRUE(runUntil([&] { return !m_events.empty() && m_events.back() == 35; }));
    ASSERT_EQ(m_web.requests().size(), 1u);
    EXPECT_EQ(m_web.requests()[0].method, "GET");
    EXPECT_EQ(m_web.requests()[0].target, "/community/accepted_quest_list/101/");
    EXPECT_TRUE(issues.getIssueByID(questgui::kResultQuest)->isFriend());

    // The board lists the quest; its row opens the accept window, whose Go sends the accept request.
    const auto pBoard = openBoard();
    ASSERT_NE(pBoard, nullptr);
    ASSERT_EQ(pBoard->getRowData()->data.size(), 1u);
    EXPECT_EQ(pBoard->getRowData()->data[0]->questID, questgui::kResultQuest);
    EXPECT_TRUE(pBoard->getRowData()->data[0]->touchEnabled);
    pBoard->onTouchQuestItem(questgui::kResultQuest);
    // The touch opens the accept window, and one frame is run before the search, as in
    // openBoard().
    harness().step();
    const auto pAccept = WindowManager::searchWindow<jqv::QuestAccept>();
    ASSERT_NE(pAccept, nullptr);
    tap(*pAccept, "btnGo");
    // The window is busy from the tap until the server's answer, and the waits below use isBusy()
    // to notice that answer.
    EXPECT_TRUE(pAccept->isBusy());
    // m_requestsFrom is the number of procedures to leave out, so the first new one sits at
    // exactly that index.
    ASSERT_TRUE(runUntil([&] { return m_game.peer().receivedGameProcedures().size() > m_requestsFrom; }));
    EXPECT_EQ(m_game.peer().receivedGameProcedures().at(m_requestsFrom), acceptRequest());

    // A refusal shows the server's lines and holds the buttons until the pop-up goes; a second Go
    // passes.
    m_game.peer().sendGameProcedure(acceptAnswer(0, {"Party full", "Try later"}).bytes());
    ASSERT_TRUE(runUntil([&] { return !pAccept->isBusy(); }));
    // Each of the server's lines is followed by a line break, the last one included.
    EXPECT_EQ(popUpText(), "Party full\nTry later\n");
    EXPECT_FALSE(isButtonEnabled(*pAccept, "btnGo"));
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    EXPECT_TRUE(isButtonEnabled(*pAccept, "btnGo"));
    // The pop-up may need some frames to go after its button is tapped. Waiting here keeps it from
    // being counted in the check for no pop-ups after the second answer.
    ASSERT_TRUE(runUntil([] { return popUps().empty(); }));
    tap(*pAccept, "btnGo");
    // The second request is at the next index. It must equal the first, so the refusal has left
    // nothing behind in what the window sends.
    ASSERT_TRUE(runUntil([&] { return m_game.peer().receivedGameProcedures().size() > m_requestsFrom + 1; }));
    EXPECT_EQ(m_game.peer().receivedGameProcedures().at(m_requestsFrom + 1), acceptRequest());
    m_game.peer().sendGameProcedure(acceptAnswer(2, {}).bytes());
    ASSERT_TRUE(runUntil([&] { return !pAccept->isBusy(); }));
    EXPECT_TRUE(popUps().empty());
    // Exactly two requests, one per tap on Go: neither the refusal nor the pop-up made the client
    // send another.
    EXPECT_EQ(m_game.peer().receivedGameProcedures().size(), m_requestsFrom + 2);

    // The server starts the quest; its intermission closes the board's windows and the end runs.
    forgetRequests();
    // The board and accept windows are still open when the intermission arrives, so the countdown
    // may be below 12 when it is first seen.
    m_isCountSeenFromItsStart = false;
    ASSERT_NO_FATAL_FAILURE(playFromTheStartToTheEnd());
    // Neither window was closed by the test, so their absence shows that the quest's start and end
    // closed them.
    EXPECT_EQ(WindowManager::searchWindow<jqv::QuestAccept>(), nullptr);
    EXPECT_EQ(WindowManager::searchWindow<jqv::QuestBoard>(), nullptr);

    // The events before 5 belong to the board part of the run. The two 23s remain because events()
    // folds nothing but 30, and from 5 on the order is the same as in the first test.
    EXPECT_THAT(events(), ElementsAre(33, 34, 35, 23, 23, 5, 31, 30, 14, 6, 32, 15, 7, 16, 8, 17, 9, 18, 20));
    // The accept requests are not in this list, as forgetRequests() was called after them, so the
    // end sends the same four requests as in the first test.
    EXPECT_THAT(nextRequests(), ElementsAre(5, 6, 10, 7));
    EXPECT_FALSE(QuestEndWipeEffect::isInitialize());
}

} // namespace
