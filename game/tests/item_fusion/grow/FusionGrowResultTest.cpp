/*
 * Runs the window that presents the result of growing an item, from its opening stage through the
 * status and skill stages to the end buttons. Pairs of built items decide which stages appear,
 * since a stage is played just for what differs between them. The fixture opens the window, steps
 * it to the end while noting the stages, and counts the calls of the close callback. Further tests
 * cover skipping, the option result on top, incomplete layouts, the tutorial hint and a comparison
 * of drawn pixels.
 */
#include "../FusionFixture.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/WindowManager.h"
#include "item_fusion/FusionStatusView.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_fusion/grow/FusionGrowResultSkillFrame.h"
#include "item_fusion/option/FusionGrowOptionResult.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/WeakRef.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using fusiontest::kPopUpSound;
using jqv::FusionGrowResult;

struct Skill {
    int id;
    int level;
};

// Each argument steers one part of the presentation when it differs between two items: the attack
// brings the status stage, a skill's level the skill stage, and the cores decide which end button
// is shown. Names are derived from the ids.
jqv::FusionItemOne grown(int attack, const std::vector<Skill>& skills, const std::vector<int>& cores = {})
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.status.attack = attack;
    for (const Skill& s : skills) {
        jqv::SkillOne skill;
        skill.name = "Skill " + std::to_string(s.id);
        skill.skillID = jqv::MultiID(s.id);
        skill.level = s.level;
        item.skills.push_back(skill);
    }
    for (const int id : cores) {
        jqv::CoreDetail core;
        core.id = jqv::MultiID(id);
        core.name = "Core " + std::to_string(id);
        item.coreDetails.push_back(core);
    }
    return jqv::FusionItemOne(item);
}

class FusionGrowResultTest : public FusionFixture {
protected:
    std::shared_ptr<FusionGrowResult> open(const jqv::FusionItemOne& before, const jqv::FusionItemOne& after)
    {
        auto pParam = std::make_shared<FusionGrowResult::CreateParamNormal>();
        pParam->rectangle = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
        pParam->before = before;
        pParam->after = after;
        // Besides counting, the callback notes whether the window is still on the stack when it
        // runs, which is the order a caller of the window may depend on. It captures the fixture,
        // so the window must not outlive the test.
        pParam->closeCallback = [this] {
            ++m_closeCalls;
            m_stackedAtCallback = static_cast<bool>(stacked<FusionGrowResult>());
        };
        jqv::gui::WindowManager::createWindow<FusionGrowResult>(
            nullptr, std::shared_ptr<const FusionGrowResult::CreateParam>(pParam));
        settle();
        return stacked<FusionGrowResult>();
    }

    jqv::gui::Button* button(const FusionGrowResult& window, const std::string& name) const
    {
        return window.getLayout()->findChildComponentByName<jqv::gui::Button>(name);
    }

    // Reaching the end stage is not enough, since the buttons can be visible before they take
    // touches. Either button will do, because the cores decide which of them is used.
    bool finished(const FusionGrowResult& window) const
    {
        return window.isState(FusionGrowResult::kStateEnd) &&
               (button(window, "btnEndClose")->isTouchEnabled() ||
                button(window, "btnEndOption")->isTouchEnabled());
    }

    // Steps until the end button can be touched, noting every stage seen.
    std::vector<int> runToFinish(FusionGrowResult& window, int frames = 1200)
    {
        // The list begins with the present stage and grows when the stage changes, so a full run
        // reads 0, 1, 2, 3 however long each stage lasts. If the window never finishes, the loop
        // gives up after the given frames and the caller's own check fails.
        std::vector<int> stages{window.getState()};
        for (int i = 0; i < frames && !finished(window); ++i) {
            harness().step(1);
            if (stages.back() != window.getState()) {
                stages.push_back(window.getState());
                // Looked at in the frame of a stage change, and kept once it has been seen; a test
                // with several windows has to reset it.
                m_endShownUntouchable =
                    m_endShownUntouchable || (button(window, "btnEndClose")->isVisible() &&
                                              !button(window, "btnEndClose")->isTouchEnabled());
            }
        }
        return stages;
    }

    // The key goes straight to this window, past any dispatching, so it means the same whichever
    // window is on top.
    static void back(FusionGrowResult& window)
    {
        jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    // Tests that open several windows in turn have to set this back to zero after each one.
    int m_closeCalls = 0;
    bool m_stackedAtCallback = false;
    bool m_endShownUntouchable = false;
};

// Checks for each kind of change which stages are played, how tall the panel becomes and how the
// window closes.
TEST_F(FusionGrowResultTest, TheStagesShowWhatChangedAndTheirHeights)
{
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        std::vector<int> stages;
        float extraHeight; // over the panel's 200, besides the status rows
        bool statusRows;
        bool endShownEarly;
    };
    // Stage 0 is the opening, 1 the status, 2 the skills and 3 the end. For skills alone the extra
    // height is 20 + 4 + 124 + 26 = 174, so the panel ends at 374; with a status change another
    // line gap of 20 and the rows are added.
    const Case cases[] = {
        {"no change", grown(100, {{1, 3}}), grown(100, {{1, 3}}), {0, 3}, 0.0F, false, false},
        // The line gap of 20 and the end area's 26.
        {"status only", grown(100, {{1, 3}}), grown(126, {{1, 3}}), {0, 1, 3}, 20.0F + 26.0F, true, true},
        // The line gap, the skill line's 4, one row of 124 and the end area's 26.
        {"skills only",
         grown(100, {{1, 3}}),
         grown(100, {{1, 4}}),
         {0, 2, 3},
         20.0F + 4.0F + 124.0F + 26.0F,
         false,
         false},
        {"both",
         grown(100, {{1, 3}}),
         grown(126, {{1, 4}}),
         {0, 1, 2, 3},
         20.0F + 20.0F + 4.0F + 124.0F + 26.0F,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFusion();
        m_endShownUntouchable = false;
        const auto pWindow = open(c.before, c.after);
        ASSERT_TRUE(pWindow);
        ASSERT_TRUE(pWindow->getExpGauge());
        EXPECT_EQ(runToFinish(*pWindow), c.stages);
        ASSERT_TRUE(finished(*pWindow));
        // The height of the rows is taken from the window's own status view, so the test checks
        // how the parts add up and not how tall a row is.
        const float rows = c.statusRows ? pWindow->getStatusView()->getStatusParamHegiht() : 0.0F;
        EXPECT_FLOAT_EQ(pWindow->getTargetHeight(), 200.0F + rows + c.extraHeight);
        // The target is where the panel is heading. Comparing it with the group's real size shows
        // that the growth has arrived there.
        EXPECT_FLOAT_EQ(pWindow->getLayout()
                            ->findChildComponentByName<jqv::gui::Group>("groupRoot")
                            ->getContentSize()
                            .height,
                        pWindow->getTargetHeight());
        EXPECT_EQ(m_endShownUntouchable, c.endShownEarly);
        EXPECT_TRUE(button(*pWindow, "btnEndClose")->isVisible());
        EXPECT_FALSE(button(*pWindow, "btnEndOption")->isVisible());
        // Without status rows, three stages can only be the case with skills alone.
        if (!c.statusRows && c.stages.size() == 3) {
            auto* pLayout = pWindow->getLayout();
            EXPECT_FLOAT_EQ(
                pLayout->findChildComponentByName<jqv::gui::Image>("imageLineSkill")->getAnchorRect().top,
                100.0F)
                << "the skill line takes the status line's place";
        }
        EXPECT_EQ(m_closeCalls, 0);
        pWindow->onTapClose(nullptr, nullptr);
        harness().step(60);
        EXPECT_EQ(m_closeCalls, 1);
        EXPECT_TRUE(m_stackedAtCallback) << "the callback runs before the close request";
        EXPECT_FALSE(stacked<FusionGrowResult>());
        m_closeCalls = 0;
    }
}

// Skill 3 keeps its level, so four skills make three frames. They are laid out two to a row, which
// leaves the last one by itself.
TEST_F(FusionGrowResultTest, ThreeChangedSkillsMakeTwoRowsAndPlayInOrder)
{
    startFusion();
    const auto pWindow =
        open(grown(100, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}), grown(100, {{1, 4}, {2, 5}, {3, 3}, {4, 6}}));
    ASSERT_TRUE(pWindow);
    ASSERT_EQ(pWindow->getSkillFrames().size(), 3U);
    auto* pSkill = pWindow->getLayout()->findChildComponentByName<jqv::gui::Group>("groupSkill");
    ASSERT_TRUE(pSkill->getChildComponents());
    ASSERT_EQ(pSkill->getChildComponents()->size(), 2U);
    const float width = pWindow->getSkillFrames().front()->getRootComponentSize().width;
    // The row with two frames is moved by half of a frame's width plus 38, while the row with a
    // single frame stays at 0.
    EXPECT_FLOAT_EQ(pSkill->getChildComponents()->at(0)->getAnchorRect().right, (width + 38.0F) * 0.5F);
    EXPECT_FLOAT_EQ(pSkill->getChildComponents()->at(1)->getAnchorRect().right, 0.0F);
    EXPECT_EQ(runToFinish(*pWindow), (std::vector<int>{0, 2, 3}));
    // Two rows give 200 + 20 + 4 + 248 + 26 = 498.
    EXPECT_FLOAT_EQ(pWindow->getTargetHeight(), 200.0F + 20.0F + 4.0F + 2 * 124.0F + 26.0F);
}

TEST_F(FusionGrowResultTest, SkipAndTheBackKeyShortenThePresentationAndTheBackKeyClosesAtTheEnd)
{
    startFusion();
    // Takes away the sounds played so far, so that the count at the end covers this window alone.
    takePlayedEffects();
    const auto pWindow = open(grown(100, {{1, 3}}), grown(126, {{1, 4}}));
    ASSERT_TRUE(pWindow);
    // During the opening a skip is ignored: the status stage still grows its panel smoothly.
    pWindow->onTapSkip(nullptr, nullptr);
    harness().runUntil([&] { return pWindow->isState(FusionGrowResult::kStateStatus); }, 120);
    ASSERT_TRUE(pWindow->isState(FusionGrowResult::kStateStatus));
    auto* pRoot = pWindow->getLayout()->findChildComponentByName<jqv::gui::Group>("groupRoot");
    // Eight frames into the stage the panel must still be short of its target. Had the skip during
    // the opening been remembered, it would have jumped there at once.
    harness().step(8);
    EXPECT_LT(pRoot->getContentSize().height, pWindow->getTargetHeight());
    // During the presentation the back key acts as a skip. The same key closes the window further
    // down, once the end has been reached.
    back(*pWindow);
    // The panel snaps to each target; only the status line's step already scheduled still waits.
    harness().step(12);
    EXPECT_TRUE(finished(*pWindow)) << pWindow->getState();
    EXPECT_EQ(m_closeCalls, 0);
    back(*pWindow);
    harness().step(60);
    EXPECT_EQ(m_closeCalls, 1);
    EXPECT_FALSE(stacked<FusionGrowResult>());
    const std::vector<std::string> played = takePlayedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), effectPath(jqv::MultiID(std::string(kPopUpSound)))), 1)
        << "the opening sound plays once";
}

TEST_F(FusionGrowResultTest, TheEndButtonOpensTheOptionResultOnlyWhenEveryCoreIsNew)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        std::vector<int> after;
        bool option;
    };
    // A single core that is carried over, as 7 in {7, 8}, is enough to get the plain close button.
    // So is having no cores at all, where there is nothing new to show.
    const Case cases[] = {
        {"no cores", {}, {}, false},
        {"the only core kept", {7}, {7}, false},
        {"one of two kept", {7}, {7, 8}, false},
        {"all new", {7}, {8, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFusion();
        const auto pWindow = open(grown(100, {}, c.before), grown(100, {}, c.after));
        ASSERT_TRUE(pWindow);
        runToFinish(*pWindow);
        ASSERT_TRUE(finished(*pWindow));
        EXPECT_EQ(button(*pWindow, "btnEndOption")->isVisible(), c.option);
        EXPECT_EQ(button(*pWindow, "btnEndClose")->isVisible(), !c.option);
        if (c.option) {
            pWindow->onTapOption(nullptr, nullptr);
            settle();
            const auto pOption = stacked<jqv::FusionGrowOptionResult>();
            ASSERT_TRUE(pOption);
            EXPECT_TRUE(stacked<FusionGrowResult>()) << "the grow result stays open below";
            // Closing the option result has to take the grow result with it and run the close
            // callback once, just as the plain close button would.
            pOption->closeUI();
            harness().step(60);
            EXPECT_FALSE(stacked<jqv::FusionGrowOptionResult>());
            EXPECT_FALSE(stacked<FusionGrowResult>()) << "the option result's close closes it too";
            EXPECT_EQ(m_closeCalls, 1);
        } else {
            pWindow->onTapClose(nullptr, nullptr);
            harness().step(60);
        }
        m_closeCalls = 0;
    }
}

// Closes the lower window first, the reverse of the usual order, to see that the option result
// holds no reference which keeps it alive.
TEST_F(FusionGrowResultTest, AResultClosedUnderItsOptionResultIsReleasedAndTheOptionsCloseReachesNothing)
{
    startFusion();
    auto pWindow = open(grown(100, {}, {7}), grown(100, {}, {8, 9}));
    ASSERT_TRUE(pWindow);
    runToFinish(*pWindow);
    pWindow->onTapOption(nullptr, nullptr);
    settle();
    const auto pOption = stacked<jqv::FusionGrowOptionResult>();
    ASSERT_TRUE(pOption);
    // The weak reference watches the window without owning it. The test's own pointer has to be
    // reset as well, or the window would stay alive because of the test.
    const engine::WeakRef<FusionGrowResult> pClosed(pWindow.get());
    jqv::gui::WindowManager::closeWindow(pWindow);
    pWindow.reset();
    settle();
    EXPECT_TRUE(pClosed.expired()) << "the option result's close callback must not keep the grow result";
    pOption->closeUI();
    harness().step(60);
    EXPECT_FALSE(stacked<jqv::FusionGrowOptionResult>());
    // The window was closed through the manager and not by its button, so its callback has not
    // run. The option result's later close finds no window to act on and must not run it either.
    EXPECT_EQ(m_closeCalls, 0);
}

// The parts of the window's own layout are required, and without one of them no window is made.
// The gauge is optional: if its layout is incomplete, the window opens without it and still plays
// every stage.
TEST_F(FusionGrowResultTest, ALayoutWithoutAPartMakesNoWindowAndWithoutAGaugeThePresentationGoesOn)
{
    for (const char* part :
         {"groupRoot", "groupItemIcon", "btnEndClose", "btnEndOption", "imageEndBtnArea", "imageLineStatus",
          "imageLineSkill", "image9BG", "groupStatus", "groupSkill", "groupExp", "btnSkip"}) {
        startFusion({{FusionGrowResult::kLayoutFile, fusiontest::growResult(fusiontest::Layout(part))}});
        EXPECT_FALSE(open(grown(100, {}), grown(126, {}))) << part;
    }
    startFusion({{"gui/fusion/grow/guiFusionGrowResultExpGauge.lua",
                  fusiontest::resultGauge(fusiontest::Layout("imageFrame"))}});
    const auto pWindow = open(grown(100, {{1, 3}}), grown(126, {{1, 4}}));
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(pWindow->getExpGauge());
    EXPECT_EQ(runToFinish(*pWindow), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(finished(*pWindow));
}

// Notes the steps in a vector owned by the test, which must therefore outlive the player.
class HintRecorder : public jqv::TutorialPlayer {
public:
    explicit HintRecorder(std::vector<int>& steps) : m_steps(steps) {}
    void startStep(int step, engine::Node* /*target*/) override { m_steps.push_back(step); }

private:
    std::vector<int>& m_steps;
};

TEST_F(FusionGrowResultTest, TheGrowHintShowsAtTheGaugesEndBetweenItsTwoFlags)
{
    startFusion();
    std::vector<int> hints;
    // The factory keeps a reference to the local vector and is called for the manager's parts, so
    // it has to be set before initialize().
    jqv::TutorialManager::setPartsFactory([&hints] {
        jqv::TutorialManager::Parts parts;
        parts.players[jqv::TutorialManager::kFusion] = std::make_unique<HintRecorder>(hints);
        return parts;
    });
    ASSERT_TRUE(jqv::TutorialManager::initialize());
    struct Case {
        std::set<int> flags;
        std::vector<int> hints;
    };
    // The hint appears for flag 64 without flag 65. With neither, with both or with 65 alone
    // nothing is shown.
    const Case cases[] = {{{}, {}}, {{64}, {jqv::TutorialManager::kFusionGrow}}, {{64, 65}, {}}, {{65}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.size());
        // A fresh manager for each case starts without the flags of the case before.
        jqv::OwnManager::initialize();
        for (const int flag : c.flags) {
            jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
        }
        // Cleared after the flags are set and right before the window opens, so the steps compared
        // come from this presentation.
        hints.clear();
        const std::shared_ptr<FusionGrowResult> pWindow = open(grown(100, {{1, 3}}), grown(126, {{1, 3}}));
        ASSERT_TRUE(pWindow);
        runToFinish(*pWindow);
        EXPECT_EQ(hints, c.hints);
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
        jqv::OwnManager::terminate();
    }
    jqv::TutorialManager::terminate();
    // Removes the factory along with its reference to the local vector, which is gone when this
    // test returns.
    jqv::TutorialManager::setPartsFactory(nullptr);
}

// The finished presentation on the software device: the gauge, the status row and three skills.
class FusionGrowResultGoldenTest : public FusionGrowResultTest {
protected:
    // The fixture layout moved so that its panel, centred on the left edge of "groupRoot", is on
    // the screen.
    static std::string onScreen(std::string layout)
    {
        // The text has to occur in the layout exactly like this, since replace() throws when
        // find() gives npos.
        const std::string root = "name = \"root\"";
        return layout.replace(layout.find(root), root.size(),
                              root + ", anchor = {0, 0}, position = {630, 0}");
    }
};

TEST_F(FusionGrowResultGoldenTest, TheEndStageIsDrawn)
{
    // The experience table is set up before the fixture starts and the items are shown.
    expTable({100, 300, 600, 1000});
    startFusion({{"gui/fusion/grow/guiFusionGrowResult.lua", onScreen(fusiontest::growResult())}});
    const std::shared_ptr<FusionGrowResult> pWindow =
        open(grown(100, {{1, 3}, {2, 5}, {3, 1}}), grown(126, {{1, 4}, {2, 6}, {3, 2}}));
    ASSERT_TRUE(pWindow);
    runToFinish(*pWindow);
    ASSERT_TRUE(finished(*pWindow));
    // Only the finished frames are drawn in pixels.
    harness().usePixels();
    // These frames are stepped after the switch to pixels, so that the finished window is really
    // drawn before the comparison.
    harness().step(30);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/grow_result_end.png"));
}

} // namespace
