#include "localworld/HudPictures.h"

#include "WorldWindowsFixture.h"

#include "localworld/Pictures.h"

#include "game/tests/resource/ResourceManagerFixture.h"

#include "battle/ui/EPStatusBar.h"
#include "gui/Image.h"
#include "gui/UsageCounterLabel.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The EP bar over the local world's pictures: its trough, gauge, rim, words and digit sheets.
class LocalWorldHudPicturesTest : public resourcetest::ResourceManagerFixture {
protected:
    LocalWorldHudPicturesTest()
    {
        startWith(localworldtest::packageOf(
            localworldtest::merged({vardel::localworld::hudPictures(), vardel::localworld::pictures()})));
    }
};

// The counter's digits stand inside the trough's rim, two pixels wide, whatever the values.
TEST_F(LocalWorldHudPicturesTest, TheEPCounterFitsInsideItsTrough)
{
    constexpr float kRim = 2.0f;
    const engine::RefPtr<jqv::EPStatusBar> pBar(jqv::EPStatusBar::create());
    ASSERT_NE(pBar, nullptr);
    m_harness.scene().addChild(pBar.get());
    const float inside = pBar->getContentSize().height - 2.0f * kRim;
    const jqv::gui::UsageCounterLabel& counter = *pBar->getCounterLabel();
    for (const auto& [current, total] : {std::pair{0, 0}, std::pair{5, 10}, std::pair{12, 100}}) {
        pBar->setTotalEP(total);
        pBar->setCurrentEP(current);
        SCOPED_TRACE(std::to_string(current) + " / " + std::to_string(total));
        ASSERT_GT(counter.getContentSize().height, 0.0f) << "the digits' sheets load";
        EXPECT_LE(counter.getContentSize().height * counter.getScale(), inside);
        // The bar's middle is its origin; the counter reads from its left end.
        const float half = pBar->getContentSize().width / 2.0f;
        EXPECT_GE(counter.getPositionX(), -half);
        EXPECT_LE(counter.getPositionX() + counter.getContentSize().width * counter.getScale(), half);
    }
    // The rises' flashes finish before the bar goes.
    m_harness.runFor(0.4);
    pBar->removeFromParent(true);
}

} // namespace
