#include "SixthSensePageFixture.h"

#include "sixth_sense/GroupList.h"

#include "engine/testing/GoldenImage.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::SelectGroupPageLayout;
using jqv::sixth_sense::SelectItemPageLayout;

const engine::Rect kContent(0, 0, 720, 1104);

// The two pages on the software device, each after its entrance has ended.
class SixthSensePagesGoldenTest : public sixthsensepage::SixthSensePageFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        startPages();
        for (std::uint32_t id = 3; id <= 4; ++id) {
            jqv::sixth_sense::getGroupList().add(
                jqv::sixth_sense::Group(jqv::MultiID(id), id, jqv::MultiID(1, 2, id), jqv::MultiID()));
        }
        m_pWorkbench = makeWorkbench();
    }

    // Without a front HUD the test places the window on the screen itself.
    static void place(jqv::gui::Window& window)
    {
        window.setAnchor(0);
        window.setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        window.setPosition(0.0f, 0.0f);
    }

    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
};

TEST_F(SixthSensePagesGoldenTest, TheGroupPage)
{
    SelectGroupPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    frames(2);
    const auto pPage = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    ASSERT_TRUE(pPage);
    place(*pPage);
    harness().runFor(0.6);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), VARDEL_GOLDEN_DIR "/group_page.png"));
}

TEST_F(SixthSensePagesGoldenTest, TheItemPage)
{
    m_pWorkbench->setSelectedGroupID(jqv::MultiID(3U));
    SelectItemPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    frames(2);
    const auto pPage = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_TRUE(pPage);
    place(*pPage);
    harness().runFor(0.6);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), VARDEL_GOLDEN_DIR "/item_page.png"));
}

} // namespace
