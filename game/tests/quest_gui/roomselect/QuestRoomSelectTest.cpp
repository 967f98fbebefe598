/*
 * Checks the room selection window against a field answer fed straight into the quest manager and
 * a community answer fetched over HTTP from a local test server. A test opens the window, gives it
 * rooms with answerField(), and then looks at the rows, their congestion and their join icons, or
 * touches a room's button. The community answer arrives in its own time, so tests that depend on
 * it step frames until it is in. The user and field numbers set up here are expected again in the
 * community request.
 */
#include "../QuestEnchantFixture.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "network/field/QuestFieldInfo.h"
#include "network/webapi/BaseUrlSource.h"
#include "quest_gui/board/QuestAcceptEnchantConfirm.h"
#include "quest_gui/roomselect/QuestRoomSelect.h"
#include "quest_gui/roomselect/QuestRoomSelectRecord.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using jqv::QuestRoomSelect;
using jqv::QuestRoomSelectRecord;

constexpr int kQuest = 41;
// Used both for opening the window and in the field answer, and found again as fid=3001 in the
// community request.
constexpr int kField = 3001;

// Gives the same address for each kind of API, so the community request ends up at the test
// server.
class FixedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    explicit FixedBaseUrls(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType /*api*/) const override { return m_url; }

private:
    std::string m_url;
};

class QuestRoomSelectTest : public questgui::QuestEnchantFixture {
protected:
    QuestRoomSelectTest()
    {
        // Installs a real transport, because the community request has to travel over a socket to
        // m_web.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    }

    // Pairs with the initialize() in SetUp(), so the login number does not outlive the test.
    ~QuestRoomSelectTest() override { jqv::OwnManager::terminate(); }

    void SetUp() override
    {
        resourcetest::StorageContents package;
        // The files have to be added before the contents are moved into startEnchants().
        addRoomSelectFiles(package);
        startEnchants(std::move(package));
        jqv::OwnManager::initialize();
        // Needs the instance made by initialize() above. The number comes back as cuid=101 in the
        // community request.
        jqv::OwnManager::getInstance()->setLoginCUID(101);
        questgui::setEnchants({30});
        addQuests({questgui::enchantQuest(kQuest, 0x1)});
    }

    // The chosen enchants are a bit mask. With the default of 0 none is chosen, while 0x1 chooses
    // the first and brings up the confirmation when a room is touched.
    std::shared_ptr<QuestRoomSelect>
    open(QuestRoomSelect::RoomSelectType type = QuestRoomSelect::kRoomSelectType_Quest,
         std::uint32_t chosen = 0)
    {
        jqv::gui::WindowManager::createWindow<QuestRoomSelect>(
            nullptr, type, engine::Rect(0, 0, 720, 1104), kField, chosen, 0U, kQuest, std::uint64_t{55},
            jqv::MercenaryListBody(), QuestRoomSelect::Characters());
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestRoomSelect>();
    }

    // The field answer with rooms of these counts, numbered from 1, identities from 9000.
    static void answerField(const std::vector<int>& counts, unsigned comfort, int limit)
    {
        jqv::QuestFieldInfo* pInfo = jqv::QuestFieldInfo::create();
        pInfo->fieldID = kField;
        pInfo->comfortCount = comfort;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            GmClProto::MapChannelInfo channel;
            channel.fieldUID.low = static_cast<std::uint32_t>(9000 + i);
            channel.enterCount = counts[i];
            channel.enterLimit = limit;
            channel.chNumber = static_cast<int>(i + 1);
            pInfo->channelInfoArray.add(channel);
        }
        jqv::QuestManager::getInstance().recvQuestFieldInfo_Response(pInfo);
    }

    // Frames until the community answer came and the window took it.
    void waitForRelation(std::size_t requests = 1)
    {
        // A request seen by the server does not mean that its answer was handled, so twenty more
        // frames follow for the window to take it.
        ASSERT_TRUE(harness().runUntil([&] { return m_web.requests().size() >= requests; }, 100000));
        for (int i = 0; i < 20; ++i) {
            harness().step();
        }
    }

    // Counts 60 frames to a second, so 3.0 becomes 180 steps. Rounding keeps a product slightly
    // below a whole number from losing a frame.
    void seconds(float value) { harness().step(static_cast<int>(std::lround(value * 60.0f))); }

    testkit::HttpServer m_web;
    // Has to be declared after m_web, whose address it asks for while being built. It is also
    // destroyed first, so the address is withdrawn before the server stops.
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_urls{
        std::make_unique<FixedBaseUrls>(m_web.url("/community/"))};
};

TEST_F(QuestRoomSelectTest, RowsGoFourRoomsPastTheLastOccupiedOne)
{
    struct Case {
        std::vector<int> counts;
        std::size_t rows;
    };
    // With the third of nine rooms occupied, 3 + 4 = 7 rows are shown. Seven empty rooms give 5
    // rows, as if the first one were occupied, and three empty rooms give 3, since there can be no
    // more rows than rooms.
    for (const Case& c :
         {Case{{0, 0, 3, 0, 0, 0, 0, 0, 0}, 7}, Case{{0, 0, 0}, 3}, Case{{0, 0, 0, 0, 0, 0, 0}, 5}}) {
        const auto pWindow = open();
        answerField(c.counts, 10, 20);
        EXPECT_EQ(pWindow->getRecords().size(), c.rows);
    }
}

TEST_F(QuestRoomSelectTest, CongestionFollowsTheComfortCountAndTheLimit)
{
    struct Case {
        int count;
        unsigned comfort;
        QuestRoomSelectRecord::CongestionState state;
    };
    // With a comfort count of 10 and a limit of 20, the steps lie between 2 and 3, at 10 and at
    // 20. A comfort count of 0 is reached even by an empty room, and a negative count stays at the
    // lowest state.
    const Case cases[] = {{0, 10, QuestRoomSelectRecord::kCongestion_Low},
                          {2, 10, QuestRoomSelectRecord::kCongestion_Low},
                          {3, 10, QuestRoomSelectRecord::kCongestion_Middle},
                          {9, 10, QuestRoomSelectRecord::kCongestion_Middle},
                          {10, 10, QuestRoomSelectRecord::kCongestion_MiddleHigh},
                          {19, 10, QuestRoomSelectRecord::kCongestion_MiddleHigh},
                          {20, 10, QuestRoomSelectRecord::kCongestion_High},
                          {0, 0, QuestRoomSelectRecord::kCongestion_MiddleHigh},
                          {-5, 10, QuestRoomSelectRecord::kCongestion_Low}};
    const auto pWindow = open();
    for (const Case& c : cases) {
        // The same window takes one answer after another. Each has to replace the rows of the
        // last, or the size check below would fail.
        answerField({c.count}, c.comfort, 20);
        ASSERT_EQ(pWindow->getRecords().size(), 1U);
        EXPECT_EQ(pWindow->getRecords()[0]->getCongestionState(), c.state) << c.count << " of " << c.comfort;
    }
}

TEST_F(QuestRoomSelectTest, JoinIconsFromTheCommunityTurnEveryThreeSeconds)
{
    testkit::HttpAnswer answer;
    // Flag 5 has two bits set, which gives room 9001 two icons to turn through. Room 9000 has its
    // identity as a bare number instead of text, and its row is expected to show no icon. The last
    // entry has neither a numeric identity nor a flag and must not spoil the others.
    answer.body = R"([{"fielduid": "9001", "flag": 5}, {"fielduid": 9000, "flag": 1}, {"fielduid": "x"}])";
    m_web.answer("/community/relation_field", answer);
    const auto pWindow = open();
    answerField({1, 10}, 10, 20);
    ASSERT_EQ(pWindow->getRecords().size(), 2U);
    ASSERT_TRUE(
        harness().runUntil([&] { return pWindow->getRecords()[1]->getShownJoinIcon() != 0; }, 100000));
    EXPECT_NE(m_web.requestLines().at(0).find("cuid=101"), std::string::npos);
    EXPECT_NE(m_web.requestLines().at(0).find("fid=3001"), std::string::npos);

    // The second room holds 10 with a comfort count of 10, so it already counts as crowded.
    QuestRoomSelectRecord& crowded = *pWindow->getRecords()[1];
    EXPECT_EQ(pWindow->getRecords()[0]->getShownJoinIcon(), 0);
    EXPECT_EQ(crowded.getShownJoinIcon(), QuestRoomSelectRecord::kJoinFriend);
    seconds(3.0f);
    EXPECT_EQ(crowded.getShownJoinIcon(), QuestRoomSelectRecord::kJoinParty);
    seconds(3.0f);
    EXPECT_EQ(crowded.getShownJoinIcon(), QuestRoomSelectRecord::kJoinFriend);
    // A friend in the room lets the player into a crowded one.
    EXPECT_TRUE(crowded.isComeIn());
}

TEST_F(QuestRoomSelectTest, AFailedCommunityAnswerShowsNoIconsAndACrowdedRoomIsRefused)
{
    testkit::HttpAnswer answer;
    answer.status = 500;
    // The body is well formed and names the very room shown, so it is the status of 500 that must
    // keep the icon away.
    answer.body = R"([{"fielduid": "9000", "flag": 1}])";
    m_web.answer("/community/relation_field", answer);
    const auto pWindow = open();
    answerField({12}, 10, 20);
    // Without this wait the missing icon could simply mean that the answer had not come yet.
    waitForRelation();
    QuestRoomSelectRecord& room = *pWindow->getRecords()[0];
    EXPECT_EQ(room.getShownJoinIcon(), 0);
    EXPECT_FALSE(room.isComeIn());
    room.getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(popUpText(), "Too crowded");
    // The refusal happens before anything is selected, so the field identity stays 0.
    EXPECT_EQ(pWindow->getSelectedFieldUID(), 0U);
}

TEST_F(QuestRoomSelectTest, TheRoomNumberIsDrawnDigitByDigit)
{
    const auto pWindow = open();
    // Twelve empty rooms show only 5 rows. The second answer puts one player in room 12, which
    // brings all twelve rows, so the last row is room 12 and its number needs two digit
    // components.
    answerField(std::vector<int>(12, 0), 10, 20);
    answerField({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 10, 20);
    const QuestRoomSelectRecord& twelfth = *pWindow->getRecords().back();
    ASSERT_NE(twelfth.getRoomNumberGroup()->getChildComponents(), nullptr);
    EXPECT_EQ(twelfth.getRoomNumberGroup()->getChildComponents()->size(), 2U);
}

TEST_F(QuestRoomSelectTest, WithoutAConnectionAChoiceIsNotSentAndTheWindowDoesNotWait)
{
    const auto pWindow = open();
    answerField({0}, 10, 20);
    pWindow->getRecords()[0]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The choice itself is kept, as 9000 is the identity of the first room. Only the sending
    // fails, and it must leave neither a waiting window nor a message behind.
    EXPECT_EQ(pWindow->getSelectedFieldUID(), 9000U);
    EXPECT_FALSE(pWindow->isRequesting());
    EXPECT_TRUE(popUps().empty());
}

TEST_F(QuestRoomSelectTest, ChosenEnchantsAreConfirmedBeforeTheAcceptance)
{
    const auto pWindow = open(QuestRoomSelect::kRoomSelectType_Quest, 0x1);
    answerField({0}, 10, 20);
    pWindow->getRecords()[0]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // The confirmation is looked for one frame after the touch.
    harness().step();
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::QuestAcceptEnchantConfirm>(), nullptr);
}

} // namespace
