/*
 * Checks the frame for a single option skill, which takes one of two forms. Without a before name
 * it is a plain frame 80 high; with one it is a before-and-after frame 120 high. Either form must
 * end its animation exactly once, whether played or skipped.
 */
#include "../FusionFixture.h"

#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "item_fusion/option/FusionGrowOptionSkillFrame.h"
#include "item_fusion/option/FusionGrowOptionSkillFrameBeforeAfter.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionGrowOptionSkillFrame;

class FusionGrowOptionSkillFrameTest : public FusionFixture {
protected:
    engine::RefPtr<FusionGrowOptionSkillFrame> make(const std::string& after, const std::string& before)
    {
        engine::RefPtr<FusionGrowOptionSkillFrame> pFrame(
            FusionGrowOptionSkillFrame::creatOptionSkillFrame({after, before, [this] { ++m_ends; }}));
        if (pFrame) {
            m_pRoot->addChildComponent(pFrame.get());
        }
        return pFrame;
    }

    int m_ends = 0;
};

TEST_F(FusionGrowOptionSkillFrameTest, TheFormFollowsTheNamesAndTheFrameEndsOnce)
{
    startFusion();
    // A frame needs an after name; a before name alone makes none.
    EXPECT_FALSE(make("", "Ice"));

    struct Case {
        const char* before;
        bool beforeAfter;
        float height;
    };
    const Case cases[] = {{"", false, 80.0F}, {"Ice", true, 120.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        m_ends = 0;
        const auto pFrame = make("Fire Edge", c.before);
        ASSERT_TRUE(pFrame);
        EXPECT_EQ(dynamic_cast<jqv::FusionGrowOptionSkillFrameBeforeAfter*>(pFrame.get()) != nullptr,
                  c.beforeAfter);
        EXPECT_EQ(pFrame->findChildComponentByName<jqv::gui::Label>("labelAfterName")->getText(),
                  "Fire Edge");
        EXPECT_FLOAT_EQ(pFrame->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(pFrame->findChildComponentByName("image9BG")->getContentSize().height, c.height);

        pFrame->actionStart();
        // The start sets the half scale at once, before any step, and the animation then has to
        // end between step 10 and step 16.
        EXPECT_FLOAT_EQ(pFrame->getRoot()->getScale(), 0.5F);
        harness().step(10);
        EXPECT_EQ(m_ends, 0);
        harness().step(6);
        EXPECT_EQ(m_ends, 1);
        pFrame->actionSkip();
        EXPECT_EQ(m_ends, 1);
    }

    // A skip before the start ends at full size.
    m_ends = 0;
    const auto pSkipped = make("Fire Edge", "Ice");
    ASSERT_TRUE(pSkipped);
    pSkipped->actionSkip();
    EXPECT_EQ(m_ends, 1);
    EXPECT_FLOAT_EQ(pSkipped->getRoot()->getScale(), 1.0F);
    // Long enough for a whole animation, so one still running after the skip would show up as a
    // second end.
    harness().step(30);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(FusionGrowOptionSkillFrameTest, ALayoutWithoutAPartMakesNoFrame)
{
    struct Case {
        const char* part;
        const char* before;
    };
    // The last two parts are needed by the before-and-after form, so their cases carry a before
    // name; with an empty one the plain form would be made instead.
    const Case cases[] = {
        {"labelAfterName", ""}, {"image9BG", ""}, {"labelBeforeName", "Ice"}, {"imageChangeArrow", "Ice"}};
    for (const Case& c : cases) {
        startFusion({{FusionGrowOptionSkillFrame::kLayoutFile,
                      fusiontest::optionSkillFrame(fusiontest::Layout(c.part))}});
        EXPECT_FALSE(make("Fire Edge", c.before)) << c.part;
    }
}

} // namespace
