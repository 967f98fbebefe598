#include "SixthSensePageFixture.h"

#include "sixth_sense/GroupList.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "engine/testing/GoldenImage.h"
#include "gui/WindowManager.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::ConfirmItemWindowLayout;
using jqv::sixth_sense::ItemDetailWindowLayout;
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

    // The pop-ups stand on the bottom of their parent: the render root covers the screen, as the
    // game's does.
    void coverScreen()
    {
        m_pRoot->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pRoot->setContentSize(engine::Size(720.0f, 1280.0f));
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
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/group_page.png")));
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
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/item_page.png")));
}

// The detail window as the item page opens it, after its pop-up has ended.
TEST_F(SixthSensePagesGoldenTest, TheDetailWindow)
{
    coverScreen();
    jqv::sixth_sense::getItemContainer().touch(5, 3, 0, 0)->visit({});
    m_pWorkbench = makeWorkbench();
    m_pWorkbench->setSelectedGroupID(jqv::MultiID(3U));
    SelectItemPageLayout::createOrOpen({kContent, m_pWorkbench, nullptr});
    frames(2);
    const auto pPage = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_TRUE(pPage);
    place(*pPage);
    engine::RefPtr<jqv::sixth_sense::ListViewItemLayout> pView(
        jqv::sixth_sense::ListViewItemLayout::create());
    pView->refresh(sixthsenseview::entry(5, 3, sixthsenseview::shared(3, 4),
                                         {sixthsensetest::ability(1, 1, 0.0f, "Spark"),
                                          sixthsensetest::ability(5, 1, 0.0f, "Flare"),
                                          sixthsensetest::ability(10, 1, 0.0f, "Nova")}));
    pPage->onSelectItemDetail(pView);
    frames(2);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_TRUE(pDetail);
    harness().runFor(0.6);
    // The fixture's layout root and its two full-size groups each sit centred on their parent's
    // corner: move the root by all three so that the content shows in the window.
    pDetail->getFrame().getRoot()->setPosition(960.0f, 1440.0f);
    frames(1);
    // The item icon's frame inside the window, and the backdrop over the item page.
    EXPECT_EQ(harness().pixels()->screenPixel(350, 560), engine::Color4B(140, 120, 80, 255));
    EXPECT_EQ(harness().pixels()->screenPixel(50, 980).a, 191);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/detail_window.png")));
}

// The confirmation window after its pop-up and its items' entrance have ended.
TEST_F(SixthSensePagesGoldenTest, TheConfirmationWindow)
{
    coverScreen();
    ConfirmItemWindowLayout::createOrOpen({kContent, {{5, 3}, {9, 1}}, nullptr});
    frames(2);
    const auto pWindow = jqv::gui::WindowManager::searchWindow<ConfirmItemWindowLayout>();
    ASSERT_TRUE(pWindow);
    harness().runUntil([&pWindow] { return pWindow->getWorkbench()->getList() != nullptr; }, 300);
    harness().runFor(0.8);
    // The fixture's grid sits centred on the layout root's corner: move the root so that it shows.
    pWindow->getFrame().getRoot()->setPosition(300.0f, 200.0f);
    frames(1);
    // Two tiles, 5 and 9, and the backdrop where a third would stand.
    EXPECT_EQ(harness().pixels()->screenPixel(96, 984), engine::Color4B(140, 120, 80, 255));
    EXPECT_EQ(harness().pixels()->screenPixel(216, 984), engine::Color4B(140, 120, 80, 255));
    EXPECT_EQ(harness().pixels()->screenPixel(336, 984), engine::Color4B(0, 0, 0, 191));
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/confirm_window.png")));
}

} // namespace
