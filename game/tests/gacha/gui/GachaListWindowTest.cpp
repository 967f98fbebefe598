/*
 * Tests the window that lists the gachas on sale by opening it on test layouts and feeding it
 * server answers. startList() fills the package and starts the game, logIn() connects, openList()
 * creates the window, and answer() sends a list built from short Sale descriptions. The window
 * rebuilds its cells some frames after an answer, so the tests run the harness until
 * getInfoViews() has the expected size before they look at a cell. The last two tests take one
 * part out of a layout, once for the window and once for a cell.
 */
#include "../BoxGachaFixture.h"

#include "base/object/CCCapsule.h"
#include "base/time/GameTimer.h"
#include "gacha/gui/GachaDetailWindow.h"
#include "gacha/gui/GachaInfoView.h"
#include "gacha/gui/GachaListWindow.h"
#include "gacha/gui/boxgacha/BoxGachaDetailWindow.h"
#include "gui/EventArgs.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::GachaListWindow;

constexpr std::uint32_t kListAnswerId = 0x436029ae;

// Built as an aggregate, for example Sale{3, 50, kPointTypeMoney}, so the order of the fields
// matters: a new one put in the middle would shift the values of the tests.
struct Sale {
    int gachaID;
    int priority;
    int pointType = jqv::GachaInfoOne::kPointTypePayment;
    // In seconds, on the clock of now(). With zero the sale has no end and its cell hides the rest
    // time label.
    std::uint32_t endTime = 0;
    bool box = false;
    bool enabled = true;
};

GmClProto::t_GachaList recordOf(const Sale& sale)
{
    GmClProto::t_GachaList record;
    record.iGachaId = sale.gachaID;
    record.iPriority = sale.priority;
    record.eGachaPointType = sale.pointType;
    record.iUsePoint = 100;
    record.uEndTime = sale.endTime;
    record.is_box_gacha = sale.box;
    record.isEnable = sale.enabled;
    record.strGachaImageName = "ban";
    // The text carries the gacha ID, so that a test can tell which gacha a cell shows after the
    // window has sorted them.
    record.strGachaListExplainText = "explain " + std::to_string(sale.gachaID);
    return record;
}

class GachaListWindowTest : public BoxGachaFixture {
protected:
    void startList(const std::string& listLayout = layout("gacha_list.lua"),
                   const std::string& moneyCell = layout("gacha_list_one_poro.lua"))
    {
        package()
            .file(GachaListWindow::kLayoutFile, listLayout)
            .file(jqv::GachaInfoView::kPaymentLayoutFile, layout("gacha_list_one_vardel.lua"))
            .file(jqv::GachaInfoView::kMoneyLayoutFile, moneyCell)
            .file(jqv::GachaDetailWindow::kPaymentLayoutFile, layout("gacha_detail_vardel.lua"))
            .file(jqv::GachaDetailWindow::kMoneyLayoutFile, layout("gacha_detail_poro.lua"));
        startBox();
    }

    std::shared_ptr<GachaListWindow> openList()
    {
        std::shared_ptr<GachaListWindow> pWindow;
        // pWindow is null both before the callback and after a failed creation, so a flag of its
        // own tells when to stop waiting. The callback writes to locals, which is why the waiting
        // is done here.
        bool answered = false;
        EXPECT_TRUE(jqv::gui::WindowManager::createWindow<GachaListWindow>(
            [&](const std::shared_ptr<GachaListWindow>& pMade) {
                pWindow = pMade;
                answered = true;
            },
            engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f)));
        harness().runUntil([&] { return answered; });
        return pWindow;
    }

    void answer(const std::vector<Sale>& sales)
    {
        GmClProto::t_arrGachaList list;
        for (const Sale& sale : sales) {
            list.add(recordOf(sale));
        }
        m_game.peer().sendGameProcedure(procedure(kListAnswerId, list));
    }

    // getTime() counts milliseconds, while the end times in the records are in seconds.
    static std::uint32_t now() { return static_cast<std::uint32_t>(jqv::GameTimer::getTime() / 1000); }

    static void tap(jqv::gui::Button* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }
};

TEST_F(GachaListWindowTest, AsksForTheListAndShowsOneCellPerGachaHighestOrderFirst)
{
    startList();
    logIn();
    const auto pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(waitFor(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ, 1));
    EXPECT_EQ(received(Ids::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ)[0], std::string("\x46\x28\x24\xe0", 4));

    Sale money{3, 50, jqv::GachaInfoOne::kPointTypeMoney};
    Sale closed{4, 10};
    closed.enabled = false;
    // The list is sent unsorted. Priorities 90, 50, 20 and 10 put gachas 2, 3, 1 and 4 in that
    // order, so the money gacha with its own cell layout lands at index 1 and the disabled one,
    // covered and untouchable, at index 3.
    answer({Sale{1, 20}, Sale{2, 90}, money, closed});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 4; }));
    const std::vector<std::string> layouts = {"gachaCell", "gachaCellPoro", "gachaCell", "gachaCell"};
    const std::vector<std::string> explains = {"explain 2", "explain 3", "explain 1", "explain 4"};
    for (std::size_t at = 0; at < 4; ++at) {
        const jqv::GachaInfoView& view = *pWindow->getInfoViews()[at];
        EXPECT_EQ(view.getLayout()->getName(), layouts[at]) << at;
        EXPECT_EQ(part<jqv::gui::LabelTTF>(*view.getLayout(), "labelPromotionText")->getText(), explains[at]);
        EXPECT_FALSE(part<jqv::gui::LabelEdge>(*view.getLayout(), "labelSalesRestTime")->isVisible());
        EXPECT_EQ(view.getBannerCover()->isVisible(), at == 3) << at;
        EXPECT_EQ(view.getTouchButton()->isTouchEnabled(), at != 3) << at;
    }
    // A second answer rebuilds the cells.
    answer({Sale{5, 1}});
    // Going from four cells to one shows that the old cells are replaced; appending would give
    // five.
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 1; }));
}

TEST_F(GachaListWindowTest, WritesTheTimeLeftOfEachSaleInDaysHoursOrMinutes)
{
    startList();
    logIn();
    const auto pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    const std::uint32_t at = now();
    answer({Sale{1, 4, jqv::GachaInfoOne::kPointTypePayment, at + 90000},
            Sale{2, 3, jqv::GachaInfoOne::kPointTypePayment, at + 7200},
            Sale{3, 2, jqv::GachaInfoOne::kPointTypePayment, at + 3599},
            Sale{4, 1, jqv::GachaInfoOne::kPointTypePayment, at - 100},
            Sale{5, 0, jqv::GachaInfoOne::kPointTypePayment, 4000000000U}});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 5; }));
    // An end beyond 2^31 s is still ahead.
    const std::string farDays = std::to_string((std::int64_t{4000000000} - at) / 86400) + " days";
    // Whole units, rounded down, in the largest unit that fits: 90000 s is a day and an hour and
    // gives 1 days, 7200 s gives 2 hours, 3599 s gives 59 minutes. An end 100 s ago is held at 0
    // minutes instead of going negative. 4000000000 does not fit a signed 32-bit integer, so the
    // expected difference is taken in 64 bits.
    const std::vector<std::string> texts = {"1 days", "2 hours", "59 minutes", "0 minutes", farDays};
    for (std::size_t one = 0; one < 5; ++one) {
        const jqv::gui::Component& cell = *pWindow->getInfoViews()[one]->getLayout();
        const auto* pRest = part<jqv::gui::LabelEdge>(cell, "labelSalesRestTime");
        EXPECT_TRUE(pRest->isVisible());
        EXPECT_EQ(pRest->getText(), texts[one]);
        // The priorities fall from 4 to 0 in ID order, so cell k shows gacha k + 1. A sale with an
        // end has its text in this label; the first test reads labelPromotionText for sales
        // without one.
        EXPECT_EQ(part<jqv::gui::LabelTTF>(cell, "labelPromotionTextWhenSalesPeriod")->getText(),
                  "explain " + std::to_string(one + 1));
    }
}

TEST_F(GachaListWindowTest, StagesTheCellsInOneAfterAnotherAfterTheTitle)
{
    startList();
    logIn();
    const auto pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    answer({Sale{1, 3}, Sale{2, 2}, Sale{3, 1}});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 3; }));
    // The title slides in for 0.2 s, then cell k fades in from 0.1 + 0.07 k s.
    const double frame = harness().frameInterval();
    // Minus one marks a cell not seen yet. A cell that never fades in keeps it and fails the check
    // at the end.
    std::vector<double> startedAt(3, -1.0);
    // Each pass steps before it looks, so elapsed starts at one frame. The 0.8 s leave room after
    // the last expected start, 0.44 s for the third cell.
    for (double elapsed = frame; elapsed < 0.8; elapsed += frame) {
        harness().step();
        for (std::size_t at = 0; at < 3; ++at) {
            if (startedAt[at] < 0.0 && pWindow->getInfoViews()[at]->getLayout()->getOpacity() > 0) {
                startedAt[at] = elapsed;
            }
        }
    }
    const std::vector<double> expected = {0.2 + 0.1, 0.2 + 0.17, 0.2 + 0.24};
    for (std::size_t at = 0; at < 3; ++at) {
        EXPECT_NEAR(startedAt[at], expected[at], frame * 2.0) << at;
    }
}

TEST_F(GachaListWindowTest, OpensTheBoxOrTheOrdinaryDetailAndHidesItselfUntilItCloses)
{
    startList();
    logIn();
    const auto pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    Sale box{9, 2};
    // The box flag decides which detail window opens, even though this gacha also has the money
    // point type.
    box.box = true;
    box.pointType = jqv::GachaInfoOne::kPointTypeMoney;
    answer({box, Sale{7, 1}});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 2; }));

    tap(pWindow->getInfoViews()[0]->getTouchButton());
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::BoxGachaDetailWindow>() != nullptr; }));
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GachaDetailWindow>(), nullptr);
    EXPECT_FALSE(pWindow->getNodeBase()->isVisible());
    jqv::gui::WindowManager::closeWindow(jqv::gui::WindowManager::searchWindow<jqv::BoxGachaDetailWindow>());
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getNodeBase()->isVisible(); }));

    tap(pWindow->getInfoViews()[1]->getTouchButton());
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::GachaDetailWindow>() != nullptr; }));
    EXPECT_FALSE(pWindow->getNodeBase()->isVisible());
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GachaDetailWindow>()->getGachaID(), 7);

    // A tap on a gacha that the rebuilt list no longer holds does nothing.
    pWindow->onSelectGacha(nullptr, jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside,
                                                                jqv::CCCapsule<int>::create(99)));
    // Gives a wrongly opened window some frames to appear before the check that gacha 7 is still
    // the one shown.
    harness().runFor(0.1);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<jqv::GachaDetailWindow>()->getGachaID(), 7);

    // Leaving the list closes the ordinary detail window.
    pWindow->close();
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::GachaDetailWindow>() == nullptr; }));
}

TEST_F(GachaListWindowTest, FailsWithoutAPartOfItsLayout)
{
    startList(without("gacha_list.lua", "imageTitle"));
    log().clear();
    EXPECT_EQ(openList(), nullptr);
    EXPECT_TRUE(log().contains("Failed to getChildComponent [gacha list window]"));
}

TEST_F(GachaListWindowTest, LeavesOutACellWhoseLayoutLacksAPart)
{
    startList(layout("gacha_list.lua"), without("gacha_list_one_poro.lua", "imageBannerCover"));
    logIn();
    const auto pWindow = openList();
    ASSERT_NE(pWindow, nullptr);
    log().clear();
    // Gacha 2 is the one that needs the money cell, whose layout has no cover here. Its cell is
    // dropped and the failure logged, while the two payment cells and the window itself stay.
    answer({Sale{1, 3}, Sale{2, 2, jqv::GachaInfoOne::kPointTypeMoney}, Sale{3, 1}});
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getInfoViews().size() == 2; }));
    EXPECT_TRUE(log().contains("Failed to getChildComponent [gacha info view]"));
}

} // namespace
} // namespace gachatest
