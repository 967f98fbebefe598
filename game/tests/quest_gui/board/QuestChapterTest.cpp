/*
 * Drives the quest chapter window and its rows with made-up layouts, pictures and quest data.
 * SetUp feeds one table of chapters to the quest managers twice, as chapter and quest source data
 * and as issued quests. A test then opens the window, taps tabs or rows, and reads back the row
 * data, the row widgets, pop-ups, the log and the messages sent. The managers are singletons, so
 * their data has to be in place before the window opens, and the fixture's destructor and the
 * closing lines of some tests undo settings that would otherwise reach the next test.
 */
#include "../QuestDetailFixture.h"
#include "QuestChapterLayout.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/ToggleButton.h"
#include "gui/WindowFactory.h"
#include "network/quest/QuestStartVoyage.h"
#include "network/webapi/BaseUrlSource.h"
#include "quest/QuestRecommendManager.h"
#include "quest/tutorial/TutorialManager.h"
#include "quest_gui/board/QuestBoardMessageHunter.h"
#include "quest_gui/board/QuestBoardMessageScenario.h"
#include "quest_gui/board/QuestChapter.h"
#include "quest_gui/board/chapter/QuestChapterRecordBanner.h"
#include "quest_gui/board/chapter/QuestChapterRecordNormal.h"
#include "quest_gui/board/chapter/QuestChapterRecordRefBanner.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"
#include "system/storage/LocalStorageUserDataCategory.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "protocol/battle_quest/t_RecommendedQuestArray.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::QuestChapter;
using jqv::QuestChapterRecordBanner;
using jqv::QuestChapterRecordBase;
using ::testing::ElementsAre;
using testkit::GameProcedureWriter;

// The window opened on this board lists the chapters that have it as their own board or as their
// reference board. Chapter 11 sits on board 2, so it must not appear in the expected lists.
constexpr int kBoard = 1;
// 2023-11-15 09:05 in the fixed zone of nine hours east.
constexpr int kStartAtNineOFive = questgui::kNow + 6700;

// The row finds this part by its exact name, so the spelling has to stay as it is: with the name
// changed, the banner row is not made.
constexpr const char* kGrayCover =
    "{ guiType = gui.kGUI_SolidColorRectangle, name = \"soldColorGrayCover\", colorRGBA = {0, 0, 0, 128} }";

// One layout serves both the plain banner rows and the reference banner, which is why it also
// holds imageMark. Its height of 200 is the base for the 250 that the row with the line is
// expected to have.
std::string bannerLayout()
{
    using namespace questgui;
    return layout(root({questgui::chapterRecordBaseParts(), image("imageBanner"), std::string(kGrayCover),
                        image("imageTimeBG"), group("groupTime"), image("imageComplete"), image("imageMark")},
                       640, 200));
}

// The scenario and the hunter message windows are both given this layout under their own file
// names, so it has to hold the parts needed by either of them.
std::string messageLayout()
{
    using namespace questgui;
    return layout(root({button("btnGo"), button("btnBackGround"), label("labelMessage"),
                        label("labelQuestName"), label("labelQuestChapterName"), group("groupBase"),
                        group("groupDifficulty"), group("groupQuestData")},
                       720, 1104));
}

// Ignores the API type and gives the same base URL for each one, so the web requests made through
// this source go to the test's own HTTP server.
class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType /*api*/) const override { return m_url; }

private:
    std::string m_url;
};

// One row of the test data. SetUp turns it into a chapter, that chapter's only quest, and the
// issue that makes the quest available.
struct Chapter {
    int id;
    // Selects the tab that lists the chapter: 0 for tabScenario, 1 for tabHunter, 2 for
    // tabSpecial.
    int kind;
    int board;
    // The other board from which the chapter can be reached, or 0 for none. Chapter 33 has its own
    // board 9 and 1 here, so board 1 lists it as a reference banner.
    int refBoard;
    int quest;
    // Start time in epoch seconds, or 0 when the chapter is already in session. A time later than
    // questgui::kNow puts the chapter in preparation.
    int start;
    // Price of the voyage to the chapter. Only chapter 33 has one, 500, and the voyage test picks
    // its amounts of money around it.
    int fee;
};

// Board 1 lists scenario 10 (11 sits on board 2), hunters 20 (cleared) and 21, specials 30 (in
// session), 31 and 32 (in preparation) and 33 (reached from board 1, its own board is 9).
const std::vector<Chapter> kChapters = {
    {10, 0, 1, 0, 1001, 0, 0},
    {11, 0, 2, 0, 1101, 0, 0},
    {20, 1, 1, 0, 2001, 0, 0},
    {21, 1, 1, 0, 2101, 0, 0},
    {30, 2, 1, 0, 3001, 0, 0},
    {31, 2, 1, 0, 3101, kStartAtNineOFive, 0},
    {32, 2, 1, 0, 3201, kStartAtNineOFive, 0},
    {33, 2, 9, 1, 3301, 0, 500},
};

// Builds the protocol array from plain IDs in the given order; an empty list gives an empty array,
// which stands for nothing to recommend.
GmClProto::t_RecommendedQuestArray ids(const std::vector<int>& questIDs)
{
    GmClProto::t_RecommendedQuestArray array;
    for (int questID : questIDs) {
        array.add(questID);
    }
    return array;
}

class QuestChapterTest : public questgui::QuestDetailFixture {
protected:
    void SetUp() override
    {
        // POSIX zone strings count hours west of Greenwich, so JST-9 means nine hours east. Start
        // times are shown in local time, and without a fixed zone the expected 9:05 would depend
        // on the machine. The C library is only sure to pick up the new value after tzset.
        setenv("TZ", "JST-9", 1);
        tzset();
        // Requests go through the real curl transport, because m_web is an HTTP server and not a
        // stub of the client. Answers therefore arrive some time after the request, and tests have
        // to wait for them.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        // The storage is pointed at the temporary directory before it is initialized and an
        // account is loaded, so the stored message switch starts out unset for each test and no
        // user data is touched.
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        resourcetest::StorageContents package;
        package.file(QuestChapter::kLayoutFile, questgui::chapterLayout())
            .file(jqv::QuestChapterRecordNormal::kLayoutFile, questgui::chapterRecordNormalLayout())
            .file(QuestChapterRecordBanner::kLayoutFile, bannerLayout())
            .file(jqv::QuestBoardMessageScenario::kLayoutFile, messageLayout())
            .file(jqv::QuestBoardMessageHunter::kLayoutFile, messageLayout())
            .file(QuestChapterRecordBanner::kBackGround, questgui::dds(64, 32))
            .file(QuestChapterRecordBanner::kUnitDay, questgui::dds(16, 16))
            .file(QuestChapterRecordBanner::kUnitHour, questgui::dds(16, 16))
            .file(QuestChapterRecordBanner::kUnitMinute, questgui::dds(16, 16))
            .file(jqv::QuestChapterRecordNormal::kRatioUnit, questgui::dds(16, 16))
            .file(jqv::QuestChapterRecordNormal::kFullRatioUnit, questgui::dds(16, 16))
            .file("json_resource/loading_settings.json",
                  R"({"window": {"normal": "gui/quest/test/loading.lua"},
                      "message": {"data_loading": {"text": "Loading", "text_end": "."}}})")
            .file("gui/quest/test/loading.lua", questgui::layout(questgui::root({}, 100, 100)));
        // The package is moved away here, so every file a window or row needs must have been added
        // above.
        startDetails(std::move(package));
        GmClProto::t_QuestCategorySrcDataArray chapters;
        std::vector<GmClProto::t_QuestSrcData> quests;
        for (const Chapter& c : kChapters) {
            auto record = questtest::chapter(c.id, c.quest);
            record.kind = c.kind;
            record.target_board = c.board;
            record.ref_board = c.refBoard;
            record.transport_fee = c.fee;
            // Priority falls as the ID grows: chapter 20 gets 80 and chapter 21 gets 79. The
            // expected lists agree with higher priority first, except that cleared chapters and
            // those in preparation move to the end.
            record.priority = 100 - c.id;
            // The scenario row shows this value as its number, so chapter 10 is expected to show
            // 10.
            record.scenario_index = c.id;
            const std::string name = "Chapter " + std::to_string(c.id);
            record.name = tavol::string(name.begin(), name.end());
            chapters.add(record);
            auto quest = questtest::quest(c.quest, c.id, "Quest " + std::to_string(c.quest));
            quest.skip_mercenary_select = true;
            quest.difficulty = 2;
            quests.push_back(quest);
        }
        jqv::QuestSrcManager::getInstance().recvSrcChapter(7, chapters);
        addQuests(quests);
        GmClProto::t_AcceptableQuestArray issues;
        for (const Chapter& c : kChapters) {
            GmClProto::t_AcceptableQuest issue;
            // The UID is built from the quest ID, which keeps the issues distinct and lets a test
            // send a new issue for the same quest under the same UID.
            issue.issued_uid = GmClProto::t_QuestIssueUID(0, c.quest);
            issue.quest_id = c.quest;
            // 90000 seconds is a little over one day (86400), so the remaining time in the special
            // tab rounds up to 2 days.
            issue.expite_time = questgui::kNow + 90000;
            // For chapters 31 and 32 this lies 6700 seconds after kNow, which puts them in
            // preparation; the others get 0 and are in session.
            issue.next_period_start_time = c.start;
            issue.is_acceptable = true;
            issues.add(issue);
        }
        jqv::QuestIssueManager::getInstance().recv(7, issues);
        // Records quest 2001 as done. It is the only quest of chapter 20, so that chapter counts
        // as cleared, shows 100 percent and sinks below chapter 21.
        addHistory(2001, 1, 1);
        // The whole master data counts as asked for, so the list is built at once.
        jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = true;
    }

    // The body runs before the members are destroyed, so the storage accessor is cleared while its
    // temporary directory still exists. The master data flag and the time zone belong to the whole
    // process and have to be reset here, or the next test would start with them.
    ~QuestChapterTest() override
    {
        jqv::QuestRecommendManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
        jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = false;
        unsetenv("TZ");
        tzset();
    }

    // Opens the window at the size of its layout and runs 30 frames so that the opening has gone
    // through before a test looks at it. Returns what the manager finds, which is null if the
    // window was not made. The returned pointer shares ownership, so the window object outlives
    // its closing as long as a test holds on to it.
    std::shared_ptr<QuestChapter> open(const std::vector<int>& boards, bool recommend)
    {
        jqv::gui::WindowManager::createWindow<QuestChapter>(
            nullptr, engine::Rect(0, 0, 720, 1104),
            jqv::cc_make_shared(jqv::QuestChapterOpenInfo::create(boards, recommend)));
        harness().step(30);
        return jqv::gui::WindowManager::searchWindow<QuestChapter>();
    }

    // Reads the list's data and not the row widgets, so the result is valid right after a tab
    // change, before any row has been laid out.
    static std::vector<int> listed(const QuestChapter& window)
    {
        std::vector<int> chapters;
        for (const auto& pInfo : window.getRowData()->data) {
            chapters.push_back(pInfo->chapterID);
        }
        return chapters;
    }

    // Finds the row widget of a chapter, provided it is of type T. Returns null when the chapter
    // has no row in the scroller, when its row could not be made, or when the row is of another
    // type, so a test can use it to check for absence as well.
    template <class T = QuestChapterRecordBase> static T* row(const QuestChapter& window, int chapterID)
    {
        for (const auto& entry : window.getScroller()->getRows()) {
            auto* pRecord = dynamic_cast<T*>(entry.second.get());
            if (pRecord && pRecord->getCreateInfo().chapterID == chapterID) {
                return pRecord;
            }
        }
        return nullptr;
    }

    // Sends the touch event straight to the tab's handlers, without hit testing or touch state.
    // The name must be one of the tabs in chapterLayout.
    static void tapTab(const QuestChapter& window, const char* name)
    {
        window.getLayoutRoot()->findChildComponentByName<jqv::gui::Tab>(name)->notifyEventHandlers(
            jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    testkit::TemporaryDirectory m_data{"quest-chapter"};
    // Declared before m_urls, because members are initialized in the order of declaration and the
    // base URL is taken from the running server.
    testkit::HttpServer m_web;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<FixedBaseUrls>(m_web.url("/community/"))};
};

TEST_F(QuestChapterTest, EachTabListsItsChaptersOfTheBoardsWithTheTrailingRowsLast)
{
    const auto pWindow = open({kBoard}, false);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_THAT(listed(*pWindow), ElementsAre(10));
    EXPECT_EQ(pWindow->getRowData()->data[0]->index, 0);

    tapTab(*pWindow, "tabHunter");
    EXPECT_EQ(pWindow->getChapterKind(), 1);
    // Chapter 20 has the higher priority but is cleared, so it comes after 21.
    EXPECT_THAT(listed(*pWindow), ElementsAre(21, 20));

    tapTab(*pWindow, "tabSpecial");
    // The row data changes at once on the tap, but the row widgets checked below need a few frames
    // to be built.
    harness().step(5);
    // Chapters in session come first, 30 and then 33, followed by 31 and 32, which are in
    // preparation. Chapter 33 is here only through its reference board.
    EXPECT_THAT(listed(*pWindow), ElementsAre(30, 33, 31, 32));
    std::vector<int> indices;
    std::vector<bool> lines;
    for (const auto& pInfo : pWindow->getRowData()->data) {
        indices.push_back(pInfo->index);
        lines.push_back(pInfo->attachLine);
    }
    // The index counts up from the bottom of the list and skips the reference banner: 32 gets 0,
    // 31 gets 1, 30 gets 2, and 33 gets -1.
    EXPECT_THAT(indices, ElementsAre(2, -1, 1, 0));
    // Only chapter 31, the first one in preparation, gets the line that separates the two parts of
    // the list.
    EXPECT_THAT(lines, ElementsAre(false, false, true, false));
    ASSERT_NE(row(*pWindow, 30), nullptr);
    EXPECT_EQ(row(*pWindow, 30)->getViewType(), QuestChapterRecordBase::kViewType_Banner);
    ASSERT_NE(row(*pWindow, 33), nullptr);
    EXPECT_EQ(row(*pWindow, 33)->getViewType(), QuestChapterRecordBase::kViewType_RefBanner);
    // The first row in preparation carries the line and is taller by it.
    auto* pLined = row<QuestChapterRecordBanner>(*pWindow, 31);
    ASSERT_NE(pLined, nullptr);
    ASSERT_NE(pLined->getAttachLineGroup(), nullptr);
    EXPECT_TRUE(pLined->getAttachLineGroup()->isVisible());
    // The banner layout is 200 high and the line adds 50.
    EXPECT_FLOAT_EQ(pLined->getContentSize().height, 250.0f);
    EXPECT_EQ(row<QuestChapterRecordBanner>(*pWindow, 32)->getAttachLineGroup(), nullptr);
}

TEST_F(QuestChapterTest, AnEmptyBoardListListsNothing)
{
    const auto pWindow = open({}, false);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->getRowData()->data.empty());
    // Without a board there is nothing to take a background from, so the path stays empty.
    EXPECT_EQ(pWindow->getBGPath(), "");
}

TEST_F(QuestChapterTest, TheRemainingTimeShowsDaysHoursOrMinutesRoundedUp)
{
    struct Case {
        std::int64_t rest;
        int count;
        const char* unit;
    };
    // A unit is used only when the rest is longer than one of it, and the count is rounded up. So
    // 86401 seconds give 2 days, while exactly 86400 are still 24 hours; 3601 give 2 hours, while
    // exactly 3600 are 60 minutes. One last second counts as 1 minute, so the display does not
    // fall to 0 while time remains.
    for (const Case& c : std::vector<Case>{{86401, 2, QuestChapterRecordBanner::kUnitDay},
                                           {86400, 24, QuestChapterRecordBanner::kUnitHour},
                                           {3601, 2, QuestChapterRecordBanner::kUnitHour},
                                           {3600, 60, QuestChapterRecordBanner::kUnitMinute},
                                           {1, 1, QuestChapterRecordBanner::kUnitMinute}}) {
        const auto [count, unit] = QuestChapterRecordBanner::restDisplay(c.rest);
        EXPECT_EQ(count, c.count) << c.rest;
        EXPECT_STREQ(unit, c.unit) << c.rest;
    }
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabSpecial");
    harness().step(5);
    auto* pRecord = row<QuestChapterRecordBanner>(*pWindow, 30);
    ASSERT_NE(pRecord, nullptr);
    ASSERT_NE(pRecord->getRestCount(), nullptr);
    EXPECT_EQ(pRecord->getRestCount()->getNumber(), 2);
    EXPECT_EQ(pRecord->getRestUnit()->getResourcePath(), QuestChapterRecordBanner::kUnitDay);
}

TEST_F(QuestChapterTest, AChapterInPreparationShowsItsLocalStartWithTheMinuteInTwoDigits)
{
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabSpecial");
    harness().step(5);
    auto* pRecord = row<QuestChapterRecordBanner>(*pWindow, 31);
    ASSERT_NE(pRecord, nullptr);
    std::vector<int> shown;
    // The start fields are consecutive constants from month to minute, and the loop collects them
    // in that order.
    for (int field = QuestChapterRecordBanner::kStartMonth; field <= QuestChapterRecordBanner::kStartMinute;
         ++field) {
        ASSERT_NE(pRecord->getStartNumber(field), nullptr);
        shown.push_back(pRecord->getStartNumber(field)->getNumber());
    }
    // The start time is 2023-11-15 09:05 in the zone set by SetUp, hence month 11, day 15, hour 9
    // and minute 5.
    EXPECT_THAT(shown, ElementsAre(11, 15, 9, 5));
    // Only the minute is padded, so the time reads 9:05 and not 9:5 or 09:05.
    EXPECT_TRUE(pRecord->getStartNumber(QuestChapterRecordBanner::kStartMinute)->getZeroFillEnable());
    EXPECT_EQ(pRecord->getStartNumber(QuestChapterRecordBanner::kStartMinute)->getZeroFillDigitNum(), 2);
    EXPECT_FALSE(pRecord->getStartNumber(QuestChapterRecordBanner::kStartHour)->getZeroFillEnable());
    const auto* pCover =
        pRecord->getLayoutRoot()->findChildComponentByName<jqv::gui::Component>("soldColorGrayCover");
    EXPECT_TRUE(pCover->isVisible());
    // Without a banner picture the row shows its name over the background.
    EXPECT_TRUE(
        pRecord->getLayoutRoot()->findChildComponentByName<jqv::gui::Label>("labelName")->isVisible());
    EXPECT_EQ(
        pRecord->getLayoutRoot()->findChildComponentByName<jqv::gui::Image>("imageBanner")->getResourcePath(),
        QuestChapterRecordBanner::kBackGround);
}

TEST_F(QuestChapterTest, TheReferenceBannerAsksForTheFeeChecksTheMoneyAndSendsTheVoyage)
{
    login();
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabSpecial");
    harness().step(5);
    auto* pRecord = row<jqv::QuestChapterRecordRefBanner>(*pWindow, 33);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_TRUE(pRecord->getMark()->isVisible());

    // 100 is less than the fee of 500. The money is checked after the player says yes, so the
    // question comes first and the refusal second, and nothing may reach the server.
    m_owner.money = 100;
    pRecord->onTapRecord(nullptr, nullptr);
    EXPECT_EQ(popUpText(), "Travel for 500 gold?");
    ASSERT_TRUE(answerPopUp("BtnYes"));
    EXPECT_EQ(popUpText(), "Not enough gold");
    ASSERT_TRUE(answerPopUp("BtnTouch"));
    harness().step(5);
    EXPECT_TRUE(sent().empty());

    // With 1000 the fee is covered, so the same tap and answer now lead to a voyage message
    // carrying chapter ID 33.
    m_owner.money = 1000;
    pRecord->onTapRecord(nullptr, nullptr);
    ASSERT_TRUE(answerPopUp("BtnYes"));
    ASSERT_TRUE(serverGot(1));
    EXPECT_THAT(sent(), ElementsAre(GameProcedureWriter(0xc444ac5c).i32(33).bytes()));
    // The window stops taking touches once the request is out, so a second voyage cannot be
    // started before the answer.
    EXPECT_FALSE(pWindow->isTouchEnabled());

    jqv::QuestStartVoyage* pAnswer = jqv::QuestStartVoyage::create();
    // A negative result is a refusal by the server: the player is told, the window takes touches
    // again, and it stays open because no voyage begins.
    pAnswer->result = -1;
    jqv::QuestManager::getInstance().recvQuestStartVoyage(pAnswer);
    EXPECT_EQ(popUpText(), "Voyage failed");
    EXPECT_TRUE(pWindow->isTouchEnabled());
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestChapter>(), nullptr);
}

// The window's own touch is off from its opening while its parts take touches; only a turn-off for an
// answer starts the no-answer time-out.
TEST_F(QuestChapterTest, WithNothingToRecommendTheListWaitsForNoAnswer)
{
    const auto pWindow = open({kBoard}, true);
    ASSERT_NE(pWindow, nullptr);

    // Runs one second past the time-out. The recommend flag is on but no recommended quests were
    // received, so no request goes out and there is no answer to wait for.
    harness().runFor(QuestChapter::kAnswerTimeoutSeconds + 1.0);

    EXPECT_TRUE(m_web.requests().empty());
    EXPECT_FALSE(log().contains("no answer from the server"));
    EXPECT_FALSE(pWindow->isWaitingRecentStarts());
}

TEST_F(QuestChapterTest, AnUnansweredVoyageLeavesTheListUntouchableUntilTheTimeOut)
{
    login();
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabSpecial");
    harness().step(5);
    auto* pRecord = row<jqv::QuestChapterRecordRefBanner>(*pWindow, 33);
    ASSERT_NE(pRecord, nullptr);
    m_owner.money = 1000;
    pRecord->onTapRecord(nullptr, nullptr);
    ASSERT_TRUE(answerPopUp("BtnYes"));
    ASSERT_TRUE(serverGot(1));

    // The time-out is 15 seconds. The first run ends at about 14 seconds, when the window must
    // still be blocked, and the second takes it to about 16, past the limit.
    harness().runFor(QuestChapter::kAnswerTimeoutSeconds - 1.0);
    EXPECT_FALSE(pWindow->isTouchEnabled());
    harness().runFor(2.0);

    EXPECT_TRUE(log().contains("[Quest][Warning] QuestChapter: no answer from the server after 15 s"));
    EXPECT_TRUE(pWindow->isTouchEnabled());
}

TEST_F(QuestChapterTest, AReferenceBannerInPreparationIgnoresTapsWithItsMarkGreyed)
{
    GmClProto::t_AcceptableQuestArray issues;
    GmClProto::t_AcceptableQuest issue;
    // Quest 3301 was issued as already in session by SetUp. This issue for the same quest moves
    // its start into the future, which puts chapter 33 in preparation.
    issue.issued_uid = GmClProto::t_QuestIssueUID(0, 3301);
    issue.quest_id = 3301;
    issue.expite_time = questgui::kNow + 90000;
    issue.next_period_start_time = kStartAtNineOFive;
    issues.add(issue);
    jqv::QuestIssueManager::getInstance().recv(6, issues);
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabSpecial");
    harness().step(5);
    auto* pRecord = row<jqv::QuestChapterRecordRefBanner>(*pWindow, 33);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->getMark()->getColor(), engine::Color3B(125, 125, 125));
    // The handler is called directly, so it is the row itself that has to ignore the tap; no fee
    // question may open.
    pRecord->onTapRecord(nullptr, nullptr);
    EXPECT_TRUE(popUps().empty());
}

TEST_F(QuestChapterTest, TheHunterTabMarksItsTutorialDoneEachTimeWhileItsFlagStands)
{
    login();
    // The done flag is already set, yet both taps must send the message. Sending depends on the
    // tutorial flag alone and is not skipped for a tutorial that is already finished.
    points().flags = {QuestChapter::kFlagHunterTutorial, QuestChapter::kFlagHunterTutorialDone};
    const auto pWindow = open({kBoard}, false);
    tapTab(*pWindow, "tabHunter");
    tapTab(*pWindow, "tabHunter");
    ASSERT_TRUE(serverGot(2));
    const std::string flag = GameProcedureWriter(0x0d6f1782).u32(75).boolean(true).bytes();
    EXPECT_THAT(sent(), ElementsAre(flag, flag));
}

TEST_F(QuestChapterTest, TheObjectStateIsOnWhileTheWindowIsOpen)
{
    login();
    // The state message carries the owner's cuid. The voyage test logs in without setting one and
    // expects its voyage message to be the only one sent.
    m_owner.cuid = 77;
    const auto pWindow = open({kBoard}, false);
    ASSERT_TRUE(serverGot(1));
    const auto state = [](bool on) {
        return GameProcedureWriter(0x1ec76ca1).i32(0).i32(77).u32(2).boolean(on).bytes();
    };
    EXPECT_THAT(sent(), ElementsAre(state(true)));
    // The test still holds pWindow, so the off message has to come from closing the window and not
    // from its destruction.
    jqv::gui::WindowManager::executeCloseWindow<QuestChapter>();
    ASSERT_TRUE(serverGot(2));
    EXPECT_EQ(sent().at(1), state(false));
}

TEST_F(QuestChapterTest, ConnectedBeforeTheMasterDataWasAskedForTheListWaitsForTheIssuedQuests)
{
    // Undoes the shortcut taken in SetUp, so that the window has to ask for the issued quests and
    // starts with an empty list.
    jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = false;
    login();
    const auto pWindow = open({kBoard}, false);
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(sent().at(0), GameProcedureWriter(0x1db46367).u32(0).bytes());
    EXPECT_TRUE(pWindow->getRowData()->data.empty());
    // Calls the window's callback by hand in place of the server's answer; the list is built
    // within this call, without any further frame.
    pWindow->callbackQuestInfo(nullptr);
    EXPECT_THAT(listed(*pWindow), ElementsAre(10));
}

TEST_F(QuestChapterTest, BeforeTheMasterDataWasAskedForTheLoadingLayerShowsUntilTheIssuedQuestsArrive)
{
    using jqv::loading::LoadingLayer;
    // The texts are loaded again with loading_settings.json added, because that file holds the
    // layer's message and names the layout of its window.
    jqv::LocalizeText::terminate();
    jqv::LocalizeText::initialize(
        {"./json_resource/quest_texts.json", "./json_resource/loading_settings.json"});
    // The layer gets its window through this factory, which builds it from the small loading.lua
    // layout placed in the package by SetUp.
    LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
        return jqv::gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
    });
    LoadingLayer::initialize();
    LoadingLayer::getInstance()->linkToRender(&scene());
    jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = false;
    login();
    auto pWindow = open({kBoard}, false);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(LoadingLayer::getInstance()->isShowing());
    EXPECT_TRUE(pWindow->getRowData()->data.empty());

    // The issued quests' last part arrives: the list is built and the title slides in.
    jqv::QuestIssueManager::getInstance().recv(4, GmClProto::t_AcceptableQuestArray());
    EXPECT_FALSE(LoadingLayer::getInstance()->isShowing());
    EXPECT_THAT(listed(*pWindow), ElementsAre(10));
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getLayoutRoot()->findChildComponentByName<jqv::gui::Image>("imageTitle")->getOpacity(),
              255);

    // A window closed while it still waits takes the loading layer away with it.
    jqv::gui::WindowManager::terminateAllWindowSync();
    // Lets go of the first window, so that what follows can only come from the second one.
    pWindow = nullptr;
    // Puts the quest data back to not asked for, so the second window has to wait again and shows
    // the loading layer.
    jqv::QuestManager::getInstance().m_isAllQuestSrcRequested = false;
    pWindow = open({kBoard}, false);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(LoadingLayer::getInstance()->isShowing());
    jqv::gui::WindowManager::executeCloseWindow<QuestChapter>();
    // Closing takes a few frames to finish before the layer can be checked.
    harness().step(3);
    EXPECT_FALSE(LoadingLayer::getInstance()->isShowing());
    // The layer and its factory are set through static calls and would outlive this test, so both
    // are removed here.
    LoadingLayer::terminate();
    LoadingLayer::setWindowFactory(nullptr);
}

// A tutorial pointer as the chapter window drives it: the name of the tab pointed at, or "closed".
class PointerRecorder : public jqv::TutorialPlayer {
public:
    // Keeps a reference to the caller's string, which must therefore outlive the player. The
    // string holds only the latest call, so a close after a start leaves "closed".
    explicit PointerRecorder(std::string& last) : m_last(last) {}
    void start(engine::Node* pTarget) override { m_last = pTarget ? pTarget->getName() : "no target"; }
    void close() override { m_last = "closed"; }

private:
    std::string& m_last;
};

TEST_F(QuestChapterTest, TheSpecialAndHunterTabsPointTheirTutorialsWhileTheirFlagsStandUnfinished)
{
    using jqv::TutorialManager;
    std::string special;
    std::string hunter;
    // The factory and the players refer to the two local strings, so the manager is terminated and
    // the factory cleared before this function returns.
    TutorialManager::setPartsFactory([&] {
        TutorialManager::Parts parts;
        parts.players[TutorialManager::kSpecialQuest] = std::make_unique<PointerRecorder>(special);
        parts.players[TutorialManager::kHunterQuest] = std::make_unique<PointerRecorder>(hunter);
        return parts;
    });
    ASSERT_TRUE(TutorialManager::initialize());
    struct Case {
        std::set<int> flags;
        bool tabsEnabled;
        std::string special;
        std::string hunter;
    };
    // The done flag beats the tutorial flag, and a tab that gets no pointer is expected to read
    // "closed". The last case sets both tutorial flags but disables the tabs, so neither may be
    // pointed at.
    const Case cases[] = {
        {{QuestChapter::kFlagSpecialTutorial}, true, "tabSpecial", "closed"},
        {{QuestChapter::kFlagSpecialTutorial, QuestChapter::kFlagSpecialTutorialDone},
         true,
         "closed",
         "closed"},
        {{QuestChapter::kFlagHunterTutorial}, true, "closed", "tabHunter"},
        {{QuestChapter::kFlagHunterTutorial, QuestChapter::kFlagHunterTutorialDone},
         true,
         "closed",
         "closed"},
        {{QuestChapter::kFlagSpecialTutorial, QuestChapter::kFlagHunterTutorial}, false, "closed", "closed"},
    };
    for (const Case& c : cases) {
        points().flags = c.flags;
        // Emptied before each window opens, so that "closed" can only come from a call made by
        // this window and not from the case before.
        special.clear();
        hunter.clear();
        const auto pWindow = open({kBoard}, false);
        ASSERT_NE(pWindow, nullptr);
        // A disabled tab gets no pointer, whatever the flags say.
        if (!c.tabsEnabled) {
            for (const char* name : {"tabHunter", "tabSpecial"}) {
                pWindow->getLayoutRoot()->findChildComponentByName<jqv::gui::Tab>(name)->setEnabled(false);
            }
            harness().step(2);
        }
        EXPECT_EQ(special, c.special) << c.flags.size() << " " << c.tabsEnabled;
        EXPECT_EQ(hunter, c.hunter) << c.flags.size() << " " << c.tabsEnabled;

        jqv::gui::WindowManager::executeCloseWindow<QuestChapter>();
        harness().step(3);
        // Closing the window must close both pointers, even the one that was still pointing at a
        // tab.
        EXPECT_EQ(special, "closed");
        EXPECT_EQ(hunter, "closed");
    }
    TutorialManager::terminate();
    TutorialManager::setPartsFactory(nullptr);
}

TEST_F(QuestChapterTest, TheRecommendationPopsUpOncePerTabFromTheRecentStartsAndTheToggleIsStored)
{
    // The three lists hold different quests, so the ID in a message tells which list it came from:
    // the scenario message shows 1001 from the first, and the hunter message shows 2001 from the
    // third, not 2101 from the second.
    jqv::QuestRecommendManager::recvRecommendQuestList(ids({1001}), ids({2101}), ids({2001}));
    testkit::HttpAnswer answer;
    answer.body = R"([{"questid": 1001, "cuids": ["5"]}])";
    // Registered before the window opens, because the window asks for the recent starts while
    // opening.
    m_web.answer("/community/quest/recent_start", answer);
    const auto pWindow = open({kBoard}, true);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->getLayoutRoot()
                    ->findChildComponentByName<jqv::gui::Group>("groupMessageOnOff")
                    ->isVisible());
    // The answer comes over HTTP, so the number of frames until it arrives is not fixed; the two
    // frames after it let the message window open.
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->isWaitingRecentStarts(); }));
    harness().step(2);
    auto pScenario = jqv::gui::WindowManager::searchWindow<jqv::QuestBoardMessageScenario>();
    ASSERT_NE(pScenario, nullptr);
    EXPECT_EQ(pScenario->getQuestID(), 1001);
    EXPECT_EQ(
        pScenario->getLayoutRoot()->findChildComponentByName<jqv::gui::Label>("labelQuestName")->getText(),
        "Try Quest 1001");
    EXPECT_TRUE(pWindow->isTouchEnabled());

    tapTab(*pWindow, "tabHunter");
    harness().step(2);
    const auto pHunter = jqv::gui::WindowManager::searchWindow<jqv::QuestBoardMessageHunter>();
    ASSERT_NE(pHunter, nullptr);
    EXPECT_EQ(pHunter->getQuestID(), 2001);
    // Each tab that has shown its message sets the bit of its chapter kind: scenario sets 1
    // shifted by 0 and hunter 1 shifted by 1, together 3. A set bit keeps the message from popping
    // up again.
    EXPECT_EQ(pWindow->getPopUpBits(), 3U);

    jqv::gui::ToggleButton* pToggle = pWindow->getMessageToggle();
    EXPECT_TRUE(pToggle->isSelected());
    // setSelected alone only changes the state; the touch event is what makes the window store it,
    // as a tap would.
    pToggle->setSelected(false);
    pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    std::string stored;
    ASSERT_TRUE(
        jqv::LocalStorageUserAccessor::get(jqv::kAccountQuestChapterMessage, {"message_on_off"}, stored));
    EXPECT_EQ(stored, "0");
    EXPECT_FALSE(QuestChapter::isInfoMessageOnOff());

    pToggle->setSelected(true);
    pToggle->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Switching the messages back on forgets which tabs have shown theirs. The hunter tab is the
    // current one, so once the recent starts are in, only its bit is set again, giving 2.
    EXPECT_EQ(pWindow->getPopUpBits(), 0U);
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->isWaitingRecentStarts(); }));
    EXPECT_EQ(pWindow->getPopUpBits(), 2U);
    // Three messages came up in this test for two requests, so not every message costs a request
    // of its own.
    EXPECT_EQ(m_web.requests().size(), 2U);
}

TEST_F(QuestChapterTest, WithoutTheRecommendFlagNothingIsAskedAndTheToggleIsHidden)
{
    // There is a quest to recommend, so the missing flag alone must be what keeps the window from
    // asking.
    jqv::QuestRecommendManager::recvRecommendQuestList(ids({1001}), ids({}), ids({}));
    const auto pWindow = open({kBoard}, false);
    EXPECT_FALSE(pWindow->getLayoutRoot()
                     ->findChildComponentByName<jqv::gui::Group>("groupMessageOnOff")
                     ->isVisible());
    harness().step(10);
    EXPECT_TRUE(m_web.requests().empty());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::QuestBoardMessageScenario>(), nullptr);
}

TEST_F(QuestChapterTest, ANormalRecordShowsItsNumberOnlyForScenariosAndItsClearRatio)
{
    const auto pWindow = open({kBoard}, false);
    auto* pScenario = row(*pWindow, 10);
    ASSERT_NE(pScenario, nullptr);
    const auto* pIndex =
        pScenario->getLayoutRoot()->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmFontIndex");
    EXPECT_TRUE(pIndex->isVisible());
    EXPECT_EQ(pIndex->getNumber(), 10);
    const auto* pRatio =
        pScenario->getLayoutRoot()->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmFontClearRatio");
    // Quest 1001 has no history, so the ratio is 0 and the digits come from the ordinary sheet.
    // Chapter 20 below is at 100 and switches to the full sheet and the full unit picture.
    EXPECT_EQ(pRatio->getNumber(), 0);
    EXPECT_EQ(pRatio->getPlistBinaryFile(), jqv::QuestChapterRecordNormal::kRatioSheet);

    tapTab(*pWindow, "tabHunter");
    harness().step(5);
    auto* pCleared = row(*pWindow, 20);
    ASSERT_NE(pCleared, nullptr);
    const auto& root = *pCleared->getLayoutRoot();
    EXPECT_FALSE(root.findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmFontIndex")->isVisible());
    EXPECT_EQ(root.findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmFontClearRatio")->getNumber(),
              100);
    EXPECT_EQ(
        root.findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmFontClearRatio")->getPlistBinaryFile(),
        jqv::QuestChapterRecordNormal::kFullRatioSheet);
    EXPECT_EQ(root.findChildComponentByName<jqv::gui::Image>("imageClearRatioUnit")->getResourcePath(),
              jqv::QuestChapterRecordNormal::kFullRatioUnit);
    EXPECT_TRUE(root.findChildComponentByName<jqv::gui::Image>("imageClear")->isVisible());
}

TEST_F(QuestChapterTest, ARecordMissingAPartIsNotMade)
{
    std::string text = questgui::chapterRecordNormalLayout();
    const std::string part = "\"imageIndexUnit\"";
    // The quotes are part of the search text, so only a whole part name can match. The part is
    // renamed and not cut out, which keeps the layout valid.
    text.replace(text.find(part), part.size(), "\"other\"");
    defineLayout(jqv::QuestChapterRecordNormal::kLayoutFile, text);
    QuestChapterRecordBase::CreateInfo info;
    info.chapterID = 10;
    // Makes the row directly, without a window, so the null result comes from the row's own check
    // of its parts.
    EXPECT_EQ(jqv::QuestChapterRecordNormal::create(info), nullptr);
}

// A part left out of a row's layout: the row is not made, the log names the part, and the rows
// of the tab that do not need the part still show.
struct RowPartCase {
    const char* file;
    const char* part;
    // The message is written out in full because it cannot be built from the part: the class in it
    // varies, and a missing soldColorGrayCover is logged as imagePreparation.
    const char* logged;
    const char* tab;
    int missingRow;
    // A chapter of the same tab whose row must still be made, or 0 when there is none to check; no
    // chapter has the ID 0.
    int keptRow;
};

// GoogleTest finds this by argument lookup and prints the part name for a failed case, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const RowPartCase& c, std::ostream* pOut)
{
    *pOut << c.part;
}

class QuestChapterRowPartTest : public QuestChapterTest, public ::testing::WithParamInterface<RowPartCase> {
protected:
    // The layout is changed in the constructor because GoogleTest runs SetUp only afterwards, and
    // by then the replacement has to be in place. GetParam is already valid here. The part must
    // occur in the chosen layout: if find fails, replace throws.
    QuestChapterRowPartTest()
    {
        const RowPartCase& c = GetParam();
        std::string text = std::string(c.file) == QuestChapterRecordBanner::kLayoutFile
                               ? bannerLayout()
                               : questgui::chapterRecordNormalLayout();
        const std::string quoted = std::string("\"") + c.part + "\"";
        text.replace(text.find(quoted), quoted.size(), "\"other\"");
        m_replacedFiles[c.file] = text;
    }
};

TEST_P(QuestChapterRowPartTest, LeavesTheRowOutAndNamesThePartInTheDebugLog)
{
    const RowPartCase& c = GetParam();
    const auto pWindow = open({kBoard}, false);
    ASSERT_NE(pWindow, nullptr);
    tapTab(*pWindow, c.tab);
    // Gives the scroller time to try to make the rows, since both the log line and the missing row
    // depend on that attempt.
    harness().step(30);
    EXPECT_TRUE(log().contains(std::string("[DebugChannel][Debug] ") + c.logged));
    EXPECT_EQ(row(*pWindow, c.missingRow), nullptr);
    if (c.keptRow != 0) {
        EXPECT_NE(row(*pWindow, c.keptRow), nullptr);
    }
}

constexpr const char* kNormal = jqv::QuestChapterRecordNormal::kLayoutFile;
constexpr const char* kBanner = QuestChapterRecordBanner::kLayoutFile;

// The scenario tab of board 1 holds only chapter 10, so a broken plain row leaves no other row to
// compare with. The shared banner parts are checked on chapter 30. Without imageMark, row 33 is
// left out while the plain banner 30 stays.
INSTANTIATE_TEST_SUITE_P(
    Parts, QuestChapterRowPartTest,
    ::testing::Values(
        RowPartCase{kNormal, "btnRecord",
                    "Error Component Find QuestChapterRecordBase::initComponent = [btnRecord]", "tabScenario",
                    10, 0},
        RowPartCase{kNormal, "imageBackGround",
                    "Error Component Find QuestChapterRecordBase::initComponent = [imageBackGround]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "groupDifficulty",
                    "Error Component Find QuestChapterRecordBase::initComponent = [groupDifficulty]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "imageNew",
                    "Error Component Find QuestChapterRecordBase::initComponent = [imageNew]", "tabScenario",
                    10, 0},
        RowPartCase{kNormal, "imageClear",
                    "Error Component Find QuestChapterRecordBase::initComponent = [imageClear]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "labelName",
                    "Error Component Find QuestChapterRecordBase::initComponent = [labelName]", "tabScenario",
                    10, 0},
        RowPartCase{kNormal, "imageIndexUnit",
                    "Error Component Find QuestChapterRecordNormal::initComponent = [imageIndexUnit]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "bmFontIndex",
                    "Error Component Find QuestChapterRecordNormal::initComponent = [bmFontIndex]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "groupClearRatio",
                    "Error Component Find QuestChapterRecordBase::initComponent = [groupClearRatio]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "bmFontClearRatio",
                    "Error Component Find QuestChapterRecordBase::initComponent = [bmFontClearRatio]",
                    "tabScenario", 10, 0},
        RowPartCase{kNormal, "imageClearRatioUnit",
                    "Error Component Find QuestChapterRecordBase::initComponent = [imageClearRatioUnit]",
                    "tabScenario", 10, 0},
        RowPartCase{kBanner, "imageBanner",
                    "Error Component Find QuestChapterRecordBanner::initComponent = [imageBanner]",
                    "tabSpecial", 30, 0},
        RowPartCase{kBanner, "soldColorGrayCover",
                    "Error Component Find QuestChapterRecordBanner::initComponent = [imagePreparation]",
                    "tabSpecial", 30, 0},
        RowPartCase{kBanner, "imageTimeBG",
                    "Error Component Find QuestChapterRecordBanner::initComponent = [imageTimeBG]",
                    "tabSpecial", 30, 0},
        RowPartCase{kBanner, "groupTime",
                    "Error Component Find QuestChapterRecordBanner::initComponent = [groupTime]",
                    "tabSpecial", 30, 0},
        RowPartCase{kBanner, "imageComplete",
                    "Error Component Find QuestChapterRecordBanner::initComponent = [imageComplete]",
                    "tabSpecial", 30, 0},
        // Only the reference banner needs the mark.
        RowPartCase{kBanner, "imageMark",
                    "Error Component Find QuestChapterRecordRefBanner::initComponent = [imageMark]",
                    "tabSpecial", 33, 30}));

} // namespace
