#include "community/GpsBoard.h"
#include "community/GpsBoardRecord.h"

#include "CommunityFixture.h"
#include "GpsBoardScript.h"

#include "base/object/CCMakeShared.h"
#include "community/CommunityJoinForGps.h"
#include "community/UidCommon.h"
#include "gui/ActionFactory.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::boardTexts;
using communitytest::CommunityFixture;
using communitytest::halves;
using communitytest::kNear1;
using communitytest::kNear2;
using communitytest::kOwnCUID;
using communitytest::kSystem;
using jqv::GpsBoard;
using jqv::GpsBoardRecord;
using jqv::gui::WindowManager;
using LocationReport = standin::DesktopLocationContract::Report;

std::string gpsLayout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GpsBoardTest : public CommunityFixture {
protected:
    GpsBoardTest() { jqv::gui::ActionFactory::initialize(); }

    ~GpsBoardTest() override
    {
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::gui::ActionFactory::terminate();
    }

    void startBoard(int maxRecord = 5, bool pixels = false)
    {
        if (pixels) {
            harness().usePixels();
        }
        addTable("quest_texts", boardTexts(maxRecord));
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        package()
            .file(GpsBoard::kLayoutPath, gpsLayout("guiGpsBoard.lua"))
            .file(GpsBoardRecord::kLayoutPath, gpsLayout("guiGpsBoardRecord.lua"))
            .file(jqv::CommunityJoin::kLayoutPath, gpsLayout("guiCommunityJoin.lua"))
            .file("gui/community/detail/frame.png", png(30, 30, white))
            .file("gui/quest/board/gps/frame.png", png(30, 30, white))
            .file("gui/quest/board/gps/mark.png", png(20, 20, white));
        startCommunity();
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        // The render root covers the screen, as the game's does.
        m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        m_pWindowRoot->setContentSize(engine::Size(720.0F, 1280.0F));
        WindowManager::linkToRender(m_pWindowRoot);
        m_web.answer("/api/get_location_config/", answered(200, communitytest::kLocationAllowed));
        logIn();
    }

    std::shared_ptr<GpsBoard> open(int used = 0)
    {
        GpsBoard::CreateParam param;
        param.resultCallback = [this](const std::vector<std::uint64_t>& ids) { m_results.push_back(ids); };
        param.usedBonusCount = used;
        EXPECT_TRUE(GpsBoard::createOrOpen(param));
        harness().step(2);
        return WindowManager::searchWindow<GpsBoard>();
    }

    bool submitted(std::size_t count) { return m_script.submitted(count); }

    void answerSubmit(int result) { m_script.answerSubmit(result); }

    void answerBonus(int result, const std::vector<std::uint64_t>& characters,
                     const std::vector<std::pair<int, int>>& rates)
    {
        ASSERT_TRUE(m_script.answerBonus(result, characters, rates));
    }

    // The chain to the rows for the three nearby characters of the scripted answers.
    std::shared_ptr<GpsBoard> openWithThreeNearby(int used = 0)
    {
        m_web.answer("/api/char_list", answered(200, communitytest::threeNearby()));
        auto pBoard = open(used);
        EXPECT_TRUE(m_script.answerThreeNearby());
        EXPECT_TRUE(runUntil([&] {
            return pBoard && !pBoard->isRequest() && pBoard->getCharacters().getCharacterTotal() == 3;
        }));
        // Past the opening, however few frames the answers took, so that taps land on the buttons.
        harness().step(30);
        return pBoard;
    }

    template <class Part> static Part* part(const GpsBoard& board, const std::string& name)
    {
        return board.getRoot()->findChildComponentByName<Part>(name);
    }

    template <class Part> static Part* part(const GpsBoardRecord& row, const std::string& name)
    {
        return row.getRoot()->findChildComponentByName<Part>(name);
    }

    static std::string text(const GpsBoardRecord& row, const std::string& name)
    {
        auto* pLabel = part<jqv::gui::Label>(row, name);
        return pLabel->isVisible() ? pLabel->getText() : "<hidden>";
    }

    communitytest::GpsBoardScript m_script{*this, harness()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    std::vector<std::vector<std::uint64_t>> m_results;
};

TEST_F(GpsBoardTest, TheChainFindsTheNearbyCharactersAndShowsThemWithEmptyRowsAndTheBonus)
{
    startBoard();
    const auto pBoard = openWithThreeNearby();
    ASSERT_NE(pBoard, nullptr);

    const auto submit = received(communitytest::kSubmitCharLocation);
    ASSERT_EQ(submit.size(), 1u);
    testkit::GameProcedureReader submitBytes = submit[0];
    EXPECT_EQ(submitBytes.i32(), halves(kOwnCUID).first);
    EXPECT_EQ(submitBytes.i32(), halves(kOwnCUID).second);
    EXPECT_FLOAT_EQ(communitytest::asFloat(submitBytes.u32()), 35.6f);
    EXPECT_FLOAT_EQ(communitytest::asFloat(submitBytes.u32()), 139.7f);
    testkit::GameProcedureReader bonusBytes = received(communitytest::kSearchLocationBonus).at(0);
    bonusBytes.i32();
    EXPECT_EQ(bonusBytes.i32(), GpsBoard::kBonusKind);
    const auto requests = m_web.requests();
    const auto list = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& request) { return request.path() == "/api/char_list"; });
    ASSERT_NE(list, requests.end());
    EXPECT_EQ(list->method, "GET");
    EXPECT_NE(list->target.find("cuids=" + std::to_string(kNear1) + "%2C" + std::to_string(kNear2) + "%2C" +
                                std::to_string(kSystem)),
              std::string::npos)
        << list->target;

    const auto& rows = pBoard->getRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(text(*rows[0], "labelName"), "Ann");
    EXPECT_EQ(text(*rows[0], "labelLevel"), "Lv 12");
    EXPECT_EQ(text(*rows[1], "labelOverallPower"), "Power 1500");
    EXPECT_EQ(text(*rows[2], "labelName"), "Guide");
    EXPECT_EQ(text(*rows[2], "labelLevel"), "<hidden>");
    EXPECT_EQ(text(*rows[2], "labelOverallPower"), "<hidden>");
    for (std::size_t index = 3; index < 5; ++index) {
        EXPECT_FALSE(rows[index]->isExistPlayer());
        EXPECT_EQ(part<jqv::gui::BMFontLabelNumber>(*rows[index], "num")->getNumber(),
                  static_cast<int>(index) + 1);
        EXPECT_TRUE(part<jqv::gui::Image>(*rows[index], "imageNoExist")->isVisible());
        EXPECT_FALSE(part<jqv::gui::Image>(*rows[index], "imageExist")->isVisible());
    }
    // Three nearby reach the bonus 2 of the table's step (3, 2); the next step is two more for 3.
    EXPECT_EQ(pBoard->getBonusNum(), 2);
    EXPECT_TRUE(part<jqv::gui::Button>(*pBoard, "btnFinish")->isVisible());
    EXPECT_FALSE(part<jqv::gui::Button>(*pBoard, "btnClose")->isVisible());
    EXPECT_TRUE(part<jqv::gui::Image>(*pBoard, "imageBonus")->isVisible());
    EXPECT_FALSE(part<jqv::gui::Image>(*pBoard, "imageBonusMax")->isVisible());
    EXPECT_EQ(part<jqv::gui::BMFontLabelNumber>(*pBoard, "numPlayerCount")->getNumber(), 2);
    EXPECT_EQ(part<jqv::gui::BMFontLabelNumber>(*pBoard, "numBonusCount")->getNumber(), 3);

    rows[2]->onTapRecord(nullptr, nullptr);
    harness().step(2);
    EXPECT_EQ(WindowManager::searchWindow<jqv::CommunityJoinForGps>(), nullptr);
    rows[0]->onTapRecord(nullptr, nullptr);
    harness().step(2);
    const auto pPopup = WindowManager::searchWindow<jqv::CommunityJoinForGps>();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->getTargetCUID(), kNear1);
    EXPECT_EQ(pPopup->getCommunityType(), jqv::CommunityJoinOpenInfo::kCommunityType_None);
    EXPECT_EQ(pPopup->getDisableButtons(), jqv::CommunityJoinOpenInfo::kDisableBtn_Warp);
    WindowManager::terminateAllWindowSync();
}

TEST_F(GpsBoardTest, TheFinishButtonAnswersTheOpenerOnceAndMovesTheBoardToTheBack)
{
    startBoard();
    const auto pBoard = openWithThreeNearby();
    ASSERT_NE(pBoard, nullptr);
    tapOn(part<jqv::gui::Button>(*pBoard, "btnFinish"));
    harness().step(30);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0], (std::vector<std::uint64_t>{kNear1, kNear2, kSystem}));
    EXPECT_EQ(WindowManager::searchWindow<GpsBoard>(), pBoard);
    pBoard->onFinishButton(nullptr, nullptr);
    EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(GpsBoardTest, TheLastStepShowsTheMaximumAndTheUsedBonusesCount)
{
    startBoard();
    const auto pBoard = openWithThreeNearby(1);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_EQ(pBoard->getBonusNum(), 1);
    EXPECT_EQ(part<jqv::gui::BMFontLabelNumber>(*pBoard, "numBonusCount")->getNumber(), 2);

    m_web.answer("/api/char_list",
                 answered(200, R"({"body":[)" + communitytest::nearbyRecord(kNear1, "Ann", 12, 900) + "]}"));
    pBoard->onSearchButton(nullptr, nullptr);
    ASSERT_TRUE(submitted(2));
    answerSubmit(communitytest::kLocationResultSuccess);
    ASSERT_TRUE(waitFor(communitytest::kSearchLocationBonus, 2));
    answerBonus(communitytest::kLocationResultSuccess, {kNear1}, {{1, 1}});
    ASSERT_TRUE(
        runUntil([&] { return !pBoard->isRequest() && pBoard->getCharacters().getCharacterTotal() == 1; }));
    EXPECT_TRUE(pBoard->isBonusMax());
    EXPECT_TRUE(part<jqv::gui::Image>(*pBoard, "imageBonusMax")->isVisible());
    EXPECT_FALSE(part<jqv::gui::Image>(*pBoard, "imageBonus")->isVisible());
}

struct MaxCase {
    int maxRecord;
    std::size_t rows;
};

class GpsBoardRowsTest : public GpsBoardTest, public ::testing::WithParamInterface<MaxCase> {};

TEST_P(GpsBoardRowsTest, TheRowCountFollowsTheTextTableWithinItsCap)
{
    const MaxCase c = GetParam();
    startBoard(c.maxRecord);
    const auto pBoard = openWithThreeNearby();
    ASSERT_NE(pBoard, nullptr);
    EXPECT_EQ(pBoard->getMaxRecord(), static_cast<int>(c.rows));
    EXPECT_EQ(pBoard->getRows().size(), c.rows);
    pBoard->onFinishButton(nullptr, nullptr);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(m_results[0].size(), 3u) << "every id found goes to the opener";
}

INSTANTIATE_TEST_SUITE_P(MaxRecord, GpsBoardRowsTest,
                         ::testing::Values(MaxCase{2, 2}, MaxCase{10000, 50}, MaxCase{-3, 0}));

TEST_F(GpsBoardTest, AFailedFixClosesTheBoardAndAnswersTheOpenerOnceWithNobody)
{
    m_script.java().location().setReport(LocationReport::Failure);
    startBoard();
    const auto pBoard = open();
    ASSERT_NE(pBoard, nullptr);
    ASSERT_TRUE(runUntil([&] {
        m_script.java().waitForAnswers();
        return !m_results.empty();
    }));
    harness().step(30);
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_results[0].empty());
    EXPECT_FALSE(pBoard->isRequest());
    EXPECT_TRUE(received(communitytest::kSubmitCharLocation).empty());
    EXPECT_EQ(notices(), std::vector<std::string>{"Fix: failed"});
}

TEST_F(GpsBoardTest, WhileTheFixIsAwaitedTheCloseButtonCancelsItAndAReopeningAsksForNoSecondFix)
{
    m_script.java().location().setReport(LocationReport::Nothing);
    startBoard();
    const auto pBoard = open();
    ASSERT_NE(pBoard, nullptr);
    ASSERT_TRUE(runUntil([&] {
        m_script.java().waitForAnswers();
        return m_script.java().callsOf("startUpdatingLocation").size() == 1;
    }));
    EXPECT_TRUE(pBoard->isRequest());
    EXPECT_FALSE(part<jqv::gui::Button>(*pBoard, "btnSearch")->isTouchEnabled());
    EXPECT_TRUE(part<jqv::gui::Button>(*pBoard, "btnClose")->isTouchEnabled());
    auto* pMessage = part<jqv::gui::Label>(*pBoard, "labelNetworkMessage");
    harness().step(12);
    EXPECT_EQ(pMessage->getText(), "Looking around");

    GpsBoard::CreateParam again;
    EXPECT_FALSE(pBoard->openUI(again));
    m_script.java().waitForAnswers();
    EXPECT_EQ(m_script.java().callsOf("startUpdatingLocation").size(), 1u);

    pBoard->onCloseButton(nullptr, nullptr);
    ASSERT_TRUE(runUntil([&] {
        m_script.java().waitForAnswers();
        return !pBoard->isRequest();
    }));
    harness().step(30);
    EXPECT_TRUE(m_results.empty()) << "the reopening took the callback away";
    EXPECT_EQ(notices(), std::vector<std::string>{"Fix: cancelled"});
}

TEST_F(GpsBoardTest, TheBoardWithItsRowsIsDrawnOnTheSoftwareDevice)
{
    startBoard(5, true);
    const auto pBoard = openWithThreeNearby();
    ASSERT_NE(pBoard, nullptr);
    // The layout's root sits centred on the window's corner: centre it on the screen.
    pBoard->getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
    harness().runFor(1.0);
    // The window's frame, and the first row's background.
    const engine::Color4B frame = harness().pixels()->screenPixel(60, 1000);
    EXPECT_EQ(frame.r, 255);
    const engine::Color4B row = harness().pixels()->screenPixel(200, 500);
    EXPECT_EQ(row.g, 90);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/gps_board.png")));
}

TEST(UidCommonTest, TheGamesOwnCharactersHaveTheUpperSixteenBitsSet)
{
    EXPECT_TRUE(common::gmcl::UidCommon::isSystemCharacter(0xFFFF000000000000ull));
    EXPECT_TRUE(common::gmcl::UidCommon::isSystemCharacter(0xFFFFFFFFFFFFFFFFull));
    EXPECT_FALSE(common::gmcl::UidCommon::isSystemCharacter(0xFFFE000000000001ull));
    EXPECT_FALSE(common::gmcl::UidCommon::isSystemCharacter(0x0000FFFF00000000ull));
}

} // namespace
