/*
 * Checks the window that asks for confirmation before battle points are lost by retiring. The
 * fixture packs a small layout, opens the window with a point count and a callback, and finds it
 * again through the window manager after one frame. Pressing a button reports the answer at once,
 * then a close animation runs and the window is removed. Tests therefore count frames: a few to
 * look into the animation, thirty to get past it.
 */
#include "../QuestEnchantFixture.h"

#include "gui/Image9Slice.h"
#include "quest_gui/board/QuestRetirePvPConfirm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using jqv::QuestRetirePvPConfirm;
using ::testing::ElementsAre;

std::string confirmLayout()
{
    using namespace questgui;
    // These are the parts the window is built from in the tests; the root size equals the
    // rectangle passed when opening it.
    return layout(root({button("buttonDecision"), button("buttonCancel"), button("buttonBlackCurtain"),
                        nineSlice("imageBackground", 500, 300), label("labelMessage")},
                       720, 1104));
}

class QuestRetirePvPConfirmTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        // The layout goes into the package first, since the package is moved into the environment
        // at start.
        resourcetest::StorageContents package;
        package.file(QuestRetirePvPConfirm::kLayoutFile, confirmLayout());
        startEnchants(std::move(package));
    }

    std::shared_ptr<QuestRetirePvPConfirm> open(int points, QuestRetirePvPConfirm::Callback callback)
    {
        // Creation returns nothing used here; after one frame the search finds the window, or null
        // if its layout was incomplete.
        jqv::gui::WindowManager::createWindow<QuestRetirePvPConfirm>(nullptr, engine::Rect(0, 0, 720, 1104),
                                                                     points, std::move(callback));
        harness().step();
        return jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>();
    }
};

TEST_F(QuestRetirePvPConfirmTest, EachButtonAnswersOnceBeforeTheCloseAnimationThatIgnoresFurtherTaps)
{
    struct Case {
        bool decide;
        QuestRetirePvPConfirm::ResultState state;
    };
    for (const Case& c : std::vector<Case>{{true, QuestRetirePvPConfirm::kResultState_Decision},
                                           {false, QuestRetirePvPConfirm::kResultState_Cancel}}) {
        std::vector<int> answers;
        // The callback refers to a vector that lives for one pass; the window is gone before the
        // pass ends.
        const auto pWindow =
            open(120, [&answers](QuestRetirePvPConfirm::ResultState state) { answers.push_back(state); });
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->getLabelMessage()->getText(), "Lose 120 battle points?");
        jqv::gui::Button* pButton = c.decide ? pWindow->getButtonDecision() : pWindow->getButtonCancel();
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        // The answer is there before any frame has run, so it does not wait for the animation.
        EXPECT_THAT(answers, ElementsAre(c.state));
        // Two frames in, the window still exists but both buttons refuse touches, which keeps a
        // second tap from answering again.
        harness().step(2);
        EXPECT_FALSE(pWindow->getButtonDecision()->isTouchEnabled());
        EXPECT_FALSE(pWindow->getButtonCancel()->isTouchEnabled());
        EXPECT_NE(jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>(), nullptr);
        harness().step(30);
        EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>(), nullptr);
        // Closing itself must not report anything: the count stays at one after the window has
        // gone.
        EXPECT_EQ(answers.size(), 1U);
    }
}

TEST_F(QuestRetirePvPConfirmTest, WithoutACallbackEitherButtonOnlyCloses)
{
    const auto pWindow = open(5, nullptr);
    ASSERT_NE(pWindow, nullptr);
    pWindow->getButtonCancel()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(30);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<QuestRetirePvPConfirm>(), nullptr);
}

TEST_F(QuestRetirePvPConfirmTest, AMissingPartOpensNothing)
{
    // Replaces the layout packed by SetUp with one that lacks the curtain, the background and the
    // message.
    defineLayout(QuestRetirePvPConfirm::kLayoutFile,
                 questgui::layout(
                     questgui::root({questgui::button("buttonDecision"), questgui::button("buttonCancel")})));
    EXPECT_EQ(open(5, nullptr), nullptr);
}

} // namespace
