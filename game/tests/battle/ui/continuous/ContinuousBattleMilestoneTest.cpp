// The continuous-battle milestone: its flags on the belt, the interlude after a won bout with the death
// of the beaten group's flag, the fade to the next bout and the congratulation.
#include "../../../field_avatar/AvatarFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleSystem.h"
#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "battle/ui/continuous/ContinuousBattleFlag.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"
#include "battle/ui/continuous/ContinuousBattleResult.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "hud/port/BattleWidgetsPort.h"
#include "protocol/battle_quest.h"
#include "sprite/RenderSprite.h"

#include "engine/base/RefPtr.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::ContinuousBattleFlag;
using jqv::ContinuousBattleMilestone;

// The object whose "B_STANDBY" motion exists, and one that has none.
constexpr int kWithMotion = avatartest::kEnemy;
// The files hold no standby motion for this object, so a flag made with it waits for a player that
// does not come.
constexpr int kWithoutMotion = 2;

// The HUD layer makes its milestone through this port. The test supplies the real widget here, so
// creation runs through the layer as a whole.
class MilestoneWidgets : public jqv::BattleWidgetsPort {
public:
    jqv::gui::Component* createContinousMilestone(int count) override
    {
        return ContinuousBattleMilestone::create(count);
    }
};

enum class Missing { kNothing, kBelt };

// The avatar's part files come first because the flags carry avatars. The sizes of the pictures
// matter: the belt's 700 by 100 goes into the positions expected below.
resourcetest::StorageContents milestoneFiles(Missing missing)
{
    resourcetest::StorageContents files = avatartest::partFiles();
    if (missing != Missing::kBelt) {
        files.file("gui/Battle/rush_base.png", avatartest::png(700, 100, {90, 60, 30, 255}));
    }
    files.file("gui/Battle/rush_parts01_01.png", avatartest::png(40, 20, {200, 0, 0, 255}))
        .file("gui/Battle/rush_parts01_02.png", avatartest::png(30, 20, {0, 200, 0, 255}))
        .file("gui/Battle/rush_parts02.png", avatartest::png(300, 80, {250, 220, 0, 255}))
        .file("gui/Battle/rush_parts03.png", avatartest::png(20, 20, {120, 120, 120, 255}));
    for (int digit = 0; digit < 10; ++digit) {
        files.file("gui/Battle/rush_number_" + std::to_string(digit) + ".png",
                   avatartest::png(10, 20, {250, 250, 250, 255}));
    }
    return files;
}

// Runs the milestone inside the HUD layer, which is a singleton, with the battle counts in static
// members. Both outlive a test, so the fixture sets them up and puts them back.
class ContinuousBattleMilestoneTest : public avatartest::AvatarFixture {
protected:
    ~ContinuousBattleMilestoneTest() override
    {
        // The milestone goes before the window it stands in, and the null render then makes the
        // layer let go of that window. Left as they were, the counts would leak into the next
        // test.
        layer().deleteMilestone();
        layer().render(nullptr);
        jqv::BattleSystem::s_totalBattleCount = 0;
        jqv::BattleSystem::s_currentBattleCount = 0;
    }

    static jqv::LayoutLayerContinousMilestone& layer()
    {
        return jqv::LayoutLayerContinousMilestone::getInstance();
    }

    // A milestone in the HUD's layer on stage, for `total` battles with the current one given.
    ContinuousBattleMilestone& milestone(int total, int current, Missing missing = Missing::kNothing)
    {
        start(milestoneFiles(missing));
        // Set before the milestone is made, since belt and counter work from these counts. The
        // widget is given the battles left with the current one included: 5 in total at battle 2
        // gives 5 - 2 + 1 = 4.
        jqv::BattleSystem::s_totalBattleCount = total;
        jqv::BattleSystem::s_currentBattleCount = current;
        m_pLayerWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        m_harness.scene().addChild(m_pLayerWindow.get());
        // The layer needs its window before it can create the milestone in it.
        layer().render(m_pLayerWindow);
        EXPECT_TRUE(layer().createMilestone(total - current + 1));
        auto* pMilestone = dynamic_cast<ContinuousBattleMilestone*>(layer().getMilestone());
        EXPECT_NE(pMilestone, nullptr);
        return *pMilestone;
    }

    static GmClProto::t_CharShape shape(int motionObject)
    {
        GmClProto::t_CharShape shape;
        shape.iMotionObjectID = motionObject;
        shape.fScale = 1.0f;
        return shape;
    }

    static void addFlags(ContinuousBattleMilestone& milestone, const std::vector<unsigned>& indices,
                         int motionObject = kWithMotion, bool enterable = true)
    {
        for (const unsigned index : indices) {
            // The last argument is the drawing order. It falls as the index rises, so group 1 gets
            // 9 and group 3 gets 7, and the nearer group covers the one behind.
            milestone.addFlag(shape(motionObject), enterable, index, 10 - static_cast<int>(index));
        }
    }

    static std::vector<unsigned> indices(const ContinuousBattleMilestone& milestone)
    {
        std::vector<unsigned> found;
        for (const auto& pFlag : milestone.getFlags()) {
            found.push_back(pFlag->getIndex());
        }
        return found;
    }

    // Frames until the flags' standby motions play.
    bool motionsArrived(const ContinuousBattleMilestone& milestone)
    {
        // The avatars load over several frames, up to 300 here. An empty belt would pass at once,
        // so the flags must be added first; flags without a motion use up the limit and give
        // false.
        return m_harness.runUntil(
            [&milestone] {
                return std::all_of(milestone.getFlags().begin(), milestone.getFlags().end(),
                                   [](const auto& pFlag) { return pFlag->getAvatar()->getCurrentPlayer(); });
            },
            300);
    }

    // Counts only direct children of the sprite type, so a glow nested deeper would not be seen.
    static int glows(const engine::Node& node)
    {
        int count = 0;
        for (const engine::Node* pChild : node.getChildren()) {
            count += dynamic_cast<const jqv::RenderSprite*>(pChild) ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<jqv::gui::Window> m_pLayerWindow;
    // Members are set up before the test body runs, so the port is in place when milestone() asks
    // the layer to create the widget. It is withdrawn after the destructor body has deleted that
    // widget.
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgets{std::make_unique<MilestoneWidgets>()};
};

TEST_F(ContinuousBattleMilestoneTest, EverythingStartsTransparentAndReady)
{
    ContinuousBattleMilestone& m = milestone(3, 1);
    EXPECT_TRUE(m.isScrollInComplete());
    EXPECT_FLOAT_EQ(m.getContentSize().width, 720.0f);
    EXPECT_EQ(m.getMask()->getOpacity(), 0);
    EXPECT_EQ(m.getBeltImage()->getOpacity(), 0);
    EXPECT_EQ(m.getCounter()->getOpacity(), 0);
    EXPECT_FALSE(m.getResult()->isVisible());
    // With the belt 100 high this is 640 - 35 = 605. The counter's place on the next line depends
    // on the belt's width: 360 - 280 = 80.
    EXPECT_FLOAT_EQ(m.getBelt()->getPositionY(), 640.0f - 100.0f * 0.35f);
    EXPECT_FLOAT_EQ(m.getCounter()->getPositionX(), 360.0f - 700.0f * 0.4f);
    EXPECT_FLOAT_EQ(m.getCounter()->getScale(), 0.75f);
}

TEST_F(ContinuousBattleMilestoneTest, AReplayedPlanAddsOnlyLaterGroupsAndTheBeltCentresTheCurrentOne)
{
    ContinuousBattleMilestone& m = milestone(5, 2);
    addFlags(m, {1, 2, 3});
    // Groups 2 and 3 are on the belt already and only 4 is new. A group is added only if its index
    // is above the last one, so the 0 in the next call is refused although it is not on the belt.
    addFlags(m, {2, 3, 4});
    addFlags(m, {0});
    EXPECT_EQ(indices(m), (std::vector<unsigned>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(m.getBelt()->getPositionX(), 180.0f) << "360 - (2 - 1) x 180";
    // A flag's place comes from its group index and not from its place in the list: index 3 gives
    // 3 x 180 = 540. The current group, index 1, is at 180 on a belt at 180, which puts it at 360
    // on screen.
    EXPECT_FLOAT_EQ(m.getFlags()[2]->getPositionX(), 540.0f);
    EXPECT_EQ(m.getFlags()[0]->getLocalZOrder(), 9) << "earlier groups over later ones";
    EXPECT_EQ(m.getFlags()[0]->getEnterableMarker(), nullptr);
    addFlags(m, {5}, kWithMotion, false);
    ASSERT_NE(m.getFlags().back()->getEnterableMarker(), nullptr) << "a group that cannot be entered";
    m_harness.runFor(1.1);
    EXPECT_EQ(m.getCounter()->getShownDigits(), std::vector<int>{4})
        << "the first flag scrolled the counter in";
}

TEST_F(ContinuousBattleMilestoneTest, TheInterludeKillsTheBeatenFlagWalksTheBeltAndEndsBlack)
{
    ContinuousBattleMilestone& m = milestone(3, 1);
    addFlags(m, {0, 1, 2});
    // The full death with its grey copy needs a playing motion. Without this wait the beaten flag
    // would only be marked dead and stay on the belt.
    ASSERT_TRUE(motionsArrived(m));
    // Lets the counter's first scroll finish, so that it does not overlap the one belonging to the
    // interlude.
    m_harness.runFor(1.1);
    // The count moves on first, as after a won bout. Two battles are then left, 3 - 2 + 1, and
    // that is the number passed on.
    jqv::BattleSystem::s_currentBattleCount = 2;
    m.triggerBattle(2);
    EXPECT_FALSE(m.isScrollInComplete());
    double elapsed = 0.0;
    // Turns moments counted from the trigger into runs: after until(0.55), until(1.1) runs for
    // 0.55 s more. The moments must be given in rising order.
    auto until = [this, &elapsed](double seconds) {
        m_harness.runFor(seconds - elapsed);
        elapsed = seconds;
    };
    until(0.55);
    EXPECT_EQ(m.getMask()->getOpacity(), 75) << "dimmed";
    EXPECT_GT(m.getFlags()[0]->getOpacity(), 0) << "the flags fade in from 0.5 s";
    EXPECT_LT(m.getFlags()[0]->getOpacity(), 255);
    until(1.1);
    EXPECT_EQ(m.getDeathCount(), 1u) << "the beaten group's flag dies after a second";
    EXPECT_EQ(m.getFlags()[0]->getChildByTag(ContinuousBattleFlag::kGreyCopyTag), nullptr)
        << "it shakes first";
    // The shaking lies between the start of the death and this moment. The grey copy is a child of
    // the flag and is found by its tag.
    until(1.5);
    const auto* pGrey = dynamic_cast<const jqv::RenderSprite*>(
        m.getFlags()[0]->getChildByTag(ContinuousBattleFlag::kGreyCopyTag));
    ASSERT_NE(pGrey, nullptr) << "then turns grey";
    EXPECT_EQ(pGrey->getProgram(), engine::gfx::Program::TextureGrey);
    EXPECT_FLOAT_EQ(pGrey->getScale(), 2.0f);
    EXPECT_EQ(m.getCounter()->getOpacity(), 255);
    until(2.3);
    EXPECT_EQ(m.getFlags().size(), 3u);
    EXPECT_FLOAT_EQ(m.getBelt()->getPositionX(), 360.0f) << "not moving before the walk";
    // The death began about 1.0 s in, so its end falls near 2.4 s, between this check and the one
    // before. Erasing shifts the list: from here getFlags()[0] is group 1.
    until(2.5);
    EXPECT_EQ(indices(m), (std::vector<unsigned>{1, 2})) << "erased about 1.4 s after its death began";
    // The walk is over by now. Group 1 stands at 180 on the belt, so a belt at 180 brings it to
    // 360, where group 0 was before.
    until(3.05);
    EXPECT_FLOAT_EQ(m.getBelt()->getPositionX(), 180.0f) << "360 - 180 x (3 - 2)";
    // Checked on both sides of the end, so the interlude reports itself complete between 3.5 and
    // 3.65 s. The bout switch waits for this, which is why the mask must be fully black by then.
    until(3.5);
    EXPECT_FALSE(m.isScrollInComplete());
    until(3.65);
    EXPECT_TRUE(m.isScrollInComplete());
    EXPECT_EQ(m.getMask()->getOpacity(), 255) << "black for the switch";
    until(3.7);
    EXPECT_EQ(m.getCounter()->getShownDigits(), std::vector<int>{2});

    // Opens the view again after the switch. Completion is withdrawn at once, in the same call,
    // while the fade itself takes up to 0.3 s.
    m.triggerFadeToNewBout();
    EXPECT_FALSE(m.isScrollInComplete());
    m_harness.runFor(0.3);
    EXPECT_EQ(m.getMask()->getOpacity(), 0);
    EXPECT_EQ(m.getFlags()[0]->getOpacity(), 0);
    EXPECT_FALSE(m.getCounter()->getPrefix()->isVisible());
    // Parts are made transparent or hidden and not deleted, so the next interlude can go on with
    // the same flags.
    EXPECT_EQ(indices(m), (std::vector<unsigned>{1, 2})) << "kept for the next interlude";
}

TEST_F(ContinuousBattleMilestoneTest, InterludeEdgeCases)
{
    ContinuousBattleMilestone& m = milestone(7, 1);
    // With 0 left the call must not start anything: had it cleared the complete state, the caller
    // would wait for an interlude that does not run.
    m.triggerBattle(0);
    EXPECT_TRUE(m.isScrollInComplete()) << "no battles left: nothing";
    addFlags(m, {0, 1, 2, 3, 4, 5});
    m.triggerBattle(5);
    // Visibility is set inside triggerBattle itself, so it is counted without running a frame. No
    // flag has died yet, so the first four are groups 0 to 3.
    int shown = 0;
    for (const auto& pFlag : m.getFlags()) {
        shown += pFlag->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 4) << "only the first four alive flags show";
    EXPECT_FALSE(m.getFlags()[5]->isVisible());
}

TEST_F(ContinuousBattleMilestoneTest, WithOneFlagLeftTheCounterStaysOut)
{
    ContinuousBattleMilestone& m = milestone(1, 1);
    // In the longer interlude above the counter is fully opaque at 1.5 s. With a single flag it
    // must still be transparent at the same moment.
    addFlags(m, {0});
    m.triggerBattle(1);
    m_harness.runFor(1.5);
    EXPECT_EQ(m.getCounter()->getOpacity(), 0);
}

TEST_F(ContinuousBattleMilestoneTest, AFlagWhoseMotionNeverArrivedOnlyTurnsDead)
{
    ContinuousBattleMilestone& m = milestone(2, 1);
    // There is no wait for the motions here, because they do not come. The death must cope with a
    // flag that has no player.
    addFlags(m, {0, 1}, kWithoutMotion);
    m.triggerBattle(1);
    m_harness.runFor(4.0);
    EXPECT_EQ(m.getDeathCount(), 1u);
    // Without a motion there is no shaking, no grey copy and no erasing. The death is counted all
    // the same and the interlude still completes, so the bouts can go on.
    EXPECT_EQ(m.getFlags().size(), 2u) << "it stays on the belt";
    EXPECT_EQ(m.getFlags()[0]->getChildByTag(ContinuousBattleFlag::kGreyCopyTag), nullptr);
    EXPECT_TRUE(m.isScrollInComplete());
    // The dead flag is still first in the list and has to be passed over, so this round takes the
    // second one. The third round finds none alive and leaves the count at 2.
    m.triggerBattle(1);
    m_harness.runFor(4.0);
    EXPECT_EQ(m.getDeathCount(), 2u);
    m.triggerBattle(1);
    m_harness.runFor(4.0);
    EXPECT_EQ(m.getDeathCount(), 2u) << "every flag dead: nothing more dies";
}

TEST_F(ContinuousBattleMilestoneTest, WithoutTheBeltImageTheOtherPartsStillFade)
{
    ContinuousBattleMilestone& m = milestone(3, 1, Missing::kBelt);
    // The image is null when its file is absent, so code that fades the parts must skip it and
    // still reach the mask and the others.
    EXPECT_EQ(m.getBeltImage(), nullptr);
    EXPECT_EQ(m.getMask()->getOpacity(), 0) << "the bout is not hidden under the black mask";
    addFlags(m, {0, 1});
    m.triggerBattle(2);
    m_harness.runFor(0.6);
    EXPECT_EQ(m.getMask()->getOpacity(), 75);
    // 0.6 + 3.2 = 3.8 s, which is past the end of the interlude measured above at no more than
    // 3.65 s.
    m_harness.runFor(3.2);
    EXPECT_TRUE(m.isScrollInComplete()) << "the bout switch is not held back";
    m.triggerFadeToNewBout();
    m_harness.runFor(0.3);
    EXPECT_EQ(m.getMask()->getOpacity(), 0) << "the next bout shows";
}

TEST_F(ContinuousBattleMilestoneTest, TheCongratulationPopsUpAfterTheLastBattle)
{
    ContinuousBattleMilestone& m = milestone(1, 1);
    jqv::ContinuousBattleResult* pResult = m.getResult();
    jqv::gui::Image* pMessage = pResult->getMessage();
    m.congratResult();
    EXPECT_TRUE(pResult->isVisible());
    EXPECT_TRUE(pMessage->isVisible());
    // The message begins flat, with no height, and is scaled up from there. These values are read
    // before any frame has run.
    EXPECT_FLOAT_EQ(pMessage->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(pMessage->getScaleY(), 0.0f);
    // Just past the moment the glow copy is added and before the burst, which the next run reaches
    // at 1.93 s. The opacity of 75 belongs to this short stretch only.
    m_harness.runFor(1.76);
    EXPECT_EQ(pMessage->getOpacity(), 75);
    EXPECT_FLOAT_EQ(pMessage->getPositionY(), 256.0f);
    EXPECT_EQ(glows(*pMessage), 1) << "the glow copy";
    m_harness.runFor(0.17);
    EXPECT_EQ(pMessage->getOpacity(), 255) << "the burst";
    EXPECT_TRUE(pResult->getFlashMask()->isVisible());
    EXPECT_GT(pResult->getFlashMask()->getOpacity(), 200) << "the white flash";
    m_harness.runFor(0.6);
    EXPECT_EQ(pResult->getFlashMask()->getOpacity(), 0);
    // About 6.5 s after the start the burst and flash are long over. A running action at this
    // point means the bounce repeats and is not simply the tail of the pop-up.
    m_harness.runFor(4.0);
    EXPECT_GT(pMessage->getNumberOfRunningActions(), 0u) << "it keeps bouncing";

    // Started while the message is still bouncing. It must go back to transparent instead of
    // running on from its current state.
    pResult->startPopUp();
    EXPECT_EQ(pMessage->getOpacity(), 0) << "a second start restarts";
    // Long enough for the second run to pass 1.76 s and add its own glow. The one from the first
    // run is still a child of the message, which makes two.
    m_harness.runFor(2.0);
    EXPECT_EQ(glows(*pMessage), 2) << "the first glow stays and pulses";
}

} // namespace
