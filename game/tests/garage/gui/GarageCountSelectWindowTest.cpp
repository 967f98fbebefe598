/*
 * Drives the count select windows of the garage and of the accomplished item garage from opening
 * to answer. The fixture loads a layout and its pictures, links a root component to the window
 * manager and opens a window with an event whose callback records the answer. The tests then raise
 * touch events on the buttons directly and check the count, the state and the frames until the
 * window is gone. Derived fixtures start a second time, with pixels for the picture comparison or
 * with a layout that lacks its background.
 */
#include "CountSelectLayout.h"

#include "../../gui/PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "garage/accomplished/gui/CountSelectWindow.h"
#include "garage/gui/GarageCountSelectWindow.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "gui/lua/GuiLuaSupport.h"

#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/lua/LuaEngine.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageCountSelectWindow;
using jqv::gui::WindowManager;

// The numbers both faces of a count button show.
std::vector<int> facesOf(jqv::gui::Button* pButton)
{
    // Both faces contain a label of the same name, so the search starts at each face in turn. The
    // normal face's number comes first.
    std::vector<int> numbers;
    for (jqv::gui::Component* pFace : {pButton->getNormalComponent(), pButton->getHighlightedComponent()}) {
        numbers.push_back(
            pFace->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmfontLabelCount")->getNumber());
    }
    return numbers;
}

class GarageCountSelectWindowTest : public PictureFixture {
protected:
    // Runs before the constructor of a derived fixture, which therefore has to call start again to
    // get another layout.
    GarageCountSelectWindowTest() { start(countSelectLayout()); }

    ~GarageCountSelectWindowTest() override
    {
        // The windows are closed while the root is still linked and in the scene. The root is
        // taken out after that, and the factory and the Lua engine go last.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        m_pRoot->removeFromParent();
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    void start(const std::string& layout)
    {
        // Gives the same white for each pixel, so the frame picture is plain and its nine slices
        // show no seams.
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        resourcetest::StorageContents package;
        package.file(jqv::garage::GarageCountSelectTraits::kLayoutFile, layout)
            .file(jqv::accomplished_item_garage::CountSelectTraits::kLayoutFile, layout)
            .file("gui/garage/frame.png", png(30, 30, white))
            .file("gui/garage/curtain.png", png(8, 8, engine::Color4B(40, 60, 90, 255)))
            .file("gui/garage/cancel.png", png(8, 8, engine::Color4B(200, 40, 40, 255)));
        startWith(package);
        // Begins with a fresh Lua state, since start can run twice in one test. The gui bindings
        // must be registered in it before a window runs its layout script, which uses their names.
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        m_pRoot = jqv::cc_make_shared(addRoot(3));
        m_pRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pRoot->setContentSize(engine::Size(720.0f, 1280.0f));
        WindowManager::linkToRender(m_pRoot);
    }

    // Opens the garage's window for a kind of which `maxCount` may be taken.
    std::shared_ptr<GarageCountSelectWindow> open(unsigned maxCount, bool withCallback = true)
    {
        // The fixture keeps its own reference to the event, so a test can still read it after the
        // window has been given it.
        m_pEvent = std::make_shared<GarageCountSelectWindow::Event>();
        m_pEvent->key = jqv::garage::GarageItemID(jqv::MultiID(0x01020003), 1);
        if (withCallback) {
            // Copies state and count out at once, so the answers stay readable after the window
            // and its event are gone. The number of entries also shows how often the callback ran.
            m_pEvent->callback = [this](GarageCountSelectWindow::Event* pEvent) {
                m_answers.push_back({pEvent->resultState, pEvent->count});
            };
        }
        WindowManager::createWindow<GarageCountSelectWindow>(
            nullptr, engine::Rect(0, 0, 720, 1104), GarageCountSelectWindow::OpenInfo{maxCount, m_pEvent});
        // One frame passes before the search, so that the newly created window can be found.
        harness().step();
        return WindowManager::searchWindow<GarageCountSelectWindow>();
    }

    std::shared_ptr<jqv::gui::Component> m_pRoot;
    std::shared_ptr<GarageCountSelectWindow::Event> m_pEvent;
    std::vector<std::pair<int, unsigned>> m_answers;
};

TEST_F(GarageCountSelectWindowTest, ShowsOneAndTheMaximumOnBothFacesOfItsButtons)
{
    const auto pWindow = open(5);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_THAT(facesOf(pWindow->getButtonCountOne()), testing::ElementsAre(1, 1));
    EXPECT_THAT(facesOf(pWindow->getButtonCountMax()), testing::ElementsAre(5, 5));
    EXPECT_FALSE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    EXPECT_TRUE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_ShowFrontHud |
                                      jqv::gui::kWindowAttribute_MenuContent |
                                      jqv::gui::kWindowAttribute_FeaturePage));
}

TEST_F(GarageCountSelectWindowTest, EachButtonAnswersOnceAndTheWindowLeavesTheStack15FramesLater)
{
    // With a maximum of 1 both count buttons answer 1. With 7 the maximum button answers 7, while
    // cancel answers state 0 and count 0 whatever the maximum is.
    const struct {
        const char* button;
        unsigned maxCount;
        int state;
        unsigned count;
    } cases[] = {{"buttonCountOne", 1, 1, 1},
                 {"buttonCountMax", 1, 1, 1},
                 {"buttonCountMax", 7, 1, 7},
                 {"buttonCancel", 7, 0, 0}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.button);
        m_answers.clear();
        auto pWindow = open(one.maxCount);
        ASSERT_NE(pWindow, nullptr);
        auto* pButton = pWindow->findChildComponentByName<jqv::gui::Button>(one.button);
        // Two presses in the same frame must give one answer, since a second one would reach the
        // callback for a choice already made.
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        ASSERT_EQ(m_answers.size(), 1u);
        EXPECT_EQ(m_answers[0].first, one.state);
        EXPECT_EQ(m_answers[0].second, one.count);
        // After 14 frames the closing window is still on the stack with its buttons untouchable.
        // Two more make 16, which is past the 15 it needs, so the search finds nothing.
        harness().step(14);
        EXPECT_NE(WindowManager::searchWindow<GarageCountSelectWindow>(), nullptr);
        EXPECT_FALSE(pWindow->getButtonCountOne()->isTouchEnabled());
        harness().step(2);
        EXPECT_EQ(WindowManager::searchWindow<GarageCountSelectWindow>(), nullptr);
        // Releases the last reference held here and lets a frame pass before the next case opens a
        // window of the same type.
        pWindow.reset();
        harness().step();
    }
}

TEST_F(GarageCountSelectWindowTest, AnEventWithoutACallbackIsNeverWritten)
{
    auto pWindow = open(3, false);
    ASSERT_NE(pWindow, nullptr);
    pWindow->getButtonCountMax()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // With no callback set, the choice of 3 is not written to the event, so count stays 0 and the
    // window goes on holding the event.
    EXPECT_EQ(m_pEvent->count, 0u);
    EXPECT_TRUE(pWindow->holdsEvent());
}

TEST_F(GarageCountSelectWindowTest, TheAccomplishedItemWindowAnswersWithItsOwnKey)
{
    auto pEvent = std::make_shared<jqv::accomplished_item_garage::CountSelectWindow::Event>();
    pEvent->key = jqv::accomplished_item_garage::AccomplishedItemID(jqv::MultiID(9), 0);
    // The callback captures this local by reference, so it is declared outside and lives until the
    // press below has been answered.
    unsigned answered = 0;
    pEvent->callback = [&](jqv::accomplished_item_garage::CountSelectWindow::Event* pAnswer) {
        answered = pAnswer->count;
    };
    WindowManager::createWindow<jqv::accomplished_item_garage::CountSelectWindow>(
        nullptr, engine::Rect(0, 0, 720, 1104),
        jqv::accomplished_item_garage::CountSelectWindow::OpenInfo{4, pEvent});
    harness().step();
    auto pWindow = WindowManager::searchWindow<jqv::accomplished_item_garage::CountSelectWindow>();
    ASSERT_NE(pWindow, nullptr);
    pWindow->getButtonCountMax()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(answered, 4u);
}

class GarageCountSelectWindowGoldenTest : public GarageCountSelectWindowTest {
protected:
    GarageCountSelectWindowGoldenTest()
    {
        // The base constructor has already started once without pixels. The factory is ended and
        // the software device switched on before the second start, so the windows of this test are
        // drawn with it.
        jqv::gui::WindowFactory::terminate();
        m_pPixels = &harness().usePixels();
        start(countSelectLayout());
        // The pictures come from the cache, so that no frame depends on how long the loader takes.
        for (const char* path : {"gui/garage/frame.png", "gui/garage/curtain.png", "gui/garage/cancel.png"}) {
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
        }
    }

    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    // Holding these pointers keeps the pictures loaded for the whole test.
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
};

TEST_F(GarageCountSelectWindowGoldenTest, ShowsThePopUpOverItsCurtainOnceOpened)
{
    ASSERT_NE(open(5), nullptr);
    // Runs a tenth of a second past the opening animation, so the compared frame shows the window
    // at rest.
    harness().runFor(GarageCountSelectWindow::kAnimationSeconds + 0.1);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/garage_count_select.png")));
}

class GarageCountSelectWindowWithoutBackgroundTest : public GarageCountSelectWindowTest {
protected:
    GarageCountSelectWindowWithoutBackgroundTest()
    {
        // Ends the factory that the base constructor's start used, so the layout without its
        // background can take the place of the complete one.
        jqv::gui::WindowFactory::terminate();
        start(countSelectLayout(false));
    }
};

TEST_F(GarageCountSelectWindowWithoutBackgroundTest, IsNotCreatedAndLogsItsComponentFailure)
{
    // Calls create directly instead of going through the window manager, so the null result itself
    // can be checked. The missing event plays no part, as creation already fails on the component.
    const auto pWindow = jqv::cc_make_shared(GarageCountSelectWindow::create(
        engine::Rect(0, 0, 720, 1104), GarageCountSelectWindow::OpenInfo{2, nullptr}));
    EXPECT_EQ(pWindow, nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage count select window]."));
}

} // namespace
} // namespace garagetest
