/*
 * Checks where the arrangement functions hang a character's widgets on its WidgetLayer. The
 * fixture readies Lua, a package of pictures and layouts, and a streak view, then starts the layer
 * from the widget fixture. A test calls an arrange function for a player, enemy or battle symbol
 * and compares the resulting parent, alignment flags and offset through expectPlaced. Parents
 * matter as much as offsets, because a widget placed on another one moves with it and is forgotten
 * with it.
 */
#include "../../gui/NumberSheets.h"
#include "AnimationFixture.h"

#include "character/port/WinningStreakCountViewPort.h"
#include "character/widget/ActiveEnemyIcon.h"
#include "character/widget/CharacterLevel.h"
#include "character/widget/CharacterName.h"
#include "character/widget/EnemyKillCount.h"
#include "character/widget/ReceiveTargetIcon.h"
#include "character/widget/WidgetArrangement.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/port/ScopedPort.h"

#include <memory>

namespace {

namespace arrangement = jqv::widget_arrangement;
using jqv::WidgetBase;
using jqv::WidgetType;
using State = GmClProto::e_ActiveEnemyState;

// Served below under EnemyKillCount::kLayoutFile. The group sizes itself around a 60 x 30 number
// label that starts at 0, and createRootWindow is the function that returns the finished tree.
constexpr const char* kKillCountLayout = R"(
local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({
        guiType = gui.kGUI_Group, name = "enemykillcount",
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

// Gives the streak widget an empty component and ignores the count, so the tests using it can
// judge the placement but not what number is displayed.
class PlainStreakView final : public jqv::WinningStreakCountViewPort {
public:
    jqv::gui::Component* createView(int /*count*/) override { return jqv::gui::Component::create(); }
    void setCount(jqv::gui::Component* /*pView*/, int /*count*/) override {}
};

// One expected placement. The parent is an int and not a WidgetType so that -1 can stand for the
// root, which has no widget type of its own.
struct Placement {
    WidgetType type;
    // -1 for the root.
    int parent;
    // Bits that add up: 1 is above the parent, 2 below, 4 to the right and 8 to the left, so 5 is
    // above and to the right. An axis with no bit set is centred.
    int flags;
    engine::Vec2 offset;
};

// Every widget's picture, animation and layout, and a streak view of its own.
class WidgetArrangementTest : public AnimationFixture {
protected:
    WidgetArrangementTest()
    {
        // Dropping the Lua engine first means that the bindings are opened on a new state, with
        // nothing left from an earlier test. They have to be there before the kill counter's
        // layout runs, since its first line reads jqv.gui.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        resourcetest::StorageContents package;
        numbersheets::addSheets(package);
        const engine::Color4B white(255, 255, 255, 255);
        package.file("gui/Chat/field_chatparts05_1.png", png(60, 45, white))
            .file("gui/Chat/field_chatparts05_2.png", png(16, 24, white))
            .file(jqv::EnemyKillCount::kLayoutFile, kKillCountLayout)
            .file(jqv::ReceiveTargetIcon::kFile, animation(20, 30))
            .file(jqv::ActiveEnemyIcon::kIdlingFile, animation(30, 20))
            .file(jqv::ActiveEnemyIcon::kTargetingFile, animation(50, 40));
        // Comes last because startLayer passes the package on before it creates the layer, so the
        // files must already be in it.
        startLayer(package);
    }

    // Runs before the widget fixture's own destructor, and m_view is still alive during this body
    // because members are destroyed after it. The layer goes first and the Lua engine last, the
    // reverse of the set-up.
    ~WidgetArrangementTest() override
    {
        if (m_pLayer) {
            m_pLayer->unsetParent();
        }
        // With the pointer cleared here, the base destructor finds no layer and skips its own
        // unsetParent.
        m_pLayer = nullptr;
        jqv::utility::ReleaseObjectPool::clear();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // The ASSERT leaves this helper and not the calling test, so a loop over several placements
    // goes on after a missing widget. The type number in each message tells which placement
    // failed.
    void expectPlaced(const Placement& placement)
    {
        const WidgetBase* pWidget = m_pLayer->get(placement.type);
        ASSERT_NE(nullptr, pWidget) << placement.type;
        const jqv::gui::Component* pParent = placement.parent < 0
                                                 ? m_pLayer->getRoot()
                                                 : m_pLayer->get(static_cast<WidgetType>(placement.parent));
        EXPECT_EQ(pWidget->getParentComponent(), pParent) << placement.type;
        EXPECT_EQ(pWidget->getAlignmentFlags(), placement.flags) << placement.type;
        EXPECT_EQ(pWidget->getOffset(), placement.offset) << placement.type;
    }

    // As a member it is built before the constructor body, so the view is in place by the time the
    // layer starts.
    testkit::ScopedPort<jqv::WinningStreakCountViewPort> m_view{std::make_unique<PlainStreakView>()};
};

// The widgets form a chain: the name on the root, the prefix 4 above the name, the balloon on the
// prefix. The icon hangs to the left of the name, outside that stack.
TEST_F(WidgetArrangementTest, APlayerHasItsNamePrefixStateIconAndBalloon)
{
    ASSERT_TRUE(arrangement::arrangePlayer(*m_pLayer, false));
    for (const Placement& placement : {
             Placement{jqv::kWidgetType_CharacterName, -1, 1, {0, 0}},
             Placement{jqv::kWidgetType_CharacterNamePrefix, jqv::kWidgetType_CharacterName, 1, {0, 4}},
             Placement{jqv::kWidgetType_PlayerStateIcon, jqv::kWidgetType_CharacterName, 8, {0, 0}},
             Placement{jqv::kWidgetType_ChatBalloon, jqv::kWidgetType_CharacterNamePrefix, 1, {0, 0}},
         }) {
        expectPlaced(placement);
    }
    // arrangePlayer is given no name, so the label exists but stays empty until someone sets its
    // text.
    EXPECT_EQ(m_pLayer->get<jqv::CharacterName>(jqv::kWidgetType_CharacterName)->getText(), "");
    EXPECT_FALSE(m_pLayer->exist(jqv::kWidgetType_ReceiveTargetIcon));
}

TEST_F(WidgetArrangementTest, TheOwnPlayerAddsTheTargetedMarkOnTheRoot)
{
    ASSERT_TRUE(arrangement::arrangePlayer(*m_pLayer, true));
    // On the 40 x 80 model, flag 1 with this offset puts the mark's centre at x = 20 - 30 = -10
    // and its bottom edge at y = 80 - 30 = 50.
    expectPlaced({jqv::kWidgetType_ReceiveTargetIcon, -1, 1, {-30, -30}});
}

TEST_F(WidgetArrangementTest, InPvPTheStreakTakesThePrefixsPlaceAndCarriesTheBalloon)
{
    ASSERT_TRUE(arrangement::arrangePlayer(*m_pLayer, false));
    // Kept to show below that the same balloon object is moved, not replaced by a new one.
    const WidgetBase* pBalloon = m_pLayer->get(jqv::kWidgetType_ChatBalloon);
    ASSERT_TRUE(arrangement::arrangePvPStreak(*m_pLayer, 3));
    expectPlaced({jqv::kWidgetType_PvPWinningStreakCount, jqv::kWidgetType_CharacterName, 1, {0, 4}});
    expectPlaced({jqv::kWidgetType_ChatBalloon, jqv::kWidgetType_PvPWinningStreakCount, 1, {0, 0}});
    EXPECT_EQ(m_pLayer->get(jqv::kWidgetType_ChatBalloon), pBalloon);
    // The prefix is hidden but stays in the layer, so get still finds it. The streak has taken
    // over its parent, flags and offset.
    EXPECT_FALSE(m_pLayer->get(jqv::kWidgetType_CharacterNamePrefix)->isVisible());
    EXPECT_FALSE(m_pLayer->get(jqv::kWidgetType_CharacterNamePrefix)->containsChildComponent(pBalloon));
}

TEST_F(WidgetArrangementTest, AnEnemyShowsItsLevelAndWithAKillCountTheCounterAndPrefixIcon)
{
    ASSERT_TRUE(arrangement::arrangeEnemy(*m_pLayer, 30, false));
    const auto* pLevel = m_pLayer->get<jqv::CharacterLevel>(jqv::kWidgetType_CharacterLevel);
    ASSERT_NE(nullptr, pLevel);
    EXPECT_EQ(pLevel->getText(), "Lv 30");
    EXPECT_EQ(pLevel->getLabel()->getFontFillColor(), engine::Color3B(0, 162, 255));
    EXPECT_EQ(pLevel->getLabel()->getEdgeColor(), engine::Color3B(13, 65, 84));
    expectPlaced({jqv::kWidgetType_CharacterLevel, -1, 1, {0, 0}});
    EXPECT_FALSE(m_pLayer->exist(jqv::kWidgetType_EnemyKillCount));

    // The second arrangement reuses the same layer, so the first one's level has to go before the
    // counter's absence or presence means anything.
    m_pLayer->removeAll();
    ASSERT_TRUE(arrangement::arrangeEnemy(*m_pLayer, 30, true));
    expectPlaced({jqv::kWidgetType_EnemyKillCount, jqv::kWidgetType_CharacterLevel, 1, {0, 0}});
    expectPlaced({jqv::kWidgetType_PrefixIcon, jqv::kWidgetType_CharacterLevel, 8, {0, 0}});
}

// One icon object is placed three times, so each call after the first has to move a widget that
// already sits in the layer.
TEST_F(WidgetArrangementTest, TheActiveEnemysMarkSitsOverItsCounterWhileIdlingAndBesideItWhileTargeting)
{
    ASSERT_TRUE(arrangement::arrangeEnemy(*m_pLayer, 30, true));
    jqv::ActiveEnemyIcon* pIcon = jqv::ActiveEnemyIcon::create(State(State::IDLING));
    ASSERT_NE(nullptr, pIcon);
    ASSERT_TRUE(arrangement::placeActiveEnemyIcon(*m_pLayer, *pIcon, State(State::IDLING)));
    expectPlaced({jqv::kWidgetType_ActiveEnemyIcon, jqv::kWidgetType_EnemyKillCount, 1, {0, 0}});

    ASSERT_TRUE(arrangement::placeActiveEnemyIcon(*m_pLayer, *pIcon, State(State::TARGETING)));
    // Targeting moves the icon to the root. Flags 5 put its left edge at 40 - 30 = 10 and its
    // bottom edge at 80 - 30 = 50.
    expectPlaced({jqv::kWidgetType_ActiveEnemyIcon, -1, 5, {-30, -30}});

    // The icon is on the root at this point, so it survives the removal. Had it still been on the
    // counter, the layer would have forgotten it too. With no counter, idling falls back to the
    // level.
    m_pLayer->remove(jqv::kWidgetType_EnemyKillCount);
    ASSERT_TRUE(arrangement::placeActiveEnemyIcon(*m_pLayer, *pIcon, State(State::IDLING)));
    expectPlaced({jqv::kWidgetType_ActiveEnemyIcon, jqv::kWidgetType_CharacterLevel, 1, {0, 0}});
}

// Same shape as an enemy with a kill count, except that the name takes the level's place as the
// parent of the counter and the icon.
TEST_F(WidgetArrangementTest, ABattleSymbolShowsItsNameAndItsKillCount)
{
    ASSERT_TRUE(arrangement::arrangeBattleSymbol(*m_pLayer, "Golem", true));
    EXPECT_EQ(m_pLayer->get<jqv::CharacterName>(jqv::kWidgetType_CharacterName)->getText(), "Golem");
    expectPlaced({jqv::kWidgetType_CharacterName, -1, 1, {0, 0}});
    expectPlaced({jqv::kWidgetType_EnemyKillCount, jqv::kWidgetType_CharacterName, 1, {0, 0}});
    expectPlaced({jqv::kWidgetType_PrefixIcon, jqv::kWidgetType_CharacterName, 8, {0, 0}});
}

TEST_F(WidgetArrangementTest, TheFirstChatsBalloonGoesOverTheKillCountOrAboveTheRoot)
{
    ASSERT_TRUE(arrangement::arrangeEnemy(*m_pLayer, 30, true));
    ASSERT_TRUE(arrangement::addChatBalloonOnFirstChat(*m_pLayer));
    expectPlaced({jqv::kWidgetType_ChatBalloon, jqv::kWidgetType_EnemyKillCount, 1, {0, 0}});

    m_pLayer->removeAll();
    ASSERT_TRUE(arrangement::arrangeEnemy(*m_pLayer, 30, false));
    ASSERT_TRUE(arrangement::addChatBalloonOnFirstChat(*m_pLayer));
    // Without a counter the balloon goes on the root and not on the level, with its bottom edge at
    // y = 80 + 25 = 105.
    expectPlaced({jqv::kWidgetType_ChatBalloon, -1, 1, {0, 25}});
}

} // namespace
