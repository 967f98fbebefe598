/*
 * Checks how a grid view places items of varying width in rows and how large the scrollable area
 * becomes. The data source is a plain list of widths, and the fixture gives the grid one function
 * that measures an item and one that makes or reuses its cell. A test sets column limit or gap,
 * calls measure() with the widths, and compares the item origins, which count downward from the
 * top, with worked-out positions.
 */
#include "PictureFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIType.h"
#include "gui/GridView.h"
#include "gui/ScrollBar.h"
#include "gui/StlScrollDataContainer.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

using jqv::gui::Component;
using jqv::gui::GridView;
using Widths = jqv::StlScrollDataContainer<std::vector<float>>;

// All items share one height, so a row's y tells which row it is.
constexpr float kItemHeight = 50.0f;
// With the bar 10 wide and the 5-point margin, 460 points are usable.
constexpr float kGridWidth = 475.0f;

class GridViewTest : public PictureFixture {
protected:
    GridViewTest()
    {
        startWith(resourcetest::StorageContents()
                      .file(jqv::gui::ScrollBar::kDefaultSliderImagePath,
                            png(3, 3, engine::Color4B(90, 90, 90, 255)))
                      .file(jqv::gui::ScrollBar::kDefaultTrackImagePath,
                            png(3, 3, engine::Color4B(40, 40, 40, 255))));
        // A plain pointer is enough because the grid becomes a child of the root, which sits on
        // the scene.
        m_pGrid = GridView::create();
        m_pGrid->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pGrid->setContentSize(engine::Size(kGridWidth, 300.0f));
        // Keeps the position the grid proposes and adds the size. The cast relies on measure()
        // being the place where the data is set, and it passes a Widths container.
        m_pGrid->setCalculateContentSizeFunc(
            [](const engine::Vec2& position, GridView::DataContainerPtr& pData, std::uint32_t index) {
                return engine::Rect(position,
                                    engine::Size(static_cast<Widths&>(*pData).data[index], kItemHeight));
            });
        m_pGrid->setCreateRenderComponentFunc(
            [](GridView::ComponentPtr& pRecycled, GridView::DataContainerPtr&, std::uint32_t) {
                // A recycled cell is handed back unchanged, as cells here have no content that
                // depends on the item.
                if (pRecycled) {
                    return pRecycled;
                }
                GridView::ComponentPtr pCell = jqv::cc_make_shared(Component::create());
                // With the anchor at the lower left, a cell's position is its lower-left corner,
                // which the row check relies on.
                pCell->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                return pCell;
            });
        addRoot()->addChildComponent(m_pGrid);
        // The first step gives the bar its 10-point width.
        harness().step();
    }

    // The step after setting the data lets the grid lay itself out. Column limit and gap are set
    // before this call.
    void measure(std::vector<float> widths)
    {
        m_pGrid->setDataContainer(std::make_shared<Widths>(std::move(widths)));
        harness().step();
    }

    std::vector<engine::Vec2> origins() const
    {
        std::vector<engine::Vec2> result;
        for (const engine::Rect& rect : m_pGrid->getItemRects()) {
            result.push_back(rect.origin);
        }
        return result;
    }

    GridView* m_pGrid = nullptr;
};

TEST_F(GridViewTest, AFullRowSpreadsItsItemsOverTheUsableWidth)
{
    m_pGrid->setColumnMax(4);
    measure(std::vector<float>(10, 100.0f));
    using V = engine::Vec2;
    // Four items take 400 of 460 points, and the 60 left over are shared by the three spaces
    // between them, so items start 100 + 20 = 120 apart. The last row has two items and isn't
    // full, so its second item follows directly at 100.
    EXPECT_THAT(origins(),
                ::testing::ElementsAre(V(0, 0), V(120, 0), V(240, 0), V(360, 0), V(0, 50), V(120, 50),
                                       V(240, 50), V(360, 50), V(0, 100), V(100, 100)));
    EXPECT_EQ(m_pGrid->getScrollableSize(), engine::Size(460, 150));
    EXPECT_EQ(m_pGrid->getGUIType(), jqv::gui::kGUI_GridView);
    // The rows are the scroller's: every item is in view, placed from the top.
    EXPECT_EQ(m_pGrid->getRows().size(), 10u);
    // Item 5 is the second in the second row. Item origins count down from the top while positions
    // count up, so its y is the view height 300 less the row offset 50 and the item height 50,
    // which is 200.
    EXPECT_EQ(m_pGrid->getRows()[5].second->getPosition(), engine::Vec2(120, 300 - 50 - 50));
}

TEST_F(GridViewTest, WithoutAColumnMaximumItemsWrapByWidthWithTheGaps)
{
    m_pGrid->setGap(engine::Size(10, 5));
    measure({100, 100, 100, 100, 100, 60});
    using V = engine::Vec2;
    // Four items with three gaps need 430 points; a fifth would need 540, more than 460, so it
    // wraps. The second row starts at 50 + 5 = 55.
    EXPECT_THAT(origins(),
                ::testing::ElementsAre(V(0, 0), V(110, 0), V(220, 0), V(330, 0), V(0, 55), V(110, 55)));
    // The width is that of the widest row, with no gap after its last item, and the height is 50 +
    // 5 + 50.
    EXPECT_EQ(m_pGrid->getScrollableSize(), engine::Size(430, 105));
    // A single number sets both the horizontal and the vertical gap.
    m_pGrid->setGap(3.0f);
    EXPECT_EQ(m_pGrid->getGapSize(), engine::Size(3, 3));
}

TEST_F(GridViewTest, AnItemWiderThanTheRowStaysInItsRow)
{
    measure({500, 100, 300});
    using V = engine::Vec2;
    // The first item is wider than 460 but has no earlier item in its row, so it stays and no
    // empty row comes before it. The next two take 400 together and share a row.
    EXPECT_THAT(origins(), ::testing::ElementsAre(V(0, 0), V(0, 50), V(100, 50)));
    // The scrollable width grows to the oversized item instead of stopping at the usable width.
    EXPECT_EQ(m_pGrid->getScrollableSize(), engine::Size(500, 100));
}

TEST_F(GridViewTest, AnEmptySourceHasNoSizeAndNoRows)
{
    measure({});
    // No items means no gap or row height is counted either.
    EXPECT_EQ(m_pGrid->getScrollableSize(), engine::Size());
    EXPECT_TRUE(m_pGrid->getRows().empty());
}

} // namespace
