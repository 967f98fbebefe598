/*
 * Plays the small frame that shows one skill's level change in the grow result. The tests read its
 * labels, then step the clock through the pop from half to full size while a counter receives the
 * end callback. They also check that a skip, a repeated start or the release of the frame in
 * mid-pop leaves the right number of reports.
 */
#include "../FusionFixture.h"

#include "gui/Label.h"
#include "item_fusion/grow/FusionGrowResultSkillFrame.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionGrowResultSkillFrame;

class FrameEndCounter : public engine::Ref {
public:
    void onEnd() { ++ends; }
    int ends = 0;
};

class FusionGrowResultSkillFrameTest : public FusionFixture {
protected:
    // The callback is set before any start or skip, so each end reported by the frame reaches the
    // counter. A failed creation comes back as null.
    engine::RefPtr<FusionGrowResultSkillFrame> make()
    {
        engine::RefPtr<FusionGrowResultSkillFrame> pFrame(
            FusionGrowResultSkillFrame::create(m_pRoot.get(), "Blade Dance", 3, 5));
        if (pFrame) {
            pFrame->setActionEndCallBackFunc(m_pCounter.get(), &FrameEndCounter::onEnd);
        }
        return pFrame;
    }

    std::string text(const FusionGrowResultSkillFrame& frame, const std::string& name) const
    {
        return frame.getRoot()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    engine::RefPtr<FrameEndCounter> m_pCounter =
        engine::RefPtr<FrameEndCounter>::adopt(new FrameEndCounter());
};

TEST_F(FusionGrowResultSkillFrameTest, TheFrameShowsTheSkillAndPopsInBeforeItEnds)
{
    startFusion();
    const auto pFrame = make();
    ASSERT_TRUE(pFrame);
    EXPECT_EQ(text(*pFrame, "labelSkill"), "Blade Dance");
    EXPECT_EQ(text(*pFrame, "labelBeforeSkillLv"), "Lv.3");
    EXPECT_EQ(text(*pFrame, "labelAfterSkillLv"), "Lv.5");
    EXPECT_FLOAT_EQ(pFrame->getRootComponentSize().height, 124.0F);
    EXPECT_EQ(pFrame->getRoot()->getParentComponent(), m_pRoot.get());

    pFrame->actionStart();
    EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 0.5F);
    // Six frames fall within the pop, and nine more bring it to 15, by which time it must be
    // finished. The 30 frames after that would reveal a second report.
    harness().step(6);
    EXPECT_GT(pFrame->getRoot()->getScale(), 0.5F);
    EXPECT_EQ(m_pCounter->ends, 0);
    harness().step(9);
    EXPECT_EQ(m_pCounter->ends, 1);
    EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 1.0F);
    harness().step(30);
    EXPECT_EQ(m_pCounter->ends, 1);
}

TEST_F(FusionGrowResultSkillFrameTest, ASkipEndsOnceAtFullSizeAtAnyMoment)
{
    startFusion();
    // The value -1 stands for a skip without any start; 0 skips in the same frame as the start,
    // and 3 and 7 skip during the pop.
    for (const int frames : {-1, 0, 3, 7}) {
        SCOPED_TRACE(frames);
        m_pCounter->ends = 0;
        const auto pFrame = make();
        ASSERT_TRUE(pFrame);
        if (frames >= 0) {
            pFrame->actionStart();
            harness().step(frames);
        }
        pFrame->actionSkip();
        EXPECT_EQ(m_pCounter->ends, 1);
        EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 1.0F);
        EXPECT_EQ(pFrame->getRoot()->getOpacity(), 255);
        harness().step(30);
        EXPECT_EQ(m_pCounter->ends, 1);
    }
}

TEST_F(FusionGrowResultSkillFrameTest, EveryStartPopsAgainAndAFrameLetGoWhilePoppingEndsNothing)
{
    startFusion();
    auto pFrame = make();
    ASSERT_TRUE(pFrame);
    // The counter is not reset between the passes, so the loop number is also the total expected:
    // each pass starts twice and ends once.
    for (int ends = 1; ends <= 2; ++ends) {
        SCOPED_TRACE(ends);
        pFrame->actionStart();
        harness().step(3);
        // A start during the pop begins it again, and it still ends once.
        pFrame->actionStart();
        EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 0.5F);
        harness().step(15);
        EXPECT_EQ(m_pCounter->ends, ends);
        EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 1.0F);
    }
    pFrame->actionStart();
    harness().step(3);
    // Holds the root component beyond the life of its frame, so that its actions can still be
    // counted once the frame is gone.
    const engine::RefPtr<jqv::gui::Component> pRoot(pFrame->getRoot());
    pFrame = nullptr;
    harness().step(30);
    // The two ends come from the loop; the third pop was cut off by the release and must add none.
    EXPECT_EQ(m_pCounter->ends, 2);
    EXPECT_EQ(pRoot->getNumberOfRunningActions(), 0U);
}

TEST_F(FusionGrowResultSkillFrameTest, ALayoutWithoutAPartMakesNoFrame)
{
    // Each of the three labels is required, so leaving out one is enough for create() to return
    // null.
    for (const char* part : {"labelSkill", "labelBeforeSkillLv", "labelAfterSkillLv"}) {
        startFusion({{FusionGrowResultSkillFrame::kLayoutFile,
                      fusiontest::resultSkillFrame(fusiontest::Layout(part))}});
        EXPECT_FALSE(FusionGrowResultSkillFrame::create(m_pRoot.get(), "Skill", 1, 2)) << part;
    }
}

} // namespace
