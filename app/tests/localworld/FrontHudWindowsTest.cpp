#include "localworld/FrontHudWindows.h"

#include "WorldWindowsFixture.h"

#include "localworld/Pictures.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/timer/LimitTimer.h"
#include "sprite/Sprite.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using jqv::menu::main::SelectorView;

// The front HUD's parts built by their own classes on the local world's layouts and pictures.
class LocalWorldFrontHudWindowsTest : public localworldtest::WorldWindowsFixture {
protected:
    void SetUp() override
    {
        startWindows({vardel::localworld::pictures(), vardel::localworld::frontHudWindows()});
    }
};

// Each of the six buttons shows a picture of its own as large as the button, and the six stand side by
// side across the screen, so that a player tells the equipment from the gacha.
TEST_F(LocalWorldFrontHudWindowsTest, TheMainMenuRowShowsEachButtonWithItsOwnPictureSideBySide)
{
    const engine::RefPtr<SelectorView> pSelector(SelectorView::create());
    ASSERT_TRUE(pSelector);

    std::set<std::string> pictures;
    float right = 0.0f;
    for (const auto& [name, type] : SelectorView::kButtons) {
        SCOPED_TRACE(name);
        jqv::gui::Button* pButton = pSelector->getButton(type);
        ASSERT_NE(pButton, nullptr);
        const auto* pImage = dynamic_cast<const jqv::gui::Image*>(pButton->getNormalComponent());
        ASSERT_NE(pImage, nullptr);
        ASSERT_NE(pImage->getSprite(), nullptr);
        EXPECT_EQ(pImage->getSprite()->getContentSize(), pButton->getContentSize());
        const auto file = m_files.find(pImage->getResourcePath());
        ASSERT_NE(file, m_files.end());
        pictures.insert(file->second);
        const engine::Vec2 lowerLeft =
            pSelector->convertToNodeSpace(pButton->convertToWorldSpace({0.0f, 0.0f}));
        right = std::max(right, lowerLeft.x + pButton->getContentSize().width);
        EXPECT_GE(lowerLeft.x, 0.0f);
    }
    EXPECT_EQ(pictures.size(), SelectorView::kButtons.size());
    EXPECT_LE(right, 720.0f);
}

// The limit timer builds on its clock face; its time and unit wait for a gauge to run.
TEST_F(LocalWorldFrontHudWindowsTest, TheLimitTimerBuildsOnItsClockFaceWithItsTimeHiddenUntilAGaugeRuns)
{
    const engine::RefPtr<jqv::LimitTimer> pTimer(jqv::LimitTimer::create());
    ASSERT_TRUE(pTimer);

    EXPECT_EQ(pTimer->getContentSize(), engine::Size(100.0f, 100.0f));
    const auto* pFace = pTimer->findChildComponentByName<jqv::gui::Image>("imageBG");
    ASSERT_NE(pFace, nullptr);
    ASSERT_NE(pFace->getSprite(), nullptr);
    EXPECT_EQ(pFace->getSprite()->getContentSize(), pTimer->getContentSize());
    const auto* pTime = pTimer->findChildComponentByName<jqv::gui::Group>("groupTimer");
    ASSERT_NE(pTime, nullptr);
    EXPECT_FALSE(pTime->isVisible());
}

} // namespace
