/*
 * Drives the download indicator through IndicatorLayer's static calls in a simulated scene, with
 * fakes standing in for its pictures. The fixture registers the fakes and initialises the layer; a
 * test then calls link(), which builds the letters and the emblem, switches the download display
 * on or off, advances the harness's time and reads the nodes. Three motions overlap: the container
 * crosses the screen, the letters bounce, and the letters fade in and out. The tests pin down when
 * each starts and stops, because they do not all follow the switch in the same way.
 */
#include "base/indicator/IndicatorLayer.h"
#include "base/indicator/BackgroundPatchDisplay.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using jqv::indicator::BackgroundPatchDisplay;
using jqv::indicator::Indicator;
using jqv::indicator::IndicatorLayer;
using jqv::indicator::IndicatorPictures;

constexpr float kLetterWidth = 20.0f;
const std::string kLetterPrefix = "gui/system/indicator/indicator/top_status_txt_";

// Records what the indicator asks of its emblem instead of animating anything, so the tests can
// read the requests back as plain fields.
class FakeFlipAnimation : public IndicatorPictures::FlipAnimation {
public:
    FakeFlipAnimation(std::string path, float secondsPerFrame)
        : path(std::move(path)), secondsPerFrame(secondsPerFrame), m_node(engine::Node::create())
    {
    }

    engine::Node* getNode() const override { return m_node.get(); }
    void setPlayListFrameName(const std::vector<std::string>& names) override { frameNames = names; }
    void play() override { playing = true; }
    void stop() override { playing = false; }
    void setLoopPlayEnable(bool enabled) override { loop = enabled; }
    void setTouchEnabled(bool enabled) override { touchEnabled = enabled; }

    std::string path;
    float secondsPerFrame;
    std::vector<std::string> frameNames;
    // These three start as the opposite of what the emblem test expects, so that test passes only
    // if stop(), setLoopPlayEnable(true) and setTouchEnabled(false) were really called.
    bool playing = true;
    bool loop = false;
    bool touchEnabled = true;

private:
    // Holds a reference to the node, so the raw pointer from getNode() stays valid as long as the
    // animation does.
    engine::RefPtr<engine::Node> m_node;
};

// Images are plain nodes as wide as a letter; the paths in `missing` cannot be made.
class FakePictures : public IndicatorPictures {
public:
    engine::Node* createImage(const std::string& path) override
    {
        // Recorded before the check for missing paths, so a failed request is listed too.
        imagePaths.push_back(path);
        if (missing.count(path)) {
            return nullptr;
        }
        engine::Node* image = engine::Node::create();
        image->setContentSize(engine::Size(kLetterWidth, 24));
        return image;
    }

    std::shared_ptr<FlipAnimation> createFlipAnimation(const std::string& path,
                                                       float secondsPerFrame) override
    {
        if (emblemMissing) {
            return nullptr;
        }
        // The same object is kept here and handed out, which lets a test see later calls made on
        // the emblem.
        emblem = std::make_shared<FakeFlipAnimation>(path, secondsPerFrame);
        return emblem;
    }

    std::vector<std::string> imagePaths;
    std::set<std::string> missing;
    bool emblemMissing = false;
    std::shared_ptr<FakeFlipAnimation> emblem;
};

// Each test gets a fresh scene and a freshly initialised layer. Linking is left to the test,
// because the pictures are requested at that point and some tests change them first.
class IndicatorLayerTest : public testing::Test {
protected:
    IndicatorLayerTest()
    {
        m_pParent = engine::Layer::create();
        m_harness.scene().addChild(m_pParent, 6);
        IndicatorLayer::setPictures(m_pictures);
        IndicatorLayer::initialize();
    }

    // The layer is reached through static functions, so both the indicator and the pictures have
    // to be cleared here or they would outlast the test. A test may already have called
    // terminate() itself, so a second call must be harmless.
    ~IndicatorLayerTest() override
    {
        IndicatorLayer::terminate();
        IndicatorLayer::setPictures(nullptr);
    }

    void link() { IndicatorLayer::linkToRender(m_pParent); }

    // The cast to a reference throws std::bad_cast if the display found is of another class, which
    // fails the test instead of reading a wrong object. The tests call link() before using this or
    // the two helpers below.
    static BackgroundPatchDisplay& patchDisplay()
    {
        return dynamic_cast<BackgroundPatchDisplay&>(
            *IndicatorLayer::getIndicator()->findDisplay(Indicator::DisplayType::kBackgroundPatch));
    }
    static engine::Node& container() { return *patchDisplay().getTickerContainer(); }
    static engine::Node& letter(std::size_t index) { return *patchDisplay().getLetters().at(index); }

    engine::testing::Harness m_harness;
    std::shared_ptr<FakePictures> m_pictures = std::make_shared<FakePictures>();
    engine::Layer* m_pParent = nullptr;
};

TEST_F(IndicatorLayerTest, LinkingShowsTheRootWithOneDisplayOfEachType)
{
    Indicator* indicator = IndicatorLayer::getIndicator();
    ASSERT_NE(indicator, nullptr);
    // The root exists after initialisation but stays hidden until it is linked to a layer.
    EXPECT_FALSE(indicator->getRootComponent()->isVisible());

    link();

    EXPECT_EQ(indicator->getRootComponent()->getParent(), m_pParent);
    EXPECT_TRUE(indicator->getRootComponent()->isVisible());
    EXPECT_EQ(indicator->getDisplays().size(), 3u);
    EXPECT_NE(indicator->findDisplay(Indicator::DisplayType::kNetworkLatency), nullptr);
    EXPECT_NE(indicator->findDisplay(Indicator::DisplayType::kWaitResponding), nullptr);
    EXPECT_EQ(container().getParent(), indicator->getRootComponent().get());
    EXPECT_EQ(container().getPosition(), engine::Vec2(360, 0));
}

TEST_F(IndicatorLayerTest, TheEmblemIsAStoppedLoopingFlipAnimationOfThirteenFrames)
{
    link();

    const auto& emblem = m_pictures->emblem;
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->path, "gui/system/indicator/indicator.bss");
    EXPECT_FLOAT_EQ(emblem->secondsPerFrame, 0.07f);
    // Thirteen frames at 0.07 seconds each make a loop of 0.91 seconds.
    ASSERT_EQ(emblem->frameNames.size(), 13u);
    EXPECT_EQ(emblem->frameNames.front(), "top_status_mandla_01.png");
    EXPECT_EQ(emblem->frameNames.back(), "top_status_mandla_13.png");
    EXPECT_FALSE(emblem->playing);
    EXPECT_TRUE(emblem->loop);
    EXPECT_FALSE(emblem->touchEnabled);
    EXPECT_EQ(emblem->getNode()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(emblem->getNode()->getPosition(), engine::Vec2(-50, 0));
    EXPECT_FALSE(emblem->getNode()->isVisible());
    EXPECT_EQ(emblem->getNode()->getParent(), &container());
}

TEST_F(IndicatorLayerTest, TheLettersSpellNowLoadingWithGapsAndTheSpacingOfTheI)
{
    link();

    const std::vector<std::string> names = {"Ln", "o", "w", "Ll",  "o",   "a",  "d",
                                            "i",  "n", "g", "dot", "dot", "dot"};
    // Neighbouring letters are one width of 20 apart. The word gap and the dots add 15, so Ll is
    // at 40 + 20 + 15 = 75 and the dots are 35 apart. The i has 2.5 extra on both sides: 135 +
    // 22.5 = 157.5, then 180 for the n.
    const std::vector<float> xs = {0, 20, 40, 75, 95, 115, 135, 157.5f, 180, 200, 235, 270, 305};
    ASSERT_EQ(m_pictures->imagePaths.size(), names.size());
    ASSERT_EQ(patchDisplay().getLetters().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(m_pictures->imagePaths[i], kLetterPrefix + names[i] + ".png");
        EXPECT_FLOAT_EQ(letter(i).getPositionX(), xs[i]);
        EXPECT_EQ(letter(i).getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_FALSE(letter(i).isVisible());
        EXPECT_EQ(letter(i).getOpacity(), 0);
    }
}

TEST_F(IndicatorLayerTest, ALetterThatCannotBeMadeIsSkippedWithoutItsWidth)
{
    // Has to be set before link(), which is when the images are requested. The path is shared by
    // both letters o, so two of the thirteen letters drop out.
    m_pictures->missing = {kLetterPrefix + "o.png"};
    link();

    ASSERT_EQ(patchDisplay().getLetters().size(), 11u);
    // The w moves up to 20, the place of the lost o, and Ll follows at 20 + 20 + 15 = 55: the word
    // gap stays, only the letter's own width goes.
    EXPECT_FLOAT_EQ(letter(1).getPositionX(), 20);
    EXPECT_FLOAT_EQ(letter(2).getPositionX(), 55);
}

// The bouncing runs from linking on, without the download display being switched on.
TEST_F(IndicatorLayerTest, EachLetterStartsBouncingAfterATenthOfASecondPerSlot)
{
    link();
    engine::Node& first = letter(0);
    engine::Node& lastDot = letter(12);

    // The sample times add up to 0.15, 0.5, 1.5, 1.75 and 2.1 seconds. The first letter is up at
    // 0.15, down at 0.5 and 1.5, and up again at 2.1, so the bounce repeats; the last dot is up at
    // 1.75, while the first letter's next bounce is still to be seen.
    m_harness.runFor(0.15);
    EXPECT_NEAR(first.getPositionY(), 10.0f, 0.5f);
    EXPECT_EQ(lastDot.getPositionY(), 0.0f);

    m_harness.runFor(0.35);
    EXPECT_NEAR(first.getPositionY(), 0.0f, 0.5f);
    m_harness.runFor(1.0);
    EXPECT_EQ(first.getPositionY(), 0.0f);
    EXPECT_EQ(lastDot.getPositionY(), 0.0f);

    m_harness.runFor(0.25);
    EXPECT_GT(lastDot.getPositionY(), 5.0f);
    // The bounce changes only the height; the place in the row must not drift.
    EXPECT_FLOAT_EQ(lastDot.getPositionX(), 305);
    m_harness.runFor(0.35);
    EXPECT_GT(first.getPositionY(), 5.0f);
}

TEST_F(IndicatorLayerTest, SwitchingOnRunsTheTickerFromTheRightEdgeAcrossTheScreen)
{
    link();
    IndicatorLayer::changeDownloadPatch(true);
    m_harness.step();
    // The container travels from x = 770 to x = -300 in 15 seconds, about 71.3 units a second, so
    // one frame of a sixtieth of a second moves it about 1.2 units.
    const float speed = (770.0f + 300.0f) / 15.0f;
    EXPECT_NEAR(container().getPositionX(), 770.0f - speed / 60.0f, 0.5f);

    m_harness.runFor(7.5);
    // The step above counts as well: 770 - 71.3 * 7.517 is about 234.
    EXPECT_NEAR(container().getPositionX(), 770.0f - speed * (7.5f + 1.0f / 60.0f), 1.0f);
    EXPECT_EQ(container().getPositionY(), 0.0f);

    // Just over 15 seconds have now passed, so the container has reached the left end and started
    // again near the right edge.
    m_harness.runFor(7.5);
    EXPECT_GT(container().getPositionX(), 700.0f);
}

TEST_F(IndicatorLayerTest, SwitchingOnFadesTheLettersInOneAfterAnother)
{
    link();
    IndicatorLayer::changeDownloadPatch(true);

    m_harness.runFor(0.1);
    // Letters start 0.05 seconds apart. At 0.1 seconds letters 0 and 1 are on their way, with
    // letter 0 ahead, and letter 3 is not due until 0.15. Letter 2 is due right at this moment and
    // is not checked.
    EXPECT_TRUE(letter(0).isVisible());
    EXPECT_TRUE(letter(1).isVisible());
    EXPECT_FALSE(letter(3).isVisible());
    EXPECT_GT(letter(0).getOpacity(), letter(1).getOpacity());

    // The last of the thirteen letters starts at 0.6 seconds and takes 0.5 to fade in. The 0.1
    // seconds already run are subtracted and one frame is added, so the check falls just after 1.1
    // seconds.
    const double lastStart = 12 * 0.05;
    m_harness.runFor(lastStart + 0.5 - 0.1 + 1.0 / 60.0);
    for (std::size_t i = 0; i < patchDisplay().getLetters().size(); ++i) {
        EXPECT_TRUE(letter(i).isVisible()) << i;
        EXPECT_EQ(letter(i).getOpacity(), 255) << i;
    }

    const auto& emblem = m_pictures->emblem;
    EXPECT_TRUE(emblem->playing);
    EXPECT_TRUE(emblem->getNode()->isVisible());
}

TEST_F(IndicatorLayerTest, TwoStartsRunTheTickerOnceAndAStopWithoutAStartChangesNothing)
{
    link();
    IndicatorLayer::changeDownloadPatch(false);
    EXPECT_EQ(container().getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(patchDisplay().isShown());

    IndicatorLayer::changeDownloadPatch(true);
    m_harness.runFor(1.0);
    const float x = container().getPositionX();
    IndicatorLayer::changeDownloadPatch(true);
    m_harness.step();

    // A restart would have put the container back near 770; a smaller x than before shows that the
    // second start left the running movement alone.
    EXPECT_LT(container().getPositionX(), x);
    EXPECT_EQ(container().getNumberOfRunningActions(), 1u);
}

TEST_F(IndicatorLayerTest, SwitchingOffFadesOutButLeavesTheTickerMoving)
{
    link();
    IndicatorLayer::changeDownloadPatch(true);
    m_harness.runFor(2.0);

    IndicatorLayer::changeDownloadPatch(false);
    const auto& emblem = m_pictures->emblem;
    // The emblem disappears at once, but its animation is stopped only later, when the letters
    // have faded out.
    EXPECT_FALSE(emblem->getNode()->isVisible());
    EXPECT_TRUE(emblem->playing);
    const float x = container().getPositionX();

    m_harness.runFor(1.2);
    EXPECT_FALSE(emblem->playing);
    for (std::size_t i = 0; i < patchDisplay().getLetters().size(); ++i) {
        EXPECT_FALSE(letter(i).isVisible()) << i;
        EXPECT_EQ(letter(i).getOpacity(), 0) << i;
    }
    // The container keeps moving while nothing in it can be seen.
    EXPECT_LT(container().getPositionX(), x);

    IndicatorLayer::changeDownloadPatch(true);
    m_harness.step();
    // Switching on after a completed stop starts the crossing again from the right edge, one frame
    // below 770, instead of carrying on from the old place.
    EXPECT_GT(container().getPositionX(), 760.0f);
}

// One file's download ends and the next one's starts in the same frame, early in the fade-in and
// once the letters are in: the letters stay, fully shown, through the rest of the download.
TEST_F(IndicatorLayerTest, AnEndFollowedAtOnceByTheNextStartLeavesTheLettersShown)
{
    link();
    // At 0.2 seconds some letters have not begun to fade in, and at 2.0 all are fully shown. The
    // first stop must not let a leftover fade-out hide letters after the new start.
    for (const double intoTheDownload : {0.2, 2.0}) {
        SCOPED_TRACE(intoTheDownload);
        IndicatorLayer::changeDownloadPatch(true);
        m_harness.runFor(intoTheDownload);

        IndicatorLayer::changeDownloadPatch(false);
        IndicatorLayer::changeDownloadPatch(true);
        m_harness.runFor(2.0);

        EXPECT_TRUE(m_pictures->emblem->getNode()->isVisible());
        for (std::size_t i = 0; i < patchDisplay().getLetters().size(); ++i) {
            EXPECT_TRUE(letter(i).isVisible()) << i;
            EXPECT_EQ(letter(i).getOpacity(), 255) << i;
        }
        // Lets the fade-out finish, so the second pass begins with hidden letters.
        IndicatorLayer::changeDownloadPatch(false);
        m_harness.runFor(2.0);
    }
}

TEST_F(IndicatorLayerTest, WithoutPicturesTheTickerIsEmptyAndAMissingEmblemIsReported)
{
    // Takes effect although the layer is already initialised, because no picture is requested
    // before linking.
    IndicatorLayer::setPictures(nullptr);
    link();

    IndicatorLayer::changeDownloadPatch(true);

    EXPECT_TRUE(patchDisplay().getLetters().empty());
    EXPECT_FALSE(patchDisplay().getEmblem());
    EXPECT_TRUE(m_harness.logContains("Assert failed: Attempt to dereference a null pointer!"));
    // The missing emblem is logged but does not break off the start: the display counts as shown
    // and the empty container still moves.
    EXPECT_TRUE(patchDisplay().isShown());
    EXPECT_EQ(container().getNumberOfRunningActions(), 1u);
}

TEST_F(IndicatorLayerTest, TerminateRemovesTheLayerAndLaterCallsDoNothing)
{
    link();
    IndicatorLayer::changeDownloadPatch(true);

    IndicatorLayer::terminate();

    EXPECT_EQ(IndicatorLayer::getIndicator(), nullptr);
    EXPECT_TRUE(m_pParent->getChildren().empty());
    // With no indicator left, these calls have nothing to act on and must simply return.
    IndicatorLayer::changeDownloadPatch(false);
    IndicatorLayer::changeNetworkLatency(120);
    IndicatorLayer::changeWaitResponding(jqv::indicator::WaitResponding::kWaiting);
    m_harness.step();
}

} // namespace
