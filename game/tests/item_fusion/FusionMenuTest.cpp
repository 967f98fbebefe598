/*
 * Opens the fusion menu in a window and checks its buttons, its tutorial hint, its pop-up and
 * pop-down, and its refusal of an incomplete layout. The fixture registers the layouts of the two
 * selection windows and starts the OwnManager that holds the event flags. A test calls startFusion
 * first, sets flags where it needs them, then opens the menu and taps buttons by name. Closing
 * takes time, so the tests step the harness before they look at which windows are left on the
 * stack.
 */
#include "FusionFixture.h"
#include "grow/BaseSelectLayout.h"

#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowManager.h"
#include "item_fusion/FusionMenu.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "quest/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionMenu;

// Stands in for the fusion tutorial player and notes the number of each step started, ignoring the
// target node.
class HintRecorder : public jqv::TutorialPlayer {
public:
    // Keeps a reference, so the vector must outlive the recorder; the hint test ends the
    // TutorialManager before its vector goes out of scope.
    explicit HintRecorder(std::vector<int>& steps) : m_steps(steps) {}
    void startStep(int step, engine::Node* /*target*/) override { m_steps.push_back(step); }

private:
    std::vector<int>& m_steps;
};

class FusionMenuTest : public FusionFixture {
protected:
    FusionMenuTest()
    {
        m_extra.file(jqv::FusionGrowBaseSelect::kLayoutFile, growtest::baseSelectLayout());
        m_extra.file(jqv::FusionExtendBaseSelect::kLayoutFile, growtest::baseSelectLayout());
        jqv::OwnManager::initialize();
    }
    ~FusionMenuTest() override
    {
        // The windows go first and settle lets their closing finish, so no menu is left that could
        // ask the OwnManager for a flag after it has ended.
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
        jqv::OwnManager::terminate();
    }

    void flags(const std::set<int>& standing)
    {
        // Starting the manager anew drops the flags set earlier, so afterwards exactly the given
        // ones stand. An empty set clears them all.
        jqv::OwnManager::terminate();
        jqv::OwnManager::initialize();
        for (const int flag : standing) {
            jqv::OwnManager::getInstance()->locallyOnFlag(static_cast<jqv::e_EventFlagsType>(flag));
        }
    }

    // Returns null if no menu came up, which the test of incomplete layouts relies on.
    std::shared_ptr<FusionMenu> open()
    {
        jqv::gui::WindowManager::createWindow<FusionMenu>(nullptr, engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        settle();
        return stacked<FusionMenu>();
    }

    template <class T> static T* part(const FusionMenu& menu, const std::string& name)
    {
        return menu.getLayout()->findChildComponentByName<T>(name);
    }

    static void tap(const FusionMenu& menu, const std::string& name)
    {
        // Sends the event straight to the button's handlers instead of going through a touch
        // position. The lookup result is used unchecked, so the name must exist in the layout.
        part<jqv::gui::Button>(menu, name)->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }
};

TEST_F(FusionMenuTest, TheExtendButtonFollowsFlagThirtyAtEachEntry)
{
    startFusion();
    const auto pMenu = open();
    ASSERT_TRUE(pMenu);
    EXPECT_FALSE(part<jqv::gui::Button>(*pMenu, "btnExtend")->isEnabled());
    flags({30});
    EXPECT_FALSE(part<jqv::gui::Button>(*pMenu, "btnExtend")->isEnabled()) << "only at the next entry";
    // Leaving and entering by hand makes the menu read the flags again without being rebuilt.
    pMenu->onExit();
    pMenu->onEnter();
    EXPECT_TRUE(part<jqv::gui::Button>(*pMenu, "btnExtend")->isEnabled());
}

TEST_F(FusionMenuTest, EachKindClosesTheMenuAndTheFeaturePagesAndOpensItsSelection)
{
    struct Case {
        const char* button;
        bool growSelect;
        bool extendSelect;
        bool closes;
    };
    // btnEvolve leaves the menu open, and btnDerive closes it without opening either selection.
    const Case cases[] = {
        {"btnGrow", true, false, true},    {"btnExtend", false, true, true},
        {"btnDerive", false, false, true}, {"btnEvolve", false, false, false},
        {"btnReturn", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        startFusion();
        // Set before the menu opens, because btnExtend takes its enabled state from the flag on
        // entry.
        flags({30});
        // A feature page already open: every kind closes it.
        jqv::gui::WindowManager::createWindow<jqv::FusionExtendResult>(
            nullptr, std::make_shared<jqv::FusionExtendResult::CreateParam>(
                         engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), jqv::FusionItemOne(),
                         jqv::FusionItemOne(), nullptr));
        const auto pMenu = open();
        ASSERT_TRUE(pMenu);
        ASSERT_TRUE(stacked<jqv::FusionExtendResult>());
        tap(*pMenu, c.button);
        // Long enough for the pop-down to end; the menu is still on the stack while it plays.
        harness().step(30);
        EXPECT_EQ(static_cast<bool>(stacked<FusionMenu>()), !c.closes);
        // btnReturn closes the menu but leaves the feature page open, so closes alone does not
        // decide it: btnGrow gives true, btnReturn and btnEvolve give false.
        const bool pagesClosed = c.closes && std::string(c.button) != "btnReturn";
        EXPECT_EQ(static_cast<bool>(stacked<jqv::FusionExtendResult>()), !pagesClosed);
        EXPECT_EQ(static_cast<bool>(stacked<jqv::FusionGrowBaseSelect>()), c.growSelect);
        EXPECT_EQ(static_cast<bool>(stacked<jqv::FusionExtendBaseSelect>()), c.extendSelect);
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
    }
}

TEST_F(FusionMenuTest, TheGrowHintStartsOnlyBetweenItsTwoFlags)
{
    startFusion();
    std::vector<int> hints;
    // The factory has to be in place before initialize. It captures hints by reference, so it is
    // taken out again at the end of the test.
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
    // Flag 64 alone brings the hint; once 65 stands there is none, with or without 64.
    const Case cases[] = {
        {{}, {}}, {{64}, {jqv::TutorialManager::kFusionChooseBaseEquip}}, {{64, 65}, {}}, {{65}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.size());
        flags(c.flags);
        hints.clear();
        const auto pMenu = open();
        ASSERT_TRUE(pMenu);
        tap(*pMenu, "btnGrow");
        EXPECT_EQ(hints, c.hints);
        jqv::gui::WindowManager::terminateAllWindowSync();
        settle();
    }
    jqv::TutorialManager::terminate();
    jqv::TutorialManager::setPartsFactory(nullptr);
}

TEST_F(FusionMenuTest, ThePanelPopsUpAndDownInAFifthOfASecond)
{
    startFusion();
    jqv::gui::WindowManager::createWindow<FusionMenu>(nullptr, engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
    // One step instead of the settle in open(), so that the pop-up is caught while it is still
    // playing.
    harness().step(1);
    const auto pMenu = stacked<FusionMenu>();
    ASSERT_TRUE(pMenu);
    auto* pPanel = part<jqv::gui::Image9Slice>(*pMenu, "imageBG");
    auto* pBackdrop = part<jqv::gui::Button>(*pMenu, "Background");
    harness().step(6);
    EXPECT_GT(pPanel->getScale(), 0.0F);
    EXPECT_LT(pPanel->getScale(), 1.0F);
    EXPECT_LT(pBackdrop->getOpacity(), 255);
    // Now 14 steps after the menu was found, past the end of the animation; the check at 6 steps
    // fell in the middle of it.
    harness().step(8);
    EXPECT_FLOAT_EQ(pPanel->getScale(), 1.0F);
    EXPECT_FLOAT_EQ(pPanel->getPositionY(), 300.0F) << "back where the layout put it";
    EXPECT_EQ(pPanel->getOpacity(), 255);
    EXPECT_EQ(pBackdrop->getOpacity(), 255);

    tap(*pMenu, "btnReturn");
    harness().step(6);
    EXPECT_TRUE(stacked<FusionMenu>()) << "kept while the pop-down plays";
    EXPECT_LT(pPanel->getScale(), 1.0F);
    EXPECT_LT(pPanel->getPositionY(), 300.0F);
    // 16 steps after the tap the menu is gone from the stack. pMenu still holds the window itself,
    // so the panel pointer stays valid up to here.
    harness().step(10);
    EXPECT_FALSE(stacked<FusionMenu>());
}

TEST_F(FusionMenuTest, ALayoutWithoutAPartMakesNoMenu)
{
    for (const char* part :
         {"btnGrow", "btnExtend", "btnEvolve", "btnDerive", "btnReturn", "imageBG", "Background"}) {
        // Restarts with a menu layout that lacks the named part, so a failure points to one
        // missing part, which is printed.
        startFusion({{FusionMenu::kLayoutFile, fusiontest::fusionMenu(fusiontest::Layout(part))}});
        EXPECT_FALSE(open()) << part;
    }
}

} // namespace
