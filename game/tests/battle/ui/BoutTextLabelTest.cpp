// The outlined battle label: four outline copies under the inner text, all changed together.
#include "battle/ui/BoutTextLabel.h"
#include "gui/LabelTTF.h"

#include "engine/text/TextLabel.h"

#include "engine/base/RefPtr.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutTextLabel;

// The label holds its text colour with an alpha value; dropping that lets it be compared with the
// three-part colours passed to create().
engine::Color3B fillOf(const jqv::gui::LabelTTF& label)
{
    const engine::Color4B& color = label.getTextLabel()->getTextColor();
    return engine::Color3B(color.r, color.g, color.b);
}

TEST(BoutTextLabelTest, KeepsFourOutlinesOnePointOffUnderTheInnerText)
{
    engine::testing::Harness harness;
    engine::RefPtr<BoutTextLabel> pLabel =
        BoutTextLabel::create("12", engine::Color3B(1, 2, 3), engine::Color3B(200, 100, 50));
    ASSERT_NE(pLabel, nullptr);
    int outlines = 0;
    for (engine::Node* pChild : pLabel->getChildren()) {
        auto* pText = dynamic_cast<jqv::gui::LabelTTF*>(pChild);
        // The dynamic_cast doubles as a check that the label has no children other than text
        // labels, which the unchecked casts further down rely on.
        ASSERT_NE(pText, nullptr);
        if (pChild->getTag() == BoutTextLabel::kOuterTag) {
            ++outlines;
            // The absolute values accept any of the four diagonal corners, (1, 1) to (-1, -1),
            // whatever order the copies were added in.
            EXPECT_FLOAT_EQ(std::abs(pChild->getPositionX()), 1.0f);
            EXPECT_FLOAT_EQ(std::abs(pChild->getPositionY()), 1.0f);
            EXPECT_EQ(fillOf(*pText), engine::Color3B(1, 2, 3));
            // A lower z order is drawn first, so the inner text covers the middle of the outline
            // copies.
            EXPECT_LT(pChild->getLocalZOrder(), pLabel->getInnerLabel()->getLocalZOrder());
        }
    }
    EXPECT_EQ(outlines, 4);
    EXPECT_EQ(fillOf(*pLabel->getInnerLabel()), engine::Color3B(200, 100, 50));

    // The new text has to reach the outline copies too, or the old glyphs would still show behind
    // the inner label.
    pLabel->setText("12345");
    // Despite its name this call recolours the inner label as well, so the inner colour given to
    // create() is lost afterwards.
    pLabel->setOuterColor(engine::Color3B(9, 9, 9));
    for (engine::Node* pChild : pLabel->getChildren()) {
        EXPECT_EQ(dynamic_cast<jqv::gui::LabelTTF*>(pChild)->getText(), "12345");
        EXPECT_EQ(fillOf(*dynamic_cast<jqv::gui::LabelTTF*>(pChild)), engine::Color3B(9, 9, 9))
            << "the outer colour goes to all five";
    }
    EXPECT_EQ(pLabel->getText(), "12345");
    // The size is that of the inner text alone; the one point by which the outlines stick out is
    // not included.
    EXPECT_EQ(pLabel->getContentSize(), pLabel->getInnerLabel()->getContentSize());
    EXPECT_GT(pLabel->getContentSize().width, 0.0f);
}

} // namespace
