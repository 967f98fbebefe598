// The loading window built from its layout: the title shown only with a quest name, the tip's
// window, and a layout without a required part failing the window.
#include "../../gui/PictureFixture.h"

#include "character/OwnManager.h"
#include "field_avatar/Avatar.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "scene/ReleaseScene/LoadingWindow.h"

#include "engine/lua/LuaEngine.h"
#include "game/testing/gui/LayoutWithout.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using jqv::LoadingWindow;

// Reads the layout from the source tree, so the test follows the real file. A file that can't be
// opened gives an empty string, not an error here.
std::string layout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_SCENE_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoadingWindowTest : public PictureFixture {
protected:
    // The package with the loading layout, without the part named `leftOut` when given.
    void start(const std::string& leftOut = "")
    {
        // Every pixel has the same colour, because these tests look at sizes and places, not at
        // picture content.
        const auto grey = [](int, int) { return engine::Color4B(90, 90, 90, 255); };
        const std::string loading = layout("loading.lua");
        resourcetest::StorageContents package;
        package
            .file(LoadingWindow::kLayoutPath,
                  leftOut.empty() ? loading : testkit::layoutWithout(loading, leftOut))
            .file("gui/loading/bg.png", png(720, 1280, grey))
            .file("gui/loading/title.png", png(200, 40, grey));
        startWith(package);
        // Begins with a new Lua engine, so nothing defined by an earlier test remains. The gui
        // bindings must be opened in that new state before a window is created, as the layout is a
        // Lua script.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
    }

    // The window factory and the Lua engine are both shared by the whole process, so each test
    // closes them for the next one.
    ~LoadingWindowTest() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }
};

TEST_F(LoadingWindowTest, TheTitleAndItsBackgroundShowOnlyWithAQuestName)
{
    start();
    struct Case {
        const char* name;
        bool shown;
    };
    // The two names are the two sides of the rule: an empty one hides the title and its
    // background, any text shows both.
    for (const Case& c : {Case{"", false}, Case{"The Old Well", true}}) {
        engine::RefPtr<LoadingWindow> pWindow(LoadingWindow::create(c.name, "tip", 0, ""));
        ASSERT_NE(pWindow, nullptr) << c.name;
        EXPECT_EQ(pWindow->getTitleLabel()->getText(), c.name);
        EXPECT_EQ(pWindow->getTitleLabel()->isVisible(), c.shown) << c.name;
        // The background is still expected to exist when hidden, so it is switched by visibility
        // and not left out of the window.
        ASSERT_NE(pWindow->getTitleBackground(), nullptr);
        EXPECT_EQ(pWindow->getTitleBackground()->isVisible(), c.shown) << c.name;
        EXPECT_NE(pWindow->getTipsWindow(), nullptr);
        // The title may be shrunk but is never enlarged beyond its layout size.
        EXPECT_LE(pWindow->getTitleLabel()->getScale(), 1.0f);
    }
}

// The window fits its background and node base to the screen from the origin: the background
// covers the whole screen and the title stands where the layout puts it.
TEST_F(LoadingWindowTest, TheBackgroundCoversTheScreenAndTheTitleKeepsItsPlace)
{
    start();
    engine::RefPtr<LoadingWindow> pWindow(LoadingWindow::create("The Old Well", "tip", 0, ""));
    ASSERT_NE(pWindow, nullptr);
    // The window needs its place in the scene, as the checks below compare world positions with
    // the screen.
    scene().addChild(pWindow.get());
    const engine::Node* pBackground = pWindow->getBackground();
    ASSERT_NE(pBackground, nullptr);
    const engine::Size size = pBackground->getContentSize();
    // Two opposite corners are enough to test the cover: the lower one must lie at or before the
    // origin and the upper one at or beyond 720 by 1280. The background may hang over the edges,
    // so these are inequalities and not equalities.
    const engine::Vec2 low = pBackground->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 high = pBackground->convertToWorldSpace(engine::Vec2(size.width, size.height));
    EXPECT_LE(low.x, 0.0f);
    EXPECT_LE(low.y, 0.0f);
    EXPECT_GE(high.x, 720.0f);
    EXPECT_GE(high.y, 1280.0f);
    const engine::Node* pTitle = pWindow->getTitleLabel();
    // A node's position is given in its parent's space, so the parent has to convert it, not the
    // title itself.
    const engine::Vec2 title = pTitle->getParent()->convertToWorldSpace(pTitle->getPosition());
    EXPECT_FLOAT_EQ(title.x, 360.0f);
    EXPECT_FLOAT_EQ(title.y, 1100.0f);
    // The scene belongs to the fixture, so the window is taken out before the local reference
    // ends.
    pWindow->removeFromParent();
}

TEST_F(LoadingWindowTest, ALayoutWithoutARequiredPartFailsTheWindow)
{
    // Creation gives null when the part is missing, so a caller gets either a complete window or
    // none.
    start("groupSymbolBase");
    EXPECT_EQ(LoadingWindow::create("", "", 0, ""), nullptr);
}

// Tries both ends of the range: kinds 2 and 5 have an animation, while their outer neighbours 1
// and 6 give an empty path.
TEST_F(LoadingWindowTest, EachSymbolKindNamesItsAnimation)
{
    EXPECT_EQ(LoadingWindow::getSymbolPath(2), "motion/npc/npc_011/npc_011_001_002_f.qxan");
    EXPECT_EQ(LoadingWindow::getSymbolPath(5), "motion/npc/npc_011/npc_011_001_008_f.qxan");
    EXPECT_TRUE(LoadingWindow::getSymbolPath(1).empty());
    EXPECT_TRUE(LoadingWindow::getSymbolPath(6).empty());
}

// The avatar symbol wears the own character's shape; other kinds without an animation show nothing.
TEST_F(LoadingWindowTest, TheAvatarSymbolWearsTheOwnCharactersShape)
{
    start();
    jqv::OwnManager::initialize();
    jqv::ShapeInfo own;
    // The identifiers all differ, so a value put in the wrong field would show. Those read back
    // below are 1 for sex, 3 for the motion object, 7 for the body and 8 for the hair.
    own.setShapeInfo(1, 3, 2, 4, 5, 7, 8, 9, 10, 11, 1.0f);
    // The own shape must be set before the windows are created, because the avatar takes it over
    // during creation.
    jqv::OwnManager::getInstance()->setShapeInfo(own);
    struct Case {
        int kind;
        const char* path;
        bool avatar;
    };
    // The last case gives the avatar kind a path to an absent file. The path takes precedence, and
    // its failure does not bring the avatar back, so the symbol group stays without one.
    for (const Case& c :
         {Case{LoadingWindow::kSymbol_Avatar, "", true}, Case{0, "", false}, Case{6, "", false},
          Case{LoadingWindow::kSymbol_Avatar, "motion/absent.qxan", false}}) {
        engine::RefPtr<LoadingWindow> pWindow(LoadingWindow::create("", "tip", c.kind, c.path));
        ASSERT_NE(pWindow, nullptr) << c.kind;
        std::vector<jqv::Avatar*> avatars;
        // The avatar has no accessor used here, so it is looked for by type among the symbol
        // group's children.
        for (engine::Node* pChild : pWindow->getSymbolGroup()->getChildren()) {
            if (auto* pAvatar = dynamic_cast<jqv::Avatar*>(pChild)) {
                avatars.push_back(pAvatar);
            }
        }
        // Must stop the test on a mismatch, since front() below is undefined on an empty vector.
        ASSERT_EQ(avatars.size(), c.avatar ? 1u : 0u) << c.kind << " " << c.path;
        EXPECT_EQ(pWindow->getSymbolPlayer(), nullptr);
        if (c.avatar) {
            const jqv::ShapeInfo& worn = avatars.front()->getShapeInfo();
            EXPECT_EQ(worn.getSex().getID(), 1);
            EXPECT_EQ(worn.getMotionObject().getID(), 3);
            EXPECT_EQ(worn.getBody().getID(), 7);
            EXPECT_EQ(worn.getHair().getID(), 8);
            EXPECT_FLOAT_EQ(avatars.front()->getScale(), 1.4f);
        }
    }
    // The fixture's destructor does not close this manager, so the test that started it does.
    jqv::OwnManager::terminate();
}

} // namespace
