/*
 * Runs Lua layout files through the window factory and checks the component trees that come out,
 * along with what is logged when a layout or a part of it fails. The fixture writes layouts,
 * pictures, number sheets and texts into a temporary package, starts the resource and text
 * services on it and opens the GUI module on a new Lua state. Tests call build() with a layout's
 * name and look parts up by name in the returned root. The factory and the Lua state are shared
 * singletons, so successive builds in one test affect each other, and several tests depend on that
 * order.
 */
#include "../resource/ResourceFixtures.h"
#include "../system/LogCapture.h"
#include "NumberSheets.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/FlashAnimation.h"
#include "gui/FlipAnimation.h"
#include "gui/GUIType.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "gui/Pager.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/TiledImage.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"

#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/lua/LuaEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "engine/text/TextLabel.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using jqv::gui::Component;
using jqv::gui::WindowFactory;

// Layouts copied from the source tree into the package. A new layout file needs its name here
// before build() can find it. The names "broken" and "absent" are left out on purpose: the first
// is written inline by the fixture, the second must not exist.
const std::vector<std::string> kFixtures{"sample",
                                         "cover",
                                         "missingRoot",
                                         "returnsNil",
                                         "returnsNumber",
                                         "returnsVec2",
                                         "failsAfterRedefining",
                                         "escapes",
                                         "loops",
                                         "loading",
                                         "labels",
                                         "buttons",
                                         "tabs",
                                         "pager",
                                         "scrolling",
                                         "animations",
                                         "nodeOperations"};

// A file that cannot be opened gives an empty string and no failure here, so a misspelt name shows
// up only later, as a layout without createRootWindow.
std::string fixtureText(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_LAYOUT_DIR) + "/" + name + ".lua");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fills all four bytes of each pixel with 200, so a 40 x 20 picture takes 3200 bytes. The tests
// here look at the size of these pictures, not at their colour.
std::string picture(int width, int height)
{
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(width, height, std::vector<std::uint8_t>(4 * width * height, 200));
    return std::string(bytes.begin(), bytes.end());
}

// The package path of a layout. The constructor writes under it and build() reads under it, so the
// two must go on sharing this function.
std::string layoutPath(const std::string& name)
{
    return "gui/test/" + name + ".lua";
}

// The fixture layouts and the localised texts in a package of their own, on a fresh Lua state with
// the module jqv.gui open.
class WindowFactoryTest : public testing::Test {
protected:
    WindowFactoryTest() : m_log(allSeverities())
    {
        // Everything is gathered here first and written to the temporary directory in one go by
        // writeTo() at the end of the chain.
        resourcetest::StorageContents package;
        for (const std::string& name : kFixtures) {
            package.file(layoutPath(name), fixtureText(name));
        }
        numbersheets::addSheets(package);
        package.file("gui/test/broken.lua", "function createRootWindow( return end")
            .file("gui/test/button_normal.png", picture(40, 20))
            .file("gui/test/button_pressed.png", picture(40, 20))
            .file("gui/test/frame.png", picture(30, 30))
            .file("json_resource/loading_texts.json",
                  R"({"message": {"loading": "Loading", "quoted": "say \"hi\"\n]] os.exit() --[["}})")
            .file("json_resource/loading_settings.json",
                  R"({"window": {"normal": "gui/test/loading.lua"},
                      "message": {"data_loading": {"text": "Loading", "text_end": "."}}})")
            .writeTo(m_package, "", "");
        // The package root comes before the services, because the paths handed to them lie inside
        // this package.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize(
            {"./json_resource/loading_texts.json", "./json_resource/loading_settings.json"});
        // Drops any state that already exists; the getInstance() that follows then makes a new
        // one, so globals such as createRootWindow do not carry over from one test to the next.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        // Forgets what the setup logged, so that the checks for present or absent messages concern
        // the test's own work.
        m_log.clear();
    }

    // Shuts down in the reverse order of the setup, the factory before the Lua state it runs
    // layouts on. This body runs before the members are destroyed, so the harness, the package
    // directory and the log are still there.
    ~WindowFactoryTest() override
    {
        WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
    }

    // Static, because the constructor's initialiser list calls it before m_log exists.
    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    // Holds the root in a RefPtr so that it survives the frames a test steps through. The result
    // is empty when the factory builds nothing, so callers test it before use. No test here passes
    // force as true, so a layout that is already loaded need not be run again.
    static engine::RefPtr<Component> build(const std::string& name, bool force = false)
    {
        return engine::RefPtr<Component>(
            WindowFactory::getInstance()->createWindowFromFile(layoutPath(name), force));
    }

    // The harness is declared first and so destroyed last, after the log capture and the package
    // directory.
    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"game-window-factory"};
    LogCapture m_log;
};

TEST_F(WindowFactoryTest, SampleWindowBuildsItsTreeFromTheDataTables)
{
    const auto pRoot = build("sample");
    ASSERT_TRUE(pRoot);
    EXPECT_EQ(pRoot->getGUIType(), jqv::gui::kGUI_Window);
    EXPECT_EQ(pRoot->getName(), "root");

    // The lookup by name returns a plain Component, so the cast also checks that the table's entry
    // became a Group. ASSERT_NE ends the test on null before the pointer is used.
    auto* pRows = dynamic_cast<jqv::gui::Group*>(pRoot->findChildComponentByName("rows"));
    ASSERT_NE(pRows, nullptr);
    EXPECT_EQ(pRows->getAlign(), jqv::gui::Group::kAlignVertical);
    EXPECT_FLOAT_EQ(pRows->getGap(), 10.0f);
    EXPECT_TRUE(pRows->isAutoSize());
    ASSERT_NE(pRows->getChildComponents(), nullptr);
    EXPECT_EQ(pRows->getChildComponents()->size(), 3u);
    // Looked up through the group and not through the root, which shows that the row was nested
    // inside it.
    const Component* pRow = pRows->findChildComponentByName("row");
    ASSERT_NE(pRow, nullptr);
    EXPECT_TRUE(pRow->isEnabledContentSize());
    EXPECT_EQ(pRow->getContentSize(), engine::Size(200.0f, 40.0f));
    EXPECT_EQ(pRow->getColor(), engine::Color3B(200, 0, 0));
    EXPECT_EQ(pRow->getOpacity(), 255);

    const Component* pPinned = pRoot->findChildComponentByName("pinned");
    ASSERT_NE(pPinned, nullptr);
    EXPECT_EQ(pPinned->getTag(), 7);
    EXPECT_EQ(pPinned->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(pPinned->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(pPinned->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(pPinned->getRotation(), 90.0f);
    // The anchor point and the anchor are separate settings: the first is a point, here (0, 1),
    // the second a set of edges, here holding top and left but not bottom.
    EXPECT_EQ(pPinned->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    EXPECT_FALSE(pPinned->isVisible());
    EXPECT_FALSE(pPinned->isEnabled());
    EXPECT_TRUE(pPinned->isTouchEnabled());
    EXPECT_TRUE(pPinned->getAnchor().has(jqv::gui::Anchor::kTop));
    EXPECT_TRUE(pPinned->getAnchor().has(jqv::gui::Anchor::kLeft));
    EXPECT_FALSE(pPinned->getAnchor().has(jqv::gui::Anchor::kBottom));
    EXPECT_EQ(pPinned->getAnchorRect(), jqv::gui::Rect(12.0f, 0.0f, 8.0f, 0.0f));

    const Component* pOk = pRoot->findChildComponentByName("btnOk");
    ASSERT_NE(pOk, nullptr);
    EXPECT_EQ(pOk->getGUIType(), jqv::gui::kGUI_Button);
    EXPECT_EQ(pOk->getPosition(), engine::Vec2(360.0f, 200.0f));

    const Component* pScroll = pRoot->findChildComponentByName("scroll");
    ASSERT_NE(pScroll, nullptr);
    EXPECT_EQ(pScroll->getGUIType(), jqv::gui::kGUI_ScrollArea);

    const Component* pWeb = pRoot->findChildComponentByName("web");
    ASSERT_NE(pWeb, nullptr);
    EXPECT_EQ(pWeb->getGUIType(), jqv::gui::kGUI_WebView);

    // A type without a builder yields nothing.
    EXPECT_EQ(pRoot->findChildComponentByName("ignored"), nullptr);
    // Agrees with the five parts looked up above: rows, pinned, btnOk, scroll and web. The three
    // rows are children of the group and do not count here.
    EXPECT_EQ(pRoot->getChildComponents()->size(), 5u);
}

// A layout that computes with the value types' constants and works on the window's nodes itself.
TEST_F(WindowFactoryTest, ALayoutUsingTheValueTypesAndNodeOperationsOpensItsWindow)
{
    const auto pRoot = build("nodeOperations");
    ASSERT_TRUE(pRoot);
    EXPECT_TRUE(pRoot->isCascadeOpacityEnabled());
    EXPECT_TRUE(pRoot->isCascadeColorEnabled());
    const Component* pPanel = pRoot->findChildComponentByName("panel");
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(pPanel->getColor(), engine::Color3B::ORANGE);
    // Reads the displayed opacity and not the panel's own, since the root has been found to
    // cascade opacity to its children.
    EXPECT_EQ(pPanel->getDisplayedOpacity(), 128);
    EXPECT_FLOAT_EQ(pPanel->getSkewX(), 10.0f);
    EXPECT_EQ(pPanel->getPosition(), engine::Vec2(380.0f, 660.0f));
    EXPECT_EQ(pPanel->getAnchorPoint(), engine::Vec2::ANCHOR_TOP_RIGHT);
    EXPECT_EQ(pPanel->getContentSize(), engine::Size(400.0f, 200.0f));
}

TEST_F(WindowFactoryTest, AClassTheModuleDoesNotBindYieldsNothingAndTheRestIsBuilt)
{
    lua_State* pState = engine::lua::LuaEngine::getInstance()->state();
    // Takes the class out of the module's table before the layout runs. The change lives in this
    // Lua state only, and the next test's fixture opens another.
    ASSERT_EQ(luaL_dostring(pState, "jqv.gui.WebView = nil"), 0);

    const auto pRoot = build("sample");
    ASSERT_TRUE(pRoot);
    EXPECT_EQ(pRoot->findChildComponentByName("web"), nullptr);
    // Two messages are expected for one lost part: the first names the class, the second the entry
    // of the layout that wanted it.
    EXPECT_TRUE(m_log.contains("[GUI Lua Error] Class is not bound. Class:WebView"));
    EXPECT_TRUE(m_log.contains("[GUI Lua Error] Failed to create component. Type:24, Name:web"));
    // The five children of the full sample less the web view. One failing entry does not stop the
    // ones around it.
    EXPECT_EQ(pRoot->getChildComponents()->size(), 4u);
}

TEST_F(WindowFactoryTest, SameLayoutRunsOnceAndBuildsAFreshTreeEachTime)
{
    const auto pFirst = build("sample");
    const auto pSecond = build("sample");
    ASSERT_TRUE(pFirst);
    ASSERT_TRUE(pSecond);
    // Both roots are still held here, so different addresses do mean two objects and not one
    // address used twice.
    EXPECT_NE(pFirst.get(), pSecond.get());
    EXPECT_EQ(WindowFactory::getInstance()->getLastPath(), layoutPath("sample"));

    // Another layout replaces createRootWindow.
    const auto pCover = build("cover");
    ASSERT_TRUE(pCover);
    EXPECT_EQ(pCover->getName(), "cover");
}

// The engine's Lua state closed and opened again while the factory lives holds neither the helper
// script nor the last layout's createRootWindow: the last layout and any other build there again.
TEST_F(WindowFactoryTest, AReopenedLuaStateBuildsTheLastLayoutAndAnyOtherAgain)
{
    // A layout to build after the reopening and the name its root must have.
    struct Case {
        const char* layout;
        const char* rootName;
    };
    // Makes "sample" the last layout. The first case then asks for the same path again, where
    // remembering the path alone would lead to calling a function the new state lacks. The second
    // case asks for another path in yet another new state.
    ASSERT_TRUE(build("sample"));
    for (const Case& reopened : {Case{"sample", "root"}, Case{"cover", "cover"}}) {
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        const auto pRoot = build(reopened.layout);
        ASSERT_TRUE(pRoot) << reopened.layout;
        EXPECT_EQ(pRoot->getName(), reopened.rootName);
    }
}

TEST_F(WindowFactoryTest, APreloadedLayoutBuildsOnceItHasArrived)
{
    WindowFactory::getInstance()->preloadScript(layoutPath("cover"));
    // The preload finishes in later frames, so the harness is run until the cache holds the file.
    // A load that does not finish in time fails this check instead of hanging.
    EXPECT_TRUE(m_harness.runUntil([] { return jqv::ResourceManager::isCached(layoutPath("cover")); }, 2000));
    const auto pCover = build("cover");
    ASSERT_TRUE(pCover);
    EXPECT_EQ(pCover->getName(), "cover");
}

TEST_F(WindowFactoryTest, LocalisedTextsArriveAsLuaStringsWhateverTheyHold)
{
    const auto pCover = build("cover");
    ASSERT_TRUE(pCover);
    const Component* pMessage = pCover->findChildComponentByName("message");
    ASSERT_NE(pMessage, nullptr);
    ASSERT_NE(pMessage->getChildComponents(), nullptr);
    ASSERT_EQ(pMessage->getChildComponents()->size(), 1u);
    // The text holds quotes, a line break and "]]", which would end a Lua long string, followed by
    // a call. Had it been pasted into script source, the call could have run; as a plain value it
    // comes back character for character as a child's name.
    EXPECT_EQ(pMessage->getChildComponents()->front()->getName(), "say \"hi\"\n]] os.exit() --[[");
}

// A layout that must be refused and a piece of the message that must be logged for it.
struct RejectedRootCase {
    const char* name;
    const char* logged;
};

// Derives from the fixture, so each case has a package, a Lua state and a log of its own.
class WindowFactoryRejectsTest : public WindowFactoryTest,
                                 public testing::WithParamInterface<RejectedRootCase> {};

TEST_P(WindowFactoryRejectsTest, ALayoutWithoutAComponentRootBuildsNothing)
{
    EXPECT_FALSE(build(GetParam().name));
    EXPECT_TRUE(m_log.contains(GetParam().logged));
}

// The cases cover a root function that is missing, one that returns the wrong kind of value, a
// script that does not end, one that does not compile and a file that is not there. A Vec2 is
// userdata just as a component is, so being userdata is not enough to pass. For "broken" only the
// prefix is compared, which leaves the parser's wording open.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WindowFactoryRejectsTest,
    testing::Values(
        RejectedRootCase{"missingRoot",
                         "[LUA ERROR] name 'createRootWindow' does not represent a Lua function"},
        RejectedRootCase{"returnsNil", "[LUA ERROR] 'createRootWindow' returned nil, not a component"},
        RejectedRootCase{"returnsNumber", "[LUA ERROR] 'createRootWindow' returned number, not a component"},
        RejectedRootCase{"returnsVec2", "[LUA ERROR] 'createRootWindow' returned userdata, not a component"},
        RejectedRootCase{"loops", "instruction budget of 2000000 exceeded"},
        RejectedRootCase{"broken", "[LUA ERROR]"}, RejectedRootCase{"absent", "gui/test/absent.lua"}),
    [](const testing::TestParamInfo<RejectedRootCase>& info) { return std::string(info.param.name); });

TEST_F(WindowFactoryTest, ALayoutThatFailsAfterRedefiningItsRootRunsAgainNextTime)
{
    // Three builds in this order are the point. The second layout replaces createRootWindow and
    // then fails, so the function in the Lua state is no longer the sample's. The third build must
    // run the sample again; if it relied on the sample being the last good layout, it would call
    // the wrong function.
    ASSERT_TRUE(build("sample"));
    EXPECT_FALSE(build("failsAfterRedefining"));
    EXPECT_TRUE(m_log.contains("the layout breaks after redefining createRootWindow"));

    const auto pRoot = build("sample");
    ASSERT_TRUE(pRoot);
    EXPECT_EQ(pRoot->getName(), "root");
}

TEST_F(WindowFactoryTest, ALayoutThatDoesNotCompileKeepsTheLastOne)
{
    ASSERT_TRUE(build("sample"));
    // A script that does not compile runs no line, so the sample's createRootWindow is untouched
    // and the last path may stay. This differs from a layout that fails halfway.
    EXPECT_FALSE(build("broken"));
    EXPECT_EQ(WindowFactory::getInstance()->getLastPath(), layoutPath("sample"));
}

TEST_F(WindowFactoryTest, ALayoutReachesNoFileProcessOrModule)
{
    const auto pRoot = build("escapes");
    ASSERT_TRUE(pRoot);
    // The root is named after every escape that worked: none.
    EXPECT_EQ(pRoot->getName(), "");
    // A relative file name could land in the package or in the working directory, so both places
    // are checked.
    EXPECT_FALSE(std::ifstream(m_package.path() + "/escaped").good());
    EXPECT_FALSE(std::ifstream("escaped").good());
}

TEST_F(WindowFactoryTest, TheLoadingLayerShowsTheWindowOfItsLayout)
{
    // The loading layer gets its window through this function, which hands the request on to the
    // factory. It is set before the layer is initialised and shown.
    jqv::loading::LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
        return WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
    });
    engine::Layer* pParent = engine::Layer::create();
    m_harness.scene().addChild(pParent);
    jqv::loading::LoadingLayer::initialize();
    auto* pLayer = jqv::loading::LoadingLayer::getInstance();
    // The layer is linked to a parent that is already in the scene, and only then shown.
    pLayer->linkToRender(pParent);

    pLayer->show();
    // The fixture's settings name gui/test/loading.lua as the normal window, so show() leads to
    // the layout "loading", and the window is found by its tag.
    const engine::Node* pWindow =
        pLayer->getRootComponent()->getChildByTag(jqv::loading::LoadingLayer::kWindowTag);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getName(), "loading");
    EXPECT_FALSE(m_log.contains("failed to load window lua file"));

    jqv::loading::LoadingLayer::terminate();
    // Takes the function out again, so that it does not stay behind for tests that run later in
    // the same process.
    jqv::loading::LoadingLayer::setWindowFactory(nullptr);
}

} // namespace

TEST_F(WindowFactoryTest, LabelsAndNumbersTakeTheirTextFontAndLookFromTheDataTable)
{
    const auto pRoot = build("labels");
    ASSERT_TRUE(pRoot);
    auto* pTitle = pRoot->findChildComponentByName<jqv::gui::LabelTTF>("title");
    ASSERT_NE(pTitle, nullptr);
    // Reads the shown text, which has been cut short and ends in dots, and not the text that was
    // set.
    EXPECT_EQ(pTitle->getShownText(), "abcd...");
    EXPECT_EQ(pTitle->getFontName(), "Arial");
    EXPECT_EQ(pTitle->getFontSize(), 20.0f);
    EXPECT_EQ(pTitle->getDimensions(), engine::Size(0.0f, 40.0f));
    EXPECT_EQ(pTitle->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentRight);
    EXPECT_EQ(pTitle->getVerticalAlignment(), jqv::gui::kTextVerticalAlignmentCenter);
    // The colour, shadow and outline are read from the engine label inside the component, to show
    // that the table's values got all the way down.
    const engine::TextLabel* pText = pTitle->getTextLabel();
    EXPECT_EQ(pText->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(pText->getShadowOffset(), engine::Size(4.0f, 4.0f));
    EXPECT_EQ(pText->getShadowColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(pText->getShadowBlurRadius(), 2);
    EXPECT_EQ(pText->getOutlineColor(), engine::Color4B(0, 0, 255, 255));
    EXPECT_EQ(pText->getOutlineSize(), 2);

    auto* pPlain = pRoot->findChildComponentByName<jqv::gui::LabelTTF>("plain");
    ASSERT_NE(pPlain, nullptr);
    // This label comes out with an empty text and is still built.
    EXPECT_EQ(pPlain->getText(), "");

    auto* pEdged = pRoot->findChildComponentByName<jqv::gui::LabelEdge>("edged");
    ASSERT_NE(pEdged, nullptr);
    EXPECT_EQ(pEdged->getText(), "edge");
    EXPECT_EQ(pEdged->getFontSize(), 16.0f);
    EXPECT_EQ(pEdged->getFontFillColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(pEdged->getEdgeColor(), engine::Color3B(0, 0, 128));
    auto* pFlat = pRoot->findChildComponentByName<jqv::gui::LabelEdge>("flat");
    ASSERT_NE(pFlat, nullptr);
    EXPECT_FALSE(pFlat->isEdgeEnabled());

    auto* pCounter = pRoot->findChildComponentByName<jqv::gui::BMFontLabelNumber>("counter");
    ASSERT_NE(pCounter, nullptr);
    EXPECT_EQ(pCounter->getNumber(), 7);
    EXPECT_EQ(pCounter->getDimensions(), engine::Size(100.0f, 40.0f));
    EXPECT_EQ(pCounter->getHorizontalAlignment(), jqv::gui::kTextHorizontalAlignmentLeft);
    EXPECT_EQ(pCounter->getDigitGap(), 2);
    EXPECT_TRUE(pCounter->getZeroFillEnable());
    EXPECT_EQ(pCounter->getZeroFillDigitNum(), 3);
    EXPECT_TRUE(pCounter->getSuffixEnable());
    EXPECT_EQ(pCounter->getSuffixGap(), 1);
    // The number 7 filled with zeros to three places is shown as 007, hence three sprites.
    ASSERT_EQ(pCounter->getDigitSprites().size(), 3u);
    // Three digits of 20 make 60, the two gaps between them 4 and the suffix gap 1, so the suffix
    // starts at 65.
    EXPECT_EQ(pCounter->getSuffixSprite()->getPositionX(), 3 * 20.0f + 2 * 2.0f + 1.0f);
    EXPECT_FALSE(m_log.contains("[GUI Lua Error]"));
}

TEST_F(WindowFactoryTest, ButtonsAndPicturesTakeTheirPartsAndSizesFromTheDataTable)
{
    const auto pRoot = build("buttons");
    ASSERT_TRUE(pRoot);
    auto* pClose = pRoot->findChildComponentByName<jqv::gui::Button>("btnClose");
    ASSERT_NE(pClose, nullptr);
    EXPECT_EQ(pClose->getPosition(), engine::Vec2(360.0f, 200.0f));
    auto* pOff = dynamic_cast<const jqv::gui::Image*>(pClose->getNormalComponent());
    ASSERT_NE(pOff, nullptr);
    EXPECT_EQ(pOff->getName(), "off");
    EXPECT_EQ(pOff->getContentSize(), engine::Size(40.0f, 20.0f));
    // A button holds the parts for all its states at once and shows the one that applies. At rest
    // that is the normal one, so the highlighted and disabled parts exist but are hidden.
    EXPECT_TRUE(pOff->isVisible());
    ASSERT_NE(pClose->getHighlightedComponent(), nullptr);
    EXPECT_FALSE(pClose->getHighlightedComponent()->isVisible());
    auto* pDead = dynamic_cast<const jqv::gui::Image9Slice*>(pClose->getDisabledComponent());
    ASSERT_NE(pDead, nullptr);
    EXPECT_EQ(pDead->getContentSize(), engine::Size(60.0f, 40.0f));
    EXPECT_FALSE(pDead->isVisible());
    const auto* pCaption = dynamic_cast<const jqv::gui::LabelTTF*>(pClose->getNormalLabel());
    ASSERT_NE(pCaption, nullptr);
    EXPECT_EQ(pCaption->getText(), "Close");
    // The caption needs the higher order to be drawn over the button's picture.
    EXPECT_GT(pCaption->getLocalZOrder(), pOff->getLocalZOrder());

    auto* pBroken = pRoot->findChildComponentByName<jqv::gui::Button>("btnBroken");
    ASSERT_NE(pBroken, nullptr);
    // A picture that cannot be loaded costs the button that part only. The button itself is built,
    // and the log names the file.
    EXPECT_EQ(pBroken->getNormalComponent(), nullptr);
    EXPECT_TRUE(m_log.contains("Can not create image. name:gui/test/missing.png"));

    auto* pPanel = pRoot->findChildComponentByName<jqv::gui::Image9Slice>("panel");
    ASSERT_NE(pPanel, nullptr);
    // The origin size stays at 30 x 15 while the content size is 100 x 50, so stretching the panel
    // leaves the former alone.
    EXPECT_EQ(pPanel->getOriginSize(), engine::Size(30.0f, 15.0f));
    EXPECT_EQ(pPanel->getContentSize(), engine::Size(100.0f, 50.0f));

    auto* pWall = pRoot->findChildComponentByName<jqv::gui::TiledImage>("wall");
    ASSERT_NE(pWall, nullptr);
    EXPECT_EQ(pWall->getSpriteOffsetPointRatio(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(pWall->getContentSize(), engine::Size(100.0f, 40.0f));
    EXPECT_EQ(pWall->getResourcePath(), "gui/test/button_normal.png");

    auto* pShade = pRoot->findChildComponentByName<jqv::gui::SolidColorRectangle>("shade");
    ASSERT_NE(pShade, nullptr);
    EXPECT_EQ(pShade->getOpacity(), 128);
    EXPECT_EQ(pShade->getContentSize(), engine::Size(720.0f, 100.0f));

    auto* pBlank = pRoot->findChildComponentByName<jqv::gui::Image>("blank");
    ASSERT_NE(pBlank, nullptr);
    // An image without a sprite is still a component and keeps its place in the tree.
    EXPECT_EQ(pBlank->getSprite(), nullptr);
}

TEST_F(WindowFactoryTest, TabBarsTakeTheirTabsAndLooksFromTheDataTable)
{
    const auto pRoot = build("tabs");
    ASSERT_TRUE(pRoot);
    auto* pBar = pRoot->findChildComponentByName<jqv::gui::TabBar>("tabBar");
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getPosition(), engine::Vec2(0.0f, 1000.0f));
    EXPECT_EQ(pBar->getContentSize(), engine::Size(720.0f, 80.0f));
    EXPECT_TRUE(pBar->canScroll());
    EXPECT_EQ(pBar->getTabBaseAnchor(), jqv::gui::kTabVerticalAnchorBottom);
    EXPECT_EQ(pBar->getTabCount(), 3);
    // Unlike a button without its picture, a bar without its rectangle is not built at all, and
    // the log names the entry.
    EXPECT_EQ(pRoot->findChildComponentByName("noRect"), nullptr) << "a bar needs its rectangle";
    EXPECT_TRUE(m_log.contains("[GUI Lua Error] Failed to create component. Type:13, Name:noRect"));

    auto* pItems = pBar->findChildComponentByName<jqv::gui::Tab>("tabItems");
    auto* pGear = pBar->findChildComponentByName<jqv::gui::Tab>("tabGear");
    auto* pLocked = pBar->findChildComponentByName<jqv::gui::Tab>("tabLocked");
    ASSERT_NE(pItems, nullptr);
    ASSERT_NE(pGear, nullptr);
    ASSERT_NE(pLocked, nullptr);
    EXPECT_EQ(pBar->getActivateTab(), pItems);
    // This flag decides when a touch switches to the tab. It is off for the first tab and on for
    // the other two, and the touches below rely on it being on for the gear tab.
    EXPECT_FALSE(pItems->isResponseAfterPressed());
    EXPECT_TRUE(pGear->isResponseAfterPressed());
    EXPECT_TRUE(pLocked->isResponseAfterPressed());
    EXPECT_FALSE(pLocked->isEnabled());
    EXPECT_EQ(pItems->getContentSize(), engine::Size(50.0f, 25.0f)) << "grown to hold its caption";
    ASSERT_NE(pItems->getOffLabel(), nullptr);
    EXPECT_EQ(pItems->getOffLabel()->getText(), "Items");
    ASSERT_NE(pGear->getOnLabel(), nullptr);
    EXPECT_EQ(pGear->getOnLabel()->getText(), "Gear");
    EXPECT_EQ(pGear->getPositionX() - pItems->getPositionX(), 54.0f) << "50 wide with a gap of 4";

    // The window has to be in the running scene to receive touches, and one frame passes before
    // the first touch.
    m_harness.scene().addChild(pRoot.get());
    m_harness.step();
    // The gear tab is inactive, so its off part is the one touched. The middle of that part is
    // turned into world coordinates, which is what the harness expects.
    const engine::Size& size = pGear->getOffComponent()->getContentSize();
    const engine::Vec2 onGear =
        pGear->getOffComponent()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    m_harness.touchDown(0, onGear);
    m_harness.step();
    // A frame has passed with the finger down and the first tab is still active; only the release
    // below switches.
    EXPECT_EQ(pBar->getActivateTab(), pItems) << "the gear tab switches on release";
    m_harness.touchUp(0, onGear);
    m_harness.step();
    EXPECT_EQ(pBar->getActivateTab(), pGear);
    EXPECT_EQ(pGear->getLocalZOrder(), 3);
    // Takes the window out of the scene, so that pRoot alone holds it and it goes at the end of
    // the test. Otherwise the scene would keep it until the harness is destroyed, after the
    // fixture has shut down the factory, Lua and the resources.
    pRoot->removeFromParentAndCleanup(true);
}

TEST_F(WindowFactoryTest, PagersTakeTheirPagesAndButtonsFromTheDataTable)
{
    const auto pRoot = build("pager");
    ASSERT_TRUE(pRoot);
    auto* pPager = pRoot->findChildComponentByName<jqv::gui::Pager>("pager");
    ASSERT_NE(pPager, nullptr);
    EXPECT_EQ(pPager->getScrollDirection(), jqv::gui::Pager::kScroll_Horizontal);
    EXPECT_EQ(pPager->getSwitchDuration(), 0.3f);
    EXPECT_EQ(pPager->getNumPartitions(), 2u);
    EXPECT_EQ(pPager->getNumPages(), 3u);
    EXPECT_EQ(pPager->getPageLength(), 720.0f);
    // Three pages and one button. The button is a child of the pager like the pages are but is not
    // counted by getNumPages(), which gives 3 above.
    ASSERT_EQ(pPager->getChildComponents()->size(), 4u);
    EXPECT_EQ(pPager->getChildComponents()->at(1)->getName(), "pageB");
    EXPECT_EQ(pPager->getChildComponents()->at(3)->getTag(), jqv::gui::Pager::kTag_NextButton);

    auto* pColumn = pRoot->findChildComponentByName<jqv::gui::Pager>("column");
    ASSERT_NE(pColumn, nullptr);
    EXPECT_EQ(pColumn->getScrollDirection(), jqv::gui::Pager::kScroll_Vertical);
    // A pager without pages is valid and reports zero.
    EXPECT_EQ(pColumn->getNumPages(), 0u);

    // The module drives pagers and tab bars of its own.
    const std::string script = R"lua(
        local gui = jqv.gui
        local pager = gui.Pager:create()
        pager:setContentSize(Size(100, 50))
        pager:addPage(gui.Component:create())
        pager:addPage(gui.Component:create())
        pager:moveNextPage()
        assert(pager:getCurrentPageIndex() == 1 and pager:getNumPages() == 2)
        pager:moveToPage(0)
        assert(pager:getCurrentPageIndex() == 0)
        local bar = gui.TabBar:create(engine.Rect(0, 0, 300, 40))
        local first = gui.Tab:create(gui.Component:create(), gui.Component:create())
        local second = gui.Tab:create(gui.Component:create(), nil, gui.Component:create())
        bar:addChildComponent(first)
        bar:addChildComponent(second)
        bar:setActivateTab(second)
        assert(second:getTabBar() == bar)
        assert(gui.kTabGroupBaseAlignVerticalCenter == 5 and gui.kTabAnchorNone == 6)
        assert(gui.Pager.kScroll_Vertical == 1 and gui.kTag_Pager_NextButton == 1002)
    )lua";
    // A failed assert in the script raises a Lua error and makes the result something other than
    // 0; the captured log is then printed to show which one. The script moves from page 0 to page
    // 1 and back, and also makes a tab with nil as its second argument.
    EXPECT_EQ(engine::lua::LuaEngine::getInstance()->executeString(script), 0)
        << ::testing::PrintToString(m_log.lines());
}

TEST_F(WindowFactoryTest, ScrollAreasScrollersAndGridsTakeTheirSettingsFromTheDataTable)
{
    const auto pRoot = build("scrolling");
    ASSERT_TRUE(pRoot);

    auto* pList = pRoot->findChildComponentByName<jqv::gui::ScrollArea>("list");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Invisible);
    EXPECT_FALSE(pList->isAllowScrollWithSmallerGroup());
    EXPECT_FLOAT_EQ(pList->getGroup()->getGap(), 10.0f);
    // The rows go into the group, which hangs from the area's top edge.
    ASSERT_NE(pList->getChildComponents(), nullptr);
    // Asking the area for its children gives the group's rows, so the group itself does not appear
    // among them.
    EXPECT_EQ(pList->getChildComponents()->size(), 3u);
    // Three rows have two gaps of 10 between them, which leaves 120 of the height of 140 for the
    // rows themselves.
    EXPECT_EQ(pList->getGroup()->getContentSize(), engine::Size(200.0f, 140.0f));
    EXPECT_FLOAT_EQ(pList->getGroup()->getPositionY(), 300.0f);

    auto* pStrip = pRoot->findChildComponentByName<jqv::gui::ScrollArea>("strip");
    ASSERT_NE(pStrip, nullptr);
    EXPECT_EQ(pStrip->getScrollDirection(), jqv::gui::ScrollArea::kScrollHorizontal);
    // The area scrolls sideways, and its group has to line its children up the same way.
    EXPECT_TRUE(pStrip->getGroup()->isAlignHorizonal());
    EXPECT_EQ(pStrip->getScrollBarWidth(), 8u);

    auto* pScroller = pRoot->findChildComponentByName<jqv::gui::Scroller>("scroller");
    ASSERT_NE(pScroller, nullptr);
    EXPECT_EQ(pScroller->getGUIType(), jqv::gui::kGUI_Scroller);
    EXPECT_FLOAT_EQ(pScroller->getGap(), 4.0f);
    EXPECT_EQ(pScroller->getContentSize(), engine::Size(200.0f, 300.0f));

    auto* pGrid = pRoot->findChildComponentByName<jqv::gui::GridView>("grid");
    ASSERT_NE(pGrid, nullptr);
    // This grid has different gaps across and down, while gridEven below has 3 for both.
    EXPECT_EQ(pGrid->getGapSize(), engine::Size(6.0f, 8.0f));
    EXPECT_EQ(pGrid->getColumnMax(), 4u);
    auto* pEven = pRoot->findChildComponentByName<jqv::gui::GridView>("gridEven");
    ASSERT_NE(pEven, nullptr);
    EXPECT_EQ(pEven->getGapSize(), engine::Size(3.0f, 3.0f));
    // The two prefixes tell a part that could not be created from a script that failed. Neither
    // may appear, since each entry of this layout is expected to work.
    EXPECT_FALSE(m_log.contains("[GUI Lua Error]"));
    EXPECT_FALSE(m_log.contains("[LUA ERROR]"));
}

TEST_F(WindowFactoryTest, AnimationsTakeTheirSettingsFromTheDataTable)
{
    const auto pRoot = build("animations");
    ASSERT_TRUE(pRoot);

    auto* pFlip = pRoot->findChildComponentByName<jqv::gui::FlipAnimation>("flip");
    ASSERT_NE(pFlip, nullptr);
    EXPECT_EQ(pFlip->getPlistBinaryFile(), "gui/number/digits.bss");
    EXPECT_FALSE(pFlip->getLoopPlayEnable());
    EXPECT_FLOAT_EQ(pFlip->getPlayTimePerFrame(), 0.1f);
    // Frames chosen by index and frames chosen by name are kept in two separate lists, and one
    // animation may hold both.
    EXPECT_EQ(pFlip->getPlayListFrameIndex(), (std::vector<unsigned int>{0, 2}));
    EXPECT_EQ(pFlip->getPlayListFrameName(), (std::vector<std::string>{"number_1.png"}));

    auto* pFlash = pRoot->findChildComponentByName<jqv::gui::FlashAnimation>("flash");
    ASSERT_NE(pFlash, nullptr);
    // This animation has no player yet still exists and keeps its repeat type and play mode.
    EXPECT_EQ(pFlash->getPlayer(), nullptr);
    EXPECT_EQ(pFlash->getRepeatType(), jqv::gui::FlashAnimation::RepeatOnce);
    EXPECT_EQ(pFlash->getPlayMode(), jqv::gui::FlashAnimation::PlayManual);
    // An animation that cannot be loaded is no component, and the window goes on without it.
    EXPECT_EQ(pRoot->findChildComponentByName("missing"), nullptr);

    const std::string script = R"lua(
        local gui = jqv.gui
        assert(gui.FlashAnimation.RepeatLoop == 0 and gui.FlashAnimation.RepeatOnce == 1)
        assert(gui.FlashAnimation.PlayAuto == 0 and gui.FlashAnimation.PlayManual == 1)
        local flash = gui.FlashAnimation:create()
        assert(flash:getGUIType() == gui.kGUI_FlashAnimation and not flash:setupFlash("gui/test/none.qxan"))
        flash:play() flash:seek(0.5) flash:stop()
        local flip = gui.FlipAnimation:create("gui/number/digits.bss", 0.2)
        assert(flip:getGUIType() == gui.kGUI_FlipAnimation and flip:getLoopPlayEnable())
        flip:setPlistBinaryFile("gui/number/units.bss")
        assert(flip:getPlistBinaryFile() == "gui/number/units.bss")
        assert(flip:getFrameCount() == 0 and flip:getCurrentFrameIndex() == 0)
        flip:play() flip:seek(1) flip:stop()
        assert(gui.FlipAnimation:create():init("", 0.1, false))
    )lua";
    // The script also covers animations with nothing to play: setupFlash() on an absent file gives
    // false, and play, seek and stop must still pass without a Lua error. A flip animation keeps
    // the new sheet's path after the change, with a frame count and a current index of 0.
    EXPECT_EQ(engine::lua::LuaEngine::getInstance()->executeString(script), 0)
        << ::testing::PrintToString(m_log.lines());
}
