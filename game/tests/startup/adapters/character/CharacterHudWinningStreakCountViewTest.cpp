/*
 * Runs the overhead win counter over the view that the HUD adapter supplies, built from a small
 * Lua layout placed in the test package. The constructor prepares the Lua state, the package and a
 * widget layer; the test then creates a counter, adds it to that layer and changes its count,
 * reading the outcome from the view behind it. The Lua engine, the window factory and the release
 * pool are shared by the whole process, so the destructor clears them once the layer is gone.
 */
#include "../../../gui/NumberSheets.h"
#include "../../../gui/PictureFixture.h"

#include "character/port/WinningStreakCountViewPort.h"
#include "character/widget/PvPWinningStreakCount.h"
#include "character/widget/WidgetLayer.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/pvp/PvPWinningStreakCountView.h"
#include "startup/adapters/character/CharacterHudWinningStreakCountView.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/port/ScopedPort.h"

#include <memory>

namespace {

using jqv::PvPWinningStreakCount;
using jqv::PvPWinningStreakCountView;

constexpr const char* kStreakLayout = R"(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "pvp_winning_streak_count_view", anchor = {0.5, 0.5},
        children = {
            { guiType = gui.kGUI_Group, name = "groupContent", groupAlign = gui.Group.kAlignHorizontal,
              groupAutoSize = true,
              children = {
                  { guiType = gui.kGUI_BMFontLabelNumber, name = "bmfontLabelCount", number = 0,
                    resource = "gui/number/digits.bss", dimensions = {60, 30} },
              } },
        } })
end
)";

// The overhead streak counter over the HUD's own streak view, on a widget layer.
class CharacterHudWinningStreakCountViewTest : public PictureFixture {
protected:
    CharacterHudWinningStreakCountViewTest()
    {
        // Dropping an engine left from before gives the GUI bindings a fresh Lua state; the layout
        // script reads jqv.gui from it.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        resourcetest::StorageContents package;
        numbersheets::addSheets(package);
        package.file(PvPWinningStreakCountView::kLayoutFile, kStreakLayout);
        startWith(package);
        m_pLayer = jqv::WidgetLayer::create(engine::Size(40, 80), engine::Vec2(), engine::Vec2());
        m_pLayer->setParent(&scene(), 0, 3);
    }

    ~CharacterHudWinningStreakCountViewTest() override
    {
        // The layer lets go of its widgets before the pool, the factory and the Lua engine are
        // torn down beneath them.
        m_pLayer->unsetParent();
        m_pLayer = nullptr;
        jqv::utility::ReleaseObjectPool::clear();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // As a member, the port is installed before the constructor body runs and stays so until the
    // destructor body has finished.
    testkit::ScopedPort<jqv::WinningStreakCountViewPort> m_view{
        std::make_unique<jqv::CharacterHudWinningStreakCountView>()};
    engine::RefPtr<jqv::WidgetLayer> m_pLayer;
};

TEST_F(CharacterHudWinningStreakCountViewTest, TheCounterShowsTheHudsViewFromTwoWinsOn)
{
    PvPWinningStreakCount* pStreak = PvPWinningStreakCount::create(1);
    ASSERT_NE(nullptr, pStreak);
    ASSERT_NE(nullptr, m_pLayer->add(pStreak, 1, engine::Vec2()));
    auto* pView = dynamic_cast<PvPWinningStreakCountView*>(pStreak->getView());
    ASSERT_NE(nullptr, pView);
    // A count of 1 is below the threshold of two wins, so the view is hidden and the counter takes
    // up no space.
    EXPECT_FALSE(pView->isVisible());
    EXPECT_EQ(pStreak->getContentSize(), engine::Size());

    pStreak->setCount(4);
    EXPECT_EQ(pView->getLabel()->getNumber(), 4);
    EXPECT_TRUE(pView->isVisible());
    EXPECT_EQ(pStreak->getContentSize(), pView->getContentSize());
    EXPECT_GT(pStreak->getContentSize().width, 0.0f);
    // The layer was created 80 high, and the counter's lower edge lies exactly at that height.
    EXPECT_FLOAT_EQ(pStreak->getBoundingBox().getMinY(), 80.0f);
}

} // namespace
