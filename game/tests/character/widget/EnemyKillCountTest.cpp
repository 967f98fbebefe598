/*
 * Checks the kill counter that stands above a character's level: when it is visible, what size it
 * takes, how its pulse runs over time and how it fails without a usable layout. The fixture
 * registers the gui bindings in a fresh Lua engine, start() serves a layout and makes the layer,
 * and onLevel() adds a level with a counter aligned to it. A test then sets a count, shows it and
 * reads the window, the label or the recorded draws. The order matters, because a new count leaves
 * the window hidden until the next showKillCount().
 */
#include "KillCountLayout.h"
#include "WidgetFixture.h"

#include "character/widget/EnemyKillCount.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/lua/LuaEngine.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

using jqv::EnemyKillCount;

// The same root and groupContent as in kLayout but no bmfontLabelCount, so the layout file is
// found and creating the counter still fails.
constexpr const char* kLayoutWithoutCount = R"(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "enemykillcount",
        children = { { guiType = gui.kGUI_Group, name = "groupContent" } } })
end
)";

class EnemyKillCountTest : public WidgetFixture {
protected:
    EnemyKillCountTest()
    {
        // An engine left by an earlier test is dropped first, so the bindings go into a new state.
        // They must be there before a layout runs, since its first line reads jqv.gui.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    ~EnemyKillCountTest() override
    {
        // This body runs before the base fixture's destructor, so the scene is emptied here, while
        // the window factory and the Lua engine still exist. The engine goes last, after what was
        // built from its layouts.
        if (m_pLayer) {
            m_pLayer->unsetParent();
        }
        m_pLayer = nullptr;
        scene().removeAllChildren();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void start(const char* pLayout = killcountlayout::kLayout)
    {
        resourcetest::StorageContents package;
        // A null layout serves the digit sheets alone, which leaves the counter's layout file
        // missing.
        if (pLayout) {
            killcountlayout::addLayout(package, pLayout);
        } else {
            numbersheets::addSheets(package);
        }
        startLayer(package);
    }

    EnemyKillCount* onLevel()
    {
        // The level is 10 high and stands on the model's top at 80, so the counter above it starts
        // at 90. The 9 given to create() is not the count: a new counter reads 0.
        SizedWidget* pLevel = SizedWidget::create(jqv::kWidgetType_CharacterLevel, 30, 10);
        EXPECT_NE(nullptr, m_pLayer->add(pLevel, 1, engine::Vec2()));
        EnemyKillCount* pCount = EnemyKillCount::create(9);
        EXPECT_NE(nullptr, pCount);
        EXPECT_NE(nullptr, m_pLayer->add(pCount, jqv::kWidgetType_CharacterLevel, 1, engine::Vec2()));
        return pCount;
    }

    std::size_t additiveDraws()
    {
        const auto& draws = harness().device().draws();
        return static_cast<std::size_t>(std::count_if(draws.begin(), draws.end(), [](const auto& draw) {
            return draw.state.blend == engine::gfx::BlendFunc::kAdditive;
        }));
    }
};

TEST_F(EnemyKillCountTest, TheCountStartsAtZeroAndIsNeverShownAtZero)
{
    start();
    EnemyKillCount* pCount = onLevel();
    EXPECT_EQ(pCount->getType(), jqv::kWidgetType_EnemyKillCount);
    ASSERT_NE(nullptr, pCount->getLabel());
    EXPECT_EQ(pCount->getKillCount(), 0u);
    EXPECT_EQ(pCount->getLabel()->getNumber(), 0);

    // Showing a count of 0 is refused: the window stays hidden, and the empty size takes no room
    // in the stack above the model.
    pCount->showKillCount();
    EXPECT_FALSE(pCount->getWindow()->isVisible());
    EXPECT_EQ(pCount->getContentSize(), engine::Size());
    EXPECT_FALSE(pCount->isPulsing());
}

TEST_F(EnemyKillCountTest, ShownWithACountItTakesTheGroupsSizeAboveTheLevelAndPulses)
{
    start();
    EnemyKillCount* pCount = onLevel();
    pCount->setKillCount(12);
    EXPECT_EQ(pCount->getLabel()->getNumber(), 12);
    EXPECT_FALSE(pCount->getWindow()->isVisible());

    pCount->showKillCount();
    EXPECT_TRUE(pCount->getWindow()->isVisible());
    const engine::Size group = pCount->getGroup()->getContentSize();
    // Without this, two empty sizes would satisfy the comparison that follows.
    ASSERT_GT(group.width, 0.0f);
    EXPECT_EQ(pCount->getContentSize(), group);
    EXPECT_FLOAT_EQ(boxInRoot(*pCount).getMinY(), 90.0f);
    EXPECT_FLOAT_EQ(boxInRoot(*pCount).getMidX(), 20.0f);
    ASSERT_TRUE(pCount->isPulsing());

    // Two additive snapshots of the group in a square of its larger side.
    for (jqv::RenderSprite* pEffect : {pCount->getOuterEffect(), pCount->getInnerEffect()}) {
        ASSERT_NE(nullptr, pEffect);
        EXPECT_EQ(pEffect->getParent(), pCount->getWindow());
        EXPECT_EQ(pEffect->getBlendFunc(), engine::gfx::BlendFunc::kAdditive);
        EXPECT_EQ(pEffect->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(pCount->getOuterEffect()->getLocalZOrder(), 1);
    EXPECT_EQ(pCount->getInnerEffect()->getLocalZOrder(), 2);
}

TEST_F(EnemyKillCountTest, ThePulseBeatsTwiceThenRestsAndRepeatsEvery2Point6Seconds)
{
    start();
    EnemyKillCount* pCount = onLevel();
    pCount->setKillCount(3);
    pCount->showKillCount();
    jqv::gui::Group* pGroup = pCount->getGroup();

    // The group grows from 1.0 to 1.1 at 0.15 s and to 1.2 at 0.3 s, when the outer effect has
    // spread to 2.15 and faded out completely. At 0.7 s both are back at 1.0.
    harness().runFor(0.15);
    EXPECT_NEAR(pGroup->getScale(), 1.1f, 0.01f);
    EXPECT_NEAR(pCount->getInnerEffect()->getScale(), 1.2f, 0.01f);
    EXPECT_TRUE(pCount->getInnerEffect()->isVisible());
    harness().runFor(0.15);
    EXPECT_NEAR(pGroup->getScale(), 1.2f, 0.01f);
    EXPECT_NEAR(pCount->getInnerEffect()->getScale(), 0.6f, 0.02f);
    EXPECT_NEAR(pCount->getOuterEffect()->getScale(), 2.15f, 0.02f);
    EXPECT_EQ(pCount->getOuterEffect()->getOpacity(), 0);
    harness().runFor(0.4);
    EXPECT_FLOAT_EQ(pGroup->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(pCount->getOuterEffect()->getScale(), 1.0f);

    // 0.15 + 0.15 + 0.4 = 0.7 s have already run, so this stops at 2.6 + 0.15 s, where the second
    // cycle must repeat the 1.1 of the first.
    harness().runFor(2.6 - 0.7 + 0.15);
    EXPECT_NEAR(pGroup->getScale(), 1.1f, 0.02f);
    EXPECT_GT(additiveDraws(), 0u);
}

TEST_F(EnemyKillCountTest, ACountSetWhileShownHidesItUntilTheModelIsShownAgain)
{
    start();
    EnemyKillCount* pCount = onLevel();
    pCount->setKillCount(3);
    pCount->showKillCount();
    // Setting a count hides the window even though it was showing 3, and gives up its size as
    // well.
    pCount->setKillCount(4);
    EXPECT_FALSE(pCount->getWindow()->isVisible());
    EXPECT_EQ(pCount->getContentSize(), engine::Size());

    pCount->showKillCount();
    EXPECT_TRUE(pCount->getWindow()->isVisible());
    pCount->hideKillCount();
    EXPECT_FALSE(pCount->getWindow()->isVisible());
    pCount->setKillCount(0);
    pCount->showKillCount();
    EXPECT_FALSE(pCount->getWindow()->isVisible());
}

TEST_F(EnemyKillCountTest, ACountBeyondTheLabelsRangeShowsItsLargestNumber)
{
    start();
    EnemyKillCount* pCount = onLevel();
    // The counter keeps the full unsigned value while the label's int is clamped to 2147483647. A
    // plain 32-bit conversion would show -294967296 instead.
    pCount->setKillCount(4000000000U);
    EXPECT_EQ(pCount->getKillCount(), 4000000000U);
    EXPECT_EQ(pCount->getLabel()->getNumber(), std::numeric_limits<int>::max());
}

TEST_F(EnemyKillCountTest, AMissingLayoutOrPartFailsTheCounterWithALog)
{
    start(nullptr);
    EXPECT_EQ(nullptr, EnemyKillCount::create(0));
    EXPECT_TRUE(log().contains(
        "enemykillcountwindow not exist file . gui/character/enemykillcount/enemykillcount.lua"));

    // The resource manager that served the first package is ended, so the second start can serve
    // one that does hold the layout file.
    jqv::ResourceManager::terminate();
    start(kLayoutWithoutCount);
    EXPECT_EQ(nullptr, EnemyKillCount::create(0));
    EXPECT_TRUE(log().contains("Failed to get component [enemykillcount]."));
}

} // namespace
