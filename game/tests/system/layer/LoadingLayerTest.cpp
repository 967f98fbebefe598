/*
 * Tests a loading indicator that counts its shows: each show adds one, the hide that brings the
 * count to zero fades the window out and detaches it, and forceHide drops all shows at once. The
 * fixture writes a settings file with the window layout and messages into a temporary package,
 * then starts the resource and text services that the layer depends on. A window factory builds
 * the layout from plain nodes, and switches in the fixture make it fail or leave out the label.
 * Time moves only when a test runs the harness.
 */
#include "../../resource/ResourceFixtures.h"
#include "../LogCapture.h"

#include "resource/ResourceManager.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextLabel.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::loading::LoadingLayer;
using WindowType = LoadingLayer::WindowType;
using MessageType = LoadingLayer::MessageType;

// Must equal the window path in the settings written below, since buildWindow returns null for any
// other file.
const char* const kLayoutFile = "gui/loading/loading_window.lua";
// The place the layout gives the label, against which the tests measure any shift.
const engine::Vec2 kLabelOrigin(100.0f, 50.0f);

class LoadingLayerTest : public testing::Test {
protected:
    LoadingLayerTest() : m_log(allSeverities())
    {
        // The three messages cover the three forms of end text: present, empty and left out. Just
        // the first one is animated.
        resourcetest::StorageContents()
            .file("json_resource/loading_settings.json", R"({
                "window": {"normal": "gui/loading/loading_window.lua"},
                "message": {
                    "data_loading": {"text": "Loading", "text_end": "."},
                    "gift_getting": {"text": "Receiving", "text_end": ""},
                    "gift_selling": {"text": "Selling"}
                }})")
            .writeTo(m_package, "", "");
        // Set before the services start, because the settings path is relative to the package.
        engine::FileUtils::getInstance().setPackageRoot(m_package.path());
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./json_resource/loading_settings.json"});
        // Installed before the layer is initialized and linked, since by the end of this
        // constructor a window has been built.
        LoadingLayer::setWindowFactory([this](const std::string& file) { return buildWindow(file); });
        m_pParent = engine::Layer::create();
        m_harness.scene().addChild(m_pParent, 5);
        LoadingLayer::initialize();
        layer().linkToRender(m_pParent);
        // Drops the lines logged during set-up, so a test searches just what it caused itself.
        m_log.clear();
    }

    ~LoadingLayerTest() override
    {
        LoadingLayer::terminate();
        // The factory is static and captures this fixture, so it is cleared once the layer that
        // uses it has ended. The services end after the layer, in the reverse of their starting
        // order.
        LoadingLayer::setWindowFactory(nullptr);
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
    }

    static jqv::log::LogOptions allSeverities()
    {
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        return options;
    }

    // Builds window, frame and label as three levels, the same path messageLabel walks. The
    // counter also rises for a failed build, and null plays the part of a layout that cannot be
    // loaded.
    engine::Node* buildWindow(const std::string& file)
    {
        ++m_windowsBuilt;
        if (file != kLayoutFile || m_failWindows) {
            return nullptr;
        }
        engine::Node* window = engine::Node::create();
        engine::Node* frame = engine::Node::create();
        window->addChild(frame);
        if (m_withLabel) {
            engine::TextLabel* label = engine::TextLabel::create("", engine::TextLabel::kDefaultFontName, 24);
            label->setName("message");
            label->setPosition(kLabelOrigin);
            frame->addChild(label);
        }
        return window;
    }

    static LoadingLayer& layer() { return *LoadingLayer::getInstance(); }
    static engine::Node& root() { return *layer().getRootComponent(); }

    // Returns null when the window is not attached to the root, has no frame, or has no label of
    // that name.
    static engine::TextLabel* messageLabel()
    {
        engine::Node* window = root().getChildByTag(LoadingLayer::kWindowTag);
        if (!window || window->getChildren().empty()) {
            return nullptr;
        }
        return static_cast<engine::TextLabel*>(window->getChildren().front()->getChildByName("message"));
    }

    // Makes the layer build its window again so that changed switches take effect, then drops the
    // lines this logs.
    void rebuild()
    {
        layer().preload();
        m_log.clear();
    }

    engine::testing::Harness m_harness;
    testkit::TemporaryDirectory m_package{"game-loading-layer"};
    LogCapture m_log;
    engine::Layer* m_pParent = nullptr;
    int m_windowsBuilt = 0;
    // Both switches are read when a window is built; changing one does not alter a window that
    // already exists.
    bool m_failWindows = false;
    bool m_withLabel = true;
};

TEST_F(LoadingLayerTest, IsHiddenUnderItsParentUntilShown)
{
    EXPECT_EQ(root().getParent(), m_pParent);
    EXPECT_FALSE(root().isVisible());
    EXPECT_FALSE(layer().isShowing());
    EXPECT_EQ(m_windowsBuilt, 1);
}

TEST_F(LoadingLayerTest, NestedShowsNeedAsManyHides)
{
    layer().show();
    layer().show();
    EXPECT_EQ(layer().getShowCount(), 2u);
    EXPECT_FALSE(layer().isSingleShowingCount());

    layer().hide();
    // Longer than a complete fade, so a fade wrongly started by the first of the two hides would
    // have hidden the root by now.
    m_harness.runFor(0.5);
    EXPECT_TRUE(layer().isShowing());
    EXPECT_TRUE(layer().isSingleShowingCount());
    EXPECT_TRUE(root().isVisible());

    layer().hide();
    // The count drops at once, while the root stays visible until the fade has ended.
    EXPECT_FALSE(layer().isShowing());
    m_harness.runFor(0.2);
    EXPECT_FALSE(root().isVisible());
    EXPECT_EQ(root().getChildByTag(LoadingLayer::kWindowTag), nullptr);
}

TEST_F(LoadingLayerTest, ForceHideEndsEveryShowAtOnce)
{
    for (int i = 0; i < 3; ++i) {
        layer().show();
    }

    layer().forceHide();
    EXPECT_EQ(layer().getShowCount(), 0u);
    m_harness.runFor(0.2);
    EXPECT_FALSE(root().isVisible());

    // Neither call has a show to end, so the count must stay at 0 instead of dropping below it,
    // and no new fade may start.
    layer().hide();
    layer().forceHide();
    EXPECT_EQ(layer().getShowCount(), 0u);
    EXPECT_EQ(root().getNumberOfRunningActions(), 0u);
}

TEST_F(LoadingLayerTest, ShowFadesInAndHideFadesOutThenRemovesTheWindow)
{
    layer().show();
    EXPECT_TRUE(root().isVisible());
    EXPECT_EQ(root().getOpacity(), 0);
    ASSERT_NE(root().getChildByTag(LoadingLayer::kWindowTag), nullptr);
    // Four frames end inside the fade and six more complete it. The fade out below is sampled in
    // the same way, and there the window leaves the root once the opacity has reached 0.
    m_harness.step(4);
    EXPECT_GT(root().getOpacity(), 0);
    EXPECT_LT(root().getOpacity(), 255);
    m_harness.step(6);
    EXPECT_EQ(root().getOpacity(), 255);

    layer().hide();
    m_harness.step(4);
    EXPECT_TRUE(root().isVisible());
    EXPECT_LT(root().getOpacity(), 255);
    m_harness.step(6);
    EXPECT_EQ(root().getOpacity(), 0);
    EXPECT_FALSE(root().isVisible());
    EXPECT_EQ(root().getChildByTag(LoadingLayer::kWindowTag), nullptr);
}

TEST_F(LoadingLayerTest, AShowThatFailsLogsAndLeavesTheCountAtZero)
{
    // The settings have no window for the value 7, so the show fails. It must not be counted, or
    // the valid show that follows would give 2 and need two hides.
    layer().show(static_cast<WindowType>(7));

    EXPECT_TRUE(m_log.contains("[System][Error] [ loading layer ][ ERROR ] show failed."));
    EXPECT_EQ(layer().getShowCount(), 0u);
    EXPECT_FALSE(root().isVisible());

    layer().show();
    EXPECT_EQ(layer().getShowCount(), 1u);
    EXPECT_TRUE(root().isVisible());
}

TEST_F(LoadingLayerTest, AWindowThatCannotBeBuiltIsLoggedAndLeftOut)
{
    m_failWindows = true;
    // The failed build also discards the window made during set-up, which is why the show below
    // fails too. A later preload that succeeds makes the layer usable again.
    layer().preload();

    EXPECT_TRUE(m_log.contains("[System][Error] [ loading layer ][ ERROR ] failed to load window lua file. "
                               "gui/loading/loading_window.lua"));
    layer().show();
    EXPECT_TRUE(m_log.contains("[ loading layer ][ ERROR ] show failed."));
    EXPECT_EQ(layer().getShowCount(), 0u);

    m_failWindows = false;
    rebuild();
    layer().show();
    EXPECT_EQ(layer().getShowCount(), 1u);
}

TEST_F(LoadingLayerTest, TheEndTextIsAppendedUpToThreeTimesEveryHalfSecond)
{
    layer().show(WindowType::kNormal, MessageType::kDataLoading);
    engine::TextLabel* label = messageLabel();
    ASSERT_NE(label, nullptr);

    struct Moment {
        double seconds;
        const char* text;
    };
    // The text changes at each half second: one dot from 0.5, two from 1.0, three from 1.5 and
    // none again from 2.0. The moments lie midway between changes, so the rounding of frames
    // cannot tip a result.
    double elapsed = 0.0;
    for (const Moment& moment :
         {Moment{0.25, "Loading"}, Moment{0.75, "Loading."}, Moment{1.25, "Loading.."},
          Moment{1.75, "Loading..."}, Moment{2.25, "Loading"}, Moment{2.75, "Loading."}}) {
        // runFor takes a duration, so the time already passed is subtracted: from 0.25 to 0.75 it
        // runs for 0.5 seconds.
        m_harness.runFor(moment.seconds - elapsed);
        elapsed = moment.seconds;
        EXPECT_EQ(label->getString(), moment.text) << "at " << moment.seconds << " s";
    }
}

TEST_F(LoadingLayerTest, AMessageWithoutEndTextStaysStaticAtTheLayoutPlace)
{
    layer().show(WindowType::kNormal, MessageType::kGiftGetting);
    engine::TextLabel* label = messageLabel();
    ASSERT_NE(label, nullptr);

    m_harness.runFor(2.5);

    EXPECT_EQ(label->getString(), "Receiving");
    // Without end text the label neither moves nor runs an action.
    EXPECT_EQ(label->getPosition(), kLabelOrigin);
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
}

TEST_F(LoadingLayerTest, TheShiftedMessageLooksTheSameAtEveryShow)
{
    layer().show();
    engine::TextLabel* label = messageLabel();
    ASSERT_NE(label, nullptr);
    const float shiftedX = label->getPositionX();
    // An animated message is moved left by half its width: a label 80 wide would go from x 100 to
    // x 60. The shift must be worked out from the layout place; taken from the current position,
    // it would push the label further left at every show.
    EXPECT_FLOAT_EQ(shiftedX, kLabelOrigin.x - label->getContentSize().width / 2.0f);
    EXPECT_LT(shiftedX, kLabelOrigin.x);

    for (int round = 0; round < 3; ++round) {
        layer().hide();
        // The first round shows again in the middle of the fade out, the later ones after the
        // window has been detached. Both must end with the same place and a single running action.
        m_harness.runFor(round == 0 ? 0.05 : 0.5);
        layer().show();
        m_harness.step();
        // The window is kept and used again between shows, so the label pointer taken at the start
        // stays the right one.
        ASSERT_EQ(messageLabel(), label);
        EXPECT_FLOAT_EQ(label->getPositionX(), shiftedX) << "round " << round;
        EXPECT_EQ(label->getNumberOfRunningActions(), 1u) << "round " << round;
    }

    layer().hide();
    m_harness.runFor(0.5);
    layer().show(WindowType::kNormal, MessageType::kGiftSelling);
    // Changing to a message without end text has to undo the earlier shift.
    EXPECT_EQ(label->getPosition(), kLabelOrigin);
    EXPECT_EQ(label->getString(), "Selling");
}

TEST_F(LoadingLayerTest, AWindowWithoutMessageLabelStillShows)
{
    // Has no effect until the rebuild, because the window from set-up already has its label.
    m_withLabel = false;
    rebuild();

    layer().show();

    EXPECT_EQ(layer().getShowCount(), 1u);
    EXPECT_TRUE(root().isVisible());
    EXPECT_EQ(messageLabel(), nullptr);
}

TEST_F(LoadingLayerTest, LinkingMovesTheRootToTheNewParent)
{
    engine::Layer* other = engine::Layer::create();
    m_harness.scene().addChild(other);

    layer().linkToRender(other);

    EXPECT_EQ(root().getParent(), other);
    EXPECT_TRUE(m_pParent->getChildren().empty());
    // Linking again builds a new window besides moving the root, so the count goes from 1 after
    // set-up to 2.
    EXPECT_EQ(m_windowsBuilt, 2);
}

} // namespace
