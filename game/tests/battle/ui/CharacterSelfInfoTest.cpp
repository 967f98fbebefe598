// The own-status captions: the numbers the overall power rolls through, and the sequence's timing.
#include "../CharacterFixture.h"

#include "battle/ui/BoutTextLabel.h"
#include "battle/ui/CharacterSelfInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::CharacterSelfInfo;

// Checks the numbers a power value rolls through as it rises, then runs the whole caption on a
// scene. The parameterized cases call the static generator directly. The scene test starts the
// fade-in, steps frames and records each change of the number label, so its expected list is the
// start value followed by the generated sequence for the same pair, 1000 to 1010.
struct FlipCase {
    int from;
    int to;
    std::vector<std::string> numbers;
};

class CharacterSelfInfoFlipTest : public ::testing::TestWithParam<FlipCase> {};

TEST_P(CharacterSelfInfoFlipTest, RollsUpInAtMostFourSteps)
{
    EXPECT_EQ(CharacterSelfInfo::generateFlipNumbers(GetParam().from, GetParam().to), GetParam().numbers);
}

// A rise of 10 is split into four steps of 2.5 with the fraction cut: 1002.5 gives 1002, then
// 1005, 1007 and 1010. A rise below four takes one step per point, and an equal or lower target
// gives an empty list.
INSTANTIATE_TEST_SUITE_P(Numbers, CharacterSelfInfoFlipTest,
                         ::testing::Values(FlipCase{1000, 1010, {"1002", "1005", "1007", "1010"}},
                                           FlipCase{1000, 1003, {"1001", "1002", "1003"}},
                                           FlipCase{1000, 1004, {"1001", "1002", "1003", "1004"}},
                                           FlipCase{1000, 1000, {}}, FlipCase{1000, 900, {}}));

class CharacterSelfInfoTest : public battletest::CharacterFixture {};

TEST_F(CharacterSelfInfoTest, ShowsTheNumbersInTurnAndLeavesAtAboutThreeAndThreeQuarterSeconds)
{
    int jobId = 3;
    unsigned level = 12;
    int rank = 4;
    int power = 1000;
    int battlePower = 1010;
    engine::RefPtr<jqv::gui::Window> pParent = jqv::gui::Window::create();
    m_harness.scene().addChild(pParent.get());
    CharacterSelfInfo* pView = CharacterSelfInfo::create(jobId, level, rank, power, battlePower, false);
    ASSERT_NE(pView, nullptr);
    pParent->addChildComponent(pView);
    EXPECT_EQ(pView->getJobLabel()->getText(), "  Lv.12") << "a job the dictionary lacks has no name";
    EXPECT_EQ(pView->getNumberLabel()->getText(), "1000");
    pView->startFadeIn(false);
    EXPECT_FLOAT_EQ(pView->getContentSize().height, 24.0f);

    std::vector<std::string> shown{pView->getNumberLabel()->getText()};
    // Keeps the view alive after its sequence has taken it off the parent, because the loop
    // condition and the last checks still read it.
    const engine::RefPtr<CharacterSelfInfo> pKeep(pView);
    for (int frame = 0; frame < 240 && pView->getParent(); ++frame) {
        m_harness.step();
        if (pView->getNumberLabel()->getText() != shown.back()) {
            shown.push_back(pView->getNumberLabel()->getText());
        }
        // Frame 215 is the 216th step, and 216 / 60 = 3.6 s; the loop's limit of 240 steps is 4 s.
        if (frame == 215) {
            EXPECT_NE(pView->getParent(), nullptr) << "still there at 3.6 s";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1000", "1002", "1005", "1007", "1010"}));
    EXPECT_EQ(pView->getParent(), nullptr) << "gone by 4 s";
    pParent->removeFromParent(true);
}

} // namespace
