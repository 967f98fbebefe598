/*
 * Steps the option frame and its single sides through their animations and counts how often their
 * end callbacks run. A frame has a before side, an arrow and an after side; an item without an
 * option gives no side, which shortens the sequence. Timing is checked by bracketing: no end
 * shortly before the expected step, exactly one shortly after it. Skips before the start and after
 * the end must not add a second end, and a layout that lacks a part must give no frame.
 */
#include "../FusionFixture.h"

#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "item_fusion/option/FusionGrowOptionFrame.h"
#include "item_fusion/option/FusionGrowOptionFrameOne.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;
using fusiontest::optioned;
using jqv::FusionGrowOptionFrame;
using jqv::FusionGrowOptionFrameOne;

class FusionGrowOptionFrameTest : public FusionFixture {
protected:
    engine::RefPtr<FusionGrowOptionFrame> frame(const jqv::FusionItemOne& before,
                                                const jqv::FusionItemOne& after)
    {
        // The parameter takes the after item first, the reverse of this helper's own order. A
        // failed creation leaves the pointer empty, and the tests of incomplete layouts rely on
        // getting that back.
        engine::RefPtr<FusionGrowOptionFrame> pFrame(
            FusionGrowOptionFrame::create({after, before, [this] { ++m_ends; }}));
        if (pFrame) {
            m_pRoot->addChildComponent(pFrame.get());
        }
        return pFrame;
    }

    static std::uint8_t opacityOf(const jqv::gui::Component& root, const std::string& name)
    {
        return root.findChildComponentByName(name)->getOpacity();
    }

    int m_ends = 0;
};

TEST_F(FusionGrowOptionFrameTest, ASideShowsTheNameAndOneLinePerOptionAndFitsLongNames)
{
    startFusion();
    struct Case {
        std::string name;
        bool scaled;
    };
    const Case cases[] = {{"Keen", false}, {std::string(80, 'W'), true}};
    for (const Case& c : cases) {
        int ends = 0;
        engine::RefPtr<FusionGrowOptionFrameOne> pSide(FusionGrowOptionFrameOne::create(
            optioned(c.name, {"Fire Edge", "", "Guard"}), [&ends] { ++ends; }));
        ASSERT_TRUE(pSide);
        m_pRoot->addChildComponent(pSide.get());
        auto* pName = pSide->findChildComponentByName<jqv::gui::Label>("labelOptionName");
        EXPECT_EQ(pName->getText(), c.name);
        // The content size is the unscaled width, so it is multiplied by the scale to get the
        // width on screen: a text 1120 wide would need a scale of 0.25 to fit 280.
        if (c.scaled) {
            // The available width is 500 - 200 - 20.
            EXPECT_NEAR(pName->getScale() * pName->getContentSize().width, 280.0F, 0.5F);
        } else {
            EXPECT_FLOAT_EQ(pName->getScale(), 1.0F);
        }
        auto* pLines = pSide->findChildComponentByName("groupOptionSkillNameLabel");
        ASSERT_TRUE(pLines->getChildComponents());
        ASSERT_EQ(pLines->getChildComponents()->size(), 2U) << "the empty line is left out";
        // Both front images start out transparent, which is checked before `actionStart` can
        // change them.
        EXPECT_EQ(opacityOf(*pSide, "image9BGOptionNameFront"), 0);
        EXPECT_EQ(opacityOf(*pSide, "image9BGOptionSkillNameFront"), 0);
        // The background follows the height of the lines group plus 80, so it grows with the
        // number of lines.
        EXPECT_FLOAT_EQ(pSide->findChildComponentByName("image9BGOptionSkillName")->getContentSize().height,
                        pLines->getContentSize().height + 80.0F);

        // The end has to fall after step 30 and no later than step 42. The skip that follows finds
        // the side already ended and must not call back again.
        pSide->actionStart();
        harness().step(30);
        EXPECT_EQ(ends, 0);
        harness().step(12);
        EXPECT_EQ(ends, 1);
        pSide->actionSkip();
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(FusionGrowOptionFrameTest, TheSidesPlayInTurnAndEachFrameEndsOnce)
{
    startFusion();
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        bool beforeSide;
        bool afterSide;
        // The values fit 60 steps a second with one step added: 0.65 s is 39 steps, 0.2 s of fade
        // and arrow is 12, and both together are 51.
        int framesToEnd;
    };
    const Case cases[] = {
        // 0.65 s of the after side.
        {"first option", optioned("", {}), optioned("Keen", {"Fire Edge"}), false, true, 40},
        // 0.1 s fade, 0.1 s arrow, then the after side.
        {"replaced option", optioned("Dull", {"Ice"}), optioned("Keen", {"Fire Edge"}), true, true, 52},
        // Nothing after: the frame ends after its before side.
        {"no after side", optioned("Dull", {"Ice"}), optioned("", {}), true, false, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_ends = 0;
        const auto pFrame = frame(c.before, c.after);
        ASSERT_TRUE(pFrame);
        EXPECT_EQ(pFrame->getBeforeSide() != nullptr, c.beforeSide);
        EXPECT_EQ(pFrame->getAfterSide() != nullptr, c.afterSide);
        // The arrow's visibility depends on the before side alone, so it is set even when no after
        // side exists; its zero opacity still hides it until it is played.
        EXPECT_EQ(pFrame->getArrow()->isVisible(), c.beforeSide);
        EXPECT_EQ(pFrame->getArrow()->getOpacity(), 0);
        EXPECT_FLOAT_EQ(pFrame->getArrow()->getScale(), 0.7F);
        pFrame->actionStart();
        if (!c.beforeSide) {
            EXPECT_EQ(pFrame->getAfterSide()->getOpacity(), 255) << "the after side starts at once";
        }
        // Leaves six steps of room on either side: for 40, no end at step 34 and one end by step
        // 46.
        harness().step(c.framesToEnd - 6);
        EXPECT_EQ(m_ends, 0);
        harness().step(12);
        EXPECT_EQ(m_ends, 1);
        harness().step(60);
        pFrame->actionSkip();
        EXPECT_EQ(m_ends, 1);
    }
}

TEST_F(FusionGrowOptionFrameTest, ASkipBeforeTheStartShowsTheFinalLookAndEndsOnce)
{
    startFusion();
    const auto pFrame = frame(optioned("Dull", {"Ice"}), optioned("Keen", {"Fire Edge"}));
    ASSERT_TRUE(pFrame);
    pFrame->actionSkip();
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(pFrame->getBeforeSide()->getOpacity(), 255);
    EXPECT_EQ(pFrame->getAfterSide()->getOpacity(), 255);
    EXPECT_TRUE(pFrame->getAfterSide()->isFinished());
    EXPECT_EQ(pFrame->getArrow()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pFrame->getArrow()->getScale(), 1.0F);
    // A start after the skip must not replay anything; 90 steps is well beyond the 52 that a
    // replaced option needs.
    pFrame->actionStart();
    harness().step(90);
    EXPECT_EQ(m_ends, 1);
}

TEST_F(FusionGrowOptionFrameTest, ALayoutWithoutAPartMakesNoFrame)
{
    for (const char* part : {"groupOption", "groupBeforeOptionBase", "groupAfterOptionBase", "imageArrow"}) {
        startFusion(
            {{FusionGrowOptionFrame::kLayoutFile, fusiontest::optionFrame(fusiontest::Layout(part))}});
        EXPECT_FALSE(frame(optioned("Dull", {}), optioned("Keen", {}))) << part;
    }
    for (const char* part : {"groupOptionName", "image9BGOptionNameFront", "labelOptionName",
                             "image9BGOptionSkillName", "groupOptionSkillNameLabel"}) {
        startFusion(
            {{FusionGrowOptionFrameOne::kLayoutFile, fusiontest::optionFrameOne(fusiontest::Layout(part))}});
        // A null callback will do, as no side is made that could end.
        EXPECT_FALSE(FusionGrowOptionFrameOne::create(optioned("Keen", {}), nullptr)) << part;
        // The empty before item leaves the after side as the one side to build, so its failure has
        // to reach the whole frame.
        EXPECT_FALSE(frame(optioned("", {}), optioned("Keen", {}))) << part;
    }
}

} // namespace
