/*
 * Runs the stock count view on a Lua layout and animation file held in memory. start() builds that
 * package and a new Lua state, then each test creates the view and checks which of its two groups
 * is visible, which number it shows and whether a load is pending. start() has to come before
 * GarageStockCountView::create, because the layout script calls the gui bindings registered there.
 */
#include "../../gui/PictureFixture.h"
#include "StockCountLayout.h"

#include "base/object/CCMakeShared.h"
#include "flash/player/FlashPlayer.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/lua/LuaEngine.h"

#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageStockCountView;

class GarageStockCountViewTest : public PictureFixture {
protected:
    void start(bool withLoading = true)
    {
        resourcetest::StorageContents package;
        // Not a flash animation: its load runs and fails.
        package.file(GarageStockCountView::kLayoutFile, stockCountLayout(withLoading))
            .file(GarageStockCountView::kLoadingAnimation, "not an animation");
        startWith(package);
        // Dropping the engine first gives each test a new Lua state, so no script globals carry
        // over; the gui bindings then have to be opened again on that state.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    // Runs before the base fixture's destructor, so what the base owns is still alive during this
    // teardown.
    ~GarageStockCountViewTest() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }
};

TEST_F(GarageStockCountViewTest, ShowsTheCountOrTheLoadingGroup)
{
    start();
    const auto pView = jqv::cc_make_shared(GarageStockCountView::create(0, false));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->getStockCountGroup()->isVisible());
    EXPECT_FALSE(pView->getLoadingGroup()->isVisible());
    // The layout gives the label 9, so reading 0 proves that the count passed to create replaced
    // it.
    EXPECT_EQ(pView->getStockCountLabel()->getNumber(), 0);
    pView->setStockCount(12);
    EXPECT_EQ(pView->getStockCountLabel()->getNumber(), 12);
    pView->setLoading(true);
    EXPECT_TRUE(pView->getLoadingGroup()->isVisible());
    EXPECT_FALSE(pView->getStockCountGroup()->isVisible());
}

TEST_F(GarageStockCountViewTest, LoadsTheAnimationOnceAndKeepsIt)
{
    start();
    const auto pView = jqv::cc_make_shared(GarageStockCountView::create(0, true));
    ASSERT_NE(pView, nullptr);
    // A second switch while the first load runs asks nothing more.
    pView->setLoading(true);
    EXPECT_TRUE(pView->isLoadPending());
    ASSERT_TRUE(harness().runUntil([&] { return !pView->isLoadPending(); }, 200));
    // Pending turning false means that the load ended, not that it succeeded: the player exists
    // and sits in the loading group even though its file could not be read.
    ASSERT_NE(pView->getLoadingPlayer(), nullptr);
    EXPECT_EQ(pView->getLoadingPlayer()->getParent(), pView->getLoadingGroup());
    pView->setLoading(false);
    pView->setLoading(true);
    // Checked with no step in between, so a newly started load would still show as pending here.
    EXPECT_FALSE(pView->isLoadPending());
}

TEST_F(GarageStockCountViewTest, ALayoutWithoutTheLoadingGroupGivesNoView)
{
    start(false);
    EXPECT_EQ(jqv::cc_make_shared(GarageStockCountView::create(0, false)), nullptr);
    EXPECT_TRUE(log().contains(
        "Failed to get component [garage stock count] file. gui/garage/garage_stock_count.lua"));
}

} // namespace
} // namespace garagetest
