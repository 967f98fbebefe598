/*
 * The gauge takes new numbers in updateStatus() but changes its bar and text only in refresh(),
 * and the first test checks the widgets between the two calls. The second test covers creation
 * without a parent and without a layout.
 */
#include "item_select/EquipmentExpGauge.h"

#include "SelectPagesFixture.h"

#include "gui/Image.h"
#include "gui/Label.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

class EquipmentExpGaugeTest : public selecttest::SelectPagesFixture {};

TEST_F(EquipmentExpGaugeTest, TheBarAndTheRemainderDrawOnlyOnRefresh)
{
    startPages();
    const auto pGauge = EquipmentExpGauge::create(m_pRoot);
    ASSERT_TRUE(pGauge);
    struct Case {
        std::uint32_t exp, next;
        float rate;
        const char* remain;
    };
    // 250 of 1000 gives a rate of 0.25 and a remainder of 750. A full gauge shows an empty bar
    // with 0 left, and a next value of 0 must neither divide by zero nor let the unsigned 0 - 5
    // wrap around to a huge remainder.
    const Case cases[] = {
        {250, 1000, 0.25F, "750"}, {1000, 1000, 0.0F, "0"}, {5, 0, 0.0F, "0"}, {0, 8, 0.0F, "8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        // No case expects 0.9 or "old", so a widget that updateStatus() changes too early, or
        // refresh() leaves alone, is noticed.
        pGauge->getBar()->setScaleX(0.9F);
        pGauge->getRemainValue()->setText("old");
        pGauge->updateStatus(c.exp, c.next);
        EXPECT_FLOAT_EQ(pGauge->getBar()->getScaleX(), 0.9F);
        EXPECT_EQ(pGauge->getRemainValue()->getText(), "old");
        pGauge->refresh();
        EXPECT_FLOAT_EQ(pGauge->getBar()->getScaleX(), c.rate);
        EXPECT_EQ(pGauge->getRemainValue()->getText(), c.remain);
    }
}

TEST_F(EquipmentExpGaugeTest, NoParentOrNoLayoutMakesNoGauge)
{
    // A package without the gauge's layout.
    startDetail();
    // The two failures are tried apart: first a missing parent, then a good parent whose package
    // lacks the layout.
    EXPECT_FALSE(EquipmentExpGauge::create(nullptr));
    EXPECT_FALSE(EquipmentExpGauge::create(m_pRoot));
    EXPECT_TRUE(log().contains("[EquipmentExpGauge] Failed to create Gui."));
}

} // namespace
} // namespace jqv
