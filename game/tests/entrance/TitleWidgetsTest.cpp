/*
 * Creates title-screen widgets through their create() functions on a started entrance and checks
 * measured geometry, colours, opacity and callbacks. The first fixture starts the entrance in its
 * constructor, so its tests can create widgets at once; the second leaves the start to the test,
 * which can then withhold a picture and see creation fail. Animated widgets are added to scene()
 * and driven by the harness clock, while taps are sent as events straight to the inner button.
 */
#include "EntranceFixture.h"

#include "entrance/EntranceLabel.h"
#include "entrance/HandOverButton.h"
#include "entrance/PatchProgress.h"
#include "entrance/TitleBuildTag.h"
#include "gui/GUIEvent.h"
#include "resource/patch/Patcher.h"

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

namespace {

class TitleWidgetsTest : public EntranceFixture {
protected:
    TitleWidgetsTest() { startEntrance(); }
};

TEST_F(TitleWidgetsTest, TheEntranceLabelIsAGreyPlateWhoseTextKeepsItsColour)
{
    const engine::RefPtr<jqv::EntranceLabel> pFitted = jqv::EntranceLabel::create("Host", 30.0f);
    const engine::RefPtr<jqv::EntranceLabel> pSized =
        jqv::EntranceLabel::create("Port", 30.0f, engine::Size(400.0f, 60.0f));
    ASSERT_NE(pFitted, nullptr);
    ASSERT_NE(pSized, nullptr);
    const engine::Size text = pFitted->getLabel()->getContentSize();
    // Without a size argument the plate wraps its text, adding 40 to the width and 20 to the
    // height. Comparing with the measured text keeps the check independent of the font's metrics.
    EXPECT_FLOAT_EQ(pFitted->getContentSize().width, text.width + 40.0f);
    EXPECT_FLOAT_EQ(pFitted->getContentSize().height, text.height + 20.0f);
    EXPECT_FLOAT_EQ(pSized->getContentSize().width, 400.0f);
    // Half of the given height of 60, so the text sits at the plate's vertical middle.
    EXPECT_FLOAT_EQ(pSized->getLabel()->getPositionY(), 30.0f);
    for (const jqv::EntranceLabel* pLabel : {pFitted.get(), pSized.get()}) {
        EXPECT_EQ(pLabel->getColor(), engine::Color3B(48, 48, 48));
        EXPECT_EQ(pLabel->getOpacity(), 128);
        EXPECT_EQ(pLabel->getLabel()->getTextLabel()->getTextColor(), engine::Color4B(192, 192, 192, 255));
        EXPECT_FALSE(pLabel->getLabel()->isCascadeOpacityEnabled());
        EXPECT_FALSE(pLabel->getLabel()->isCascadeColorEnabled());
    }
    pSized->setText("Port 1");
    pSized->setFontColor(255, 0, 0);
    EXPECT_EQ(pSized->getLabel()->getText(), "Port 1");
    EXPECT_EQ(pSized->getLabel()->getTextLabel()->getTextColor(), engine::Color4B(255, 0, 0, 255));
}

TEST_F(TitleWidgetsTest, TheBuildTagShowsTheStoreVersionInTheLowerRightCorner)
{
    const engine::RefPtr<jqv::TitleBuildTag> pTag = jqv::TitleBuildTag::create();
    ASSERT_NE(pTag, nullptr);
    jqv::gui::LabelEdge* pLabel = pTag->getVersionLabel();
    EXPECT_EQ(pLabel->getText(), "2.5.0");
    const engine::Size size = pLabel->getContentSize();
    // The arithmetic takes positions as centres: a label 100 wide stands at x = 640, so its right
    // edge is at 690, 30 short of 720. In the same way its bottom edge stays at 15 whatever its
    // height.
    EXPECT_FLOAT_EQ(pLabel->getPositionX(), 720.0f - size.width / 2 - 30.0f);
    EXPECT_FLOAT_EQ(pLabel->getPositionY(), 15.0f + size.height / 2);
    EXPECT_EQ(pLabel->getLocalZOrder(), 5);
    EXPECT_EQ(pTag->getBackdrop()->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(pTag->getBackdrop()->getContentSize().width, size.width + 25.0f);
    EXPECT_FLOAT_EQ(pTag->getBackdrop()->getContentSize().height, size.height + 10.0f);
}

TEST_F(TitleWidgetsTest, ThePatchPanelStaysTransparentAndFollowsThePatcher)
{
    const engine::RefPtr<jqv::PatchProgress> pProgress = jqv::PatchProgress::create();
    ASSERT_NE(pProgress, nullptr);
    EXPECT_FLOAT_EQ(pProgress->getContentSize().width, 600.0f);
    // The panel must ignore this call: its own opacity stays 0 here and also after it has opened.
    pProgress->setOpacity(255);
    EXPECT_EQ(pProgress->getOpacity(), 0);
    scene().addChild(pProgress.get());
    pProgress->open(0.1f);
    EXPECT_TRUE(pProgress->isOpened());
    // The first 0.1 is the delay given to open(), the next 0.6 covers the opening, and 0.05 is
    // slack so that the last frame lands past the end: 0.75 s in all.
    harness().runFor(0.1 + 0.2 + 0.1 + 0.3 + 0.05);
    EXPECT_EQ(pProgress->getOpacity(), 0);
    EXPECT_NEAR(pProgress->getScaleY(), 1.0f, 1e-4f);
    // Without a patch run the patcher answers its neutral state.
    EXPECT_EQ(pProgress->getStatus()->getCurrentState(), jqv::patcher::Patcher::getState());
    EXPECT_FLOAT_EQ(pProgress->getStatus()->getGauge()->getProgress(), 0.0f);

    pProgress->close(0.0f);
    // The state flips as soon as close() is called, while the closing animation still needs the
    // 0.6 s run below.
    EXPECT_FALSE(pProgress->isOpened());
    harness().runFor(0.3 + 0.1 + 0.2 + 0.05);
    EXPECT_NEAR(pProgress->getScaleX(), 0.0f, 1e-4f);
    pProgress->removeFromParent();
}

TEST_F(TitleWidgetsTest, TheHandOverButtonCallsItsCallbackOnlyWhenOneIsSet)
{
    const std::shared_ptr<jqv::HandOverButton> pButton = jqv::HandOverButton::create();
    ASSERT_NE(pButton, nullptr);
    EXPECT_FALSE(pButton->isVisible());
    EXPECT_EQ(pButton->getOpacity(), 0);
    EXPECT_FLOAT_EQ(pButton->getButton()->getPositionX(), 15.0f);
    scene().addChild(pButton.get());
    // No callback is set yet, so this tap must pass without effect; the count of 1 further down
    // belongs to the second tap alone.
    pButton->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    int taps = 0;
    pButton->setTapCallback([&taps](jqv::gui::Component*, jqv::gui::EventArgs*) { ++taps; });
    pButton->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(taps, 1);
    pButton->removeFromParent();
    // pButton still keeps the button alive and nobody has cleared its callback, yet once it has
    // left its parent a tap must no longer reach it.
    pButton->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(taps, 1);
}

} // namespace

namespace {

class TitleWidgetsWithoutPicturesTest : public EntranceFixture {};

TEST_F(TitleWidgetsWithoutPicturesTest, APanelWithoutItsBarIsNotMadeAndSaysSo)
{
    omitFile("gui/title/title_gauge_expbar_move.png");
    startEntrance();
    // Drops what the start logged, so the error looked for below can only come from create().
    log().clear();
    EXPECT_EQ(jqv::PatchProgress::create(), nullptr);
    EXPECT_TRUE(log().contains("[Scene][Error] Failed to create patch progress window"));
}

TEST_F(TitleWidgetsWithoutPicturesTest, ABuildTagWithoutItsBackdropIsNotMade)
{
    // Has to come before startEntrance(), so that the picture is already absent when the entrance
    // starts.
    omitFile(jqv::TitleBuildTag::kBackdropImage);
    startEntrance();
    EXPECT_EQ(jqv::TitleBuildTag::create(), nullptr);
}

} // namespace
