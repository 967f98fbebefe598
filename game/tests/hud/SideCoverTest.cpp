/*
 * Checks the image strips that cover the room beside the design when the screen is wider than the
 * scaled design. start() builds a package with textures and a settings table, then puts the cover
 * on a HUD root of a chosen size. No window is really opened: raise() sends the window manager's
 * created and closed events straight to its dispatcher, and the tests read the two strips
 * afterwards. The cover, the settings text and the layout manager are singletons, so the fixture
 * terminates them after each test.
 */
#include "hud/SideCover.h"

#include "../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/HUDLayer.h"
#include "gui/TiledImage.h"
#include "gui/Window.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayerSideCover.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::SideCover;
using jqv::gui::WindowManager;

constexpr const char* kStone = "gui/bg/side_stone.png";
constexpr const char* kWood = "gui/bg/side_wood.png";
constexpr const char* kSand = "gui/bg/side_sand.png";

// Values are passed through unchecked, so the cases below can give an empty name or a scale of
// zero or less.
json11::Json entry(const std::string& name, double scale)
{
    return json11::Json::object{{"name", name}, {"scale", scale}};
}

// "gui_bg_settings" with the count and the entries given.
std::string settingsTable(int count, const std::vector<json11::Json>& entries)
{
    // The count is written independently of the entries, which lets a test state a count that is
    // negative or far larger than the table.
    json11::Json::object settings{{"num", count}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        settings["setting_" + std::to_string(i)] = entries[i];
    }
    return json11::Json(json11::Json::object{{"gui_bg_settings", settings}}).dump();
}

// The cover on a HUD root of the size given, over a package with three 50-point-wide textures and
// the "settings" table given; the window stack's events are raised as the stack raises them.
class SideCoverTest : public PictureFixture {
protected:
    ~SideCoverTest() override
    {
        SideCover::terminate();
        jqv::LocalizeText::terminate();
        jqv::HUDLayoutManager::terminate();
        // The root is null when a test ends without having called start().
        if (m_pRoot) {
            m_pRoot->removeFromParent();
        }
    }

    SideCover& start(const std::string& settings,
                     const engine::Size& renderSize = engine::Size(720.0f, 552.0f))
    {
        resourcetest::StorageContents package;
        for (const char* texture : {kStone, kWood, kSand}) {
            package.file(texture, png(50, 40, engine::Color4B(90, 80, 70, 255)));
        }
        package.file("json_resource/settings.json", settings);
        // The order matters: the package must be in place before the settings file is read from
        // it, and the settings before the cover is used, since tests look at its settings as soon
        // as start() returns. A test that depends on the shuffle must seed the random numbers
        // before calling start().
        startWith(package);
        jqv::LocalizeText::initialize({"./json_resource/settings.json"});
        jqv::HUDLayoutManager::initialize();
        m_pRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        m_pRoot->setContentSize(renderSize);
        scene().addChild(m_pRoot.get());
        jqv::HUDLayoutManager::linkToRender(m_pRoot);
        SideCover* pCover = SideCover::getInstance();
        scene().addChild(pCover);
        return *pCover;
    }

    // Opaque is the default because only such windows call for the strips; pass 0 for a window
    // that leaves them hidden.
    static std::shared_ptr<jqv::gui::Window>
    window(std::uint32_t attributes = jqv::gui::kWindowAttribute_Opaque)
    {
        auto pWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        pWindow->setAttributes(attributes);
        return pWindow;
    }

    static void raise(WindowManager::EventType type, const std::shared_ptr<jqv::gui::Window>& pWindow,
                      WindowManager::State state = WindowManager::Succeeded)
    {
        WindowManager::Event.dispatchEvent(
            type, std::make_shared<WindowManager::EventArgs>(WindowManager::EventArgs{state, pWindow, 1}));
    }

    static bool covered()
    {
        const SideCover& cover = *SideCover::getInstance();
        // Both strips have to be visible, so a cover showing on one side counts as uncovered.
        return cover.getLeftImage()->isVisible() && cover.getRightImage()->isVisible();
    }

    // The texture of the strips after one more full-screen window opened and closed.
    static std::string openAndClose()
    {
        const auto pWindow = window();
        raise(WindowManager::kEventType_WindowCreated, pWindow);
        // The path is read before the close event, while the strips still show. An empty result
        // means that the window did not bring them up.
        std::string texture = covered() ? SideCover::getInstance()->getLeftImage()->getResourcePath() : "";
        raise(WindowManager::kEventType_WindowClosed, pWindow);
        return texture;
    }

private:
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};

TEST_F(SideCoverTest, TheStripsStayWhileAnyFullScreenWindowIsOpen)
{
    start(settingsTable(1, {entry(kStone, 1.0)}));
    const auto pFirst = window();
    const auto pSecond = window();
    // Neither a window without the opaque attribute nor a failed creation counts as an open
    // full-screen window.
    raise(WindowManager::kEventType_WindowCreated, window(0));
    raise(WindowManager::kEventType_WindowCreated, window(), WindowManager::Failed);
    EXPECT_FALSE(covered());

    raise(WindowManager::kEventType_WindowCreated, pFirst);
    raise(WindowManager::kEventType_WindowCreated, pSecond);
    // Two windows are open, so closing the first leaves one and the strips stay. The failed close
    // that follows must not count either; only the successful close of the second window hides
    // them.
    raise(WindowManager::kEventType_WindowClosed, pFirst);
    EXPECT_TRUE(covered());
    raise(WindowManager::kEventType_WindowClosed, pSecond, WindowManager::Failed);
    EXPECT_TRUE(covered());
    raise(WindowManager::kEventType_WindowClosed, pSecond);
    EXPECT_FALSE(covered());
}

TEST_F(SideCoverTest, TheStripsFillTheRoomBesideTheScaledDesignInWholeTiles)
{
    // 552 points of height fit the design at 0.5: 180 points beside it, 90 before the scale of 2.
    SideCover& cover = start(settingsTable(1, {entry(kStone, 2.0)}));
    raise(WindowManager::kEventType_WindowCreated, window());

    ASSERT_TRUE(covered());
    for (jqv::gui::TiledImage* pImage : {cover.getLeftImage(), cover.getRightImage()}) {
        // The 90 points needed take two whole tiles of 50, which gives a width of 100. The height
        // is 552 / 2 = 276 and is not rounded to the 40-point tile height.
        EXPECT_EQ(engine::Size(100.0f, 276.0f), pImage->getContentSize());
        EXPECT_FLOAT_EQ(2.0f, pImage->getScale());
        EXPECT_EQ(kStone, pImage->getResourcePath());
    }
    // Each strip is anchored by its inner edge, 180 points in from its side of the screen. At
    // scale 2 a strip is 200 points wide, so the 20 points too many fall off the outer edge and
    // not over the design.
    EXPECT_FLOAT_EQ(180.0f, cover.getLeftImage()->getAnchorRect().left);
    EXPECT_FLOAT_EQ(180.0f, cover.getRightImage()->getAnchorRect().right);
    EXPECT_EQ(engine::Vec2(1.0f, 0.5f), cover.getLeftImage()->getAnchorPoint());
    EXPECT_EQ(engine::Vec2(0.0f, 0.5f), cover.getRightImage()->getAnchorPoint());
}

TEST_F(SideCoverTest, ThreeTexturesAreUsedInTurnAndThenStartOver)
{
    // The seed makes the shuffled order the same on each run. The test still does not depend on
    // that order: it sorts the first three textures before comparing them.
    srand48(7);
    start(settingsTable(3, {entry(kStone, 1.0), entry(kWood, 1.0), entry(kSand, 1.0)}));

    std::vector<std::string> used;
    used.reserve(4);
    for (int i = 0; i < 4; ++i) {
        used.push_back(openAndClose());
    }
    // The fourth window gets the first texture again, so a new round repeats the order and does
    // not shuffle anew.
    EXPECT_EQ(used[0], used[3]);
    std::vector<std::string> firstRound(used.begin(), used.begin() + 3);
    std::sort(firstRound.begin(), firstRound.end());
    EXPECT_EQ((std::vector<std::string>{kSand, kStone, kWood}), firstRound);
}

TEST_F(SideCoverTest, TheShuffleIsTheSeededSwapOfEachEntryWithAnEarlierOne)
{
    srand48(11);
    std::vector<std::string> expected = {kStone, kWood, kSand};
    // Entry 1 swaps with index 0 or 1, then entry 2 with index 0, 1 or 2, so an entry may also
    // stay where it is. Three entries take exactly two draws.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        std::swap(expected[i], expected[static_cast<std::size_t>(lrand48()) % (i + 1)]);
    }
    // Seeding again gives the cover the same two draws. Another lrand48() call inside start()
    // before the shuffle would shift the sequence and fail the comparison.
    srand48(11);
    const SideCover& cover =
        start(settingsTable(3, {entry(kStone, 1.0), entry(kWood, 1.0), entry(kSand, 1.0)}));

    std::vector<std::string> order;
    for (const SideCover::Setting& setting : cover.getSettings()) {
        order.push_back(setting.textureName);
    }
    EXPECT_EQ(expected, order);
}

// One set-up that must leave the strips hidden. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct UncoveredCase {
    const char* name;
    int count;
    std::vector<json11::Json> entries;
    engine::Size renderSize;
};

class SideCoverUncoveredTest : public SideCoverTest, public ::testing::WithParamInterface<UncoveredCase> {};

TEST_P(SideCoverUncoveredTest, LeavesTheSidesUncovered)
{
    const UncoveredCase& c = GetParam();
    start(settingsTable(c.count, c.entries), c.renderSize);

    EXPECT_EQ("", openAndClose());
}

// The first two cases have a screen at least as large as the 720 by 1104 design in both
// directions. The others use the 720 by 552 screen that does get strips in the tests above, so
// there it is the settings alone that keep the sides uncovered.
INSTANTIATE_TEST_SUITE_P(
    Cases, SideCoverUncoveredTest,
    ::testing::Values(
        UncoveredCase{"DesignFitsAtFullScale", 1, {entry(kStone, 1.0)}, engine::Size(1080.0f, 1920.0f)},
        UncoveredCase{"DesignFitsExactly", 1, {entry(kStone, 1.0)}, engine::Size(720.0f, 1104.0f)},
        UncoveredCase{"NoEntries", 0, {}, engine::Size(720.0f, 552.0f)},
        UncoveredCase{"NegativeCount", -3, {entry(kStone, 1.0)}, engine::Size(720.0f, 552.0f)},
        UncoveredCase{"EmptyName", 1, {entry("", 1.0)}, engine::Size(720.0f, 552.0f)},
        UncoveredCase{"MissingTexture", 1, {entry("gui/bg/none.png", 1.0)}, engine::Size(720.0f, 552.0f)},
        UncoveredCase{"ZeroScale", 1, {entry(kStone, 0.0)}, engine::Size(720.0f, 552.0f)},
        UncoveredCase{"NegativeScale", 1, {entry(kStone, -1.0)}, engine::Size(720.0f, 552.0f)}),
    [](const ::testing::TestParamInfo<UncoveredCase>& info) { return std::string(info.param.name); });

TEST_F(SideCoverTest, ACountBeyondTheTableReadsOnlyItsEntries)
{
    // The object holds "num" and "setting_0", so the count is cut from a billion to 2. The absent
    // "setting_1" still takes a place in the list, which is why the size is 2 and not 1.
    const SideCover& cover = start(settingsTable(1000000000, {entry(kStone, 1.0)}));

    // The count itself is one of the table's members, so at most two entries are read.
    EXPECT_EQ(2u, cover.getSettings().size());
}

TEST_F(SideCoverTest, LeavingTheSceneForgetsTheOpenWindowsAndUncovers)
{
    start(settingsTable(1, {entry(kStone, 1.0)}));
    raise(WindowManager::kEventType_WindowCreated, window());
    ASSERT_TRUE(covered());

    // The window is never closed, so the strips can only disappear because the cover left the
    // scene.
    SideCover::getInstance()->removeFromParent();
    EXPECT_FALSE(covered());
    scene().addChild(SideCover::getInstance());
    EXPECT_EQ(kStone, openAndClose());
}

TEST_F(SideCoverTest, TheCoverIsTheSideCoverLayersDefaultContentAndGoesWithIt)
{
    start(settingsTable(1, {entry(kStone, 1.0)}));
    // start() has put the cover into the scene; it must be detached first because a component can
    // have only one parent.
    SideCover::getInstance()->removeFromParent();
    auto pLayerWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
    jqv::HUDLayoutManager::add(pLayerWindow, jqv::HUDLayoutManager::kLayerType_SideCover);
    jqv::LayoutLayerSideCover& layer = jqv::LayoutLayerSideCover::getInstance();
    layer.render(pLayerWindow);

    layer.addDefault();
    EXPECT_EQ(pLayerWindow.get(), SideCover::getInstance()->getParentComponent());
    // Terminating the layer terminates the cover too. The fixture's destructor then calls
    // SideCover::terminate() a second time, so that call has to accept a cover that is already
    // gone.
    layer.terminate();
    EXPECT_FALSE(SideCover::isInitialize());
}

} // namespace
