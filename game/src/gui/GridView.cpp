/*
 * Computes the item rectangles of a scrolling grid. Changing the gap or the column maximum
 * invalidates the container, and the next commitDataContainerProperty recycles the rows, places
 * every item again in one pass and hands the total extent to finishCommit. Rows that reach the
 * column maximum are then spread out by justifyRow.
 */
#include "gui/GridView.h"

#include "gui/GUIType.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace jqv::gui {

GridView* GridView::create()
{
    auto* pGrid = new GridView();
    return engine::finishCreate(pGrid, pGrid->init());
}

int GridView::getGUIType() const
{
    return kGUI_GridView;
}

void GridView::setGap(float gap)
{
    setGap(engine::Size(gap, gap));
}

void GridView::setGap(const engine::Size& gap)
{
    m_gapSize = gap;
    invalidateContainer();
}

void GridView::setColumnMax(std::uint32_t columns)
{
    m_columnMax = columns;
    invalidateContainer();
}

void GridView::commitDataContainerProperty()
{
    const DataContainerPtr& pData = getDataContainer();
    // Work is needed when either the layout settings or the data changed; without a data container
    // there is nothing to place.
    if (!pData || (!isInvalid() && !pData->isChanged())) {
        return;
    }
    recycleAllRows();
    engine::Vec2 cursor;
    engine::Size extent;
    const std::uint32_t count = pData->getDataCount();
    std::vector<engine::Rect>& rects = itemRects();
    rects.resize(count);
    const ScrollBar* pBar = getScrollBar();
    const float usableWidth =
        getContentSize().width - (pBar ? pBar->getContentSize().width : 0.0f) - kRightMargin;
    DataContainerPtr pSource = pData;
    std::uint32_t rowStart = 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        rects[index].origin = cursor;
        rects[index] = calculateContentSizeFunc()(rects[index].origin, pSource, index);
        engine::Rect& item = rects[index];
        // The test on the cursor exempts the first item of a row: one wider than the view would
        // otherwise be sent to a new row where it fits no better.
        if (std::fabs(cursor.x) > FLT_EPSILON && item.getMaxX() > usableWidth) {
            // The extent holds the lowest bottom edge so far, so the next row clears the tallest
            // item above it.
            cursor = engine::Vec2(0.0f, extent.height + m_gapSize.height);
            item.origin = cursor;
            rowStart = index;
        }
        extent.width = std::max(extent.width, cursor.x + item.size.width);
        extent.height = std::max(extent.height, cursor.y + item.size.height);
        cursor.x = item.getMaxX() + m_gapSize.width;
        // A row broken earlier by width, or a short last row, never gets here and keeps the plain
        // gap.
        if (m_columnMax != 0 && index + 1 - rowStart >= m_columnMax) {
            justifyRow(rowStart, index + 1, usableWidth);
            cursor = engine::Vec2(0.0f, extent.height + m_gapSize.height);
            extent.width = usableWidth;
            rowStart = index + 1;
        }
    }
    finishCommit(extent);
}

void GridView::justifyRow(std::uint32_t first, std::uint32_t end, float usableWidth)
{
    // A lone item stays at the left, and the division by the number of spaces below cannot be by
    // zero.
    if (end - first <= 1) {
        return;
    }
    std::vector<engine::Rect>& rects = itemRects();
    float widths = 0.0f;
    for (std::uint32_t index = first; index < end; ++index) {
        widths += rects[index].size.width;
    }
    // Three items of 80 in a width of 300 leave (300 - 240) / 2 = 30 between them, so they start
    // at 0, 110 and 220 and the last ends at 300.
    const float space = (usableWidth - widths) / static_cast<float>(end - first - 1);
    float x = 0.0f;
    for (std::uint32_t index = first; index < end; ++index) {
        rects[index].origin.x = x;
        x = rects[index].getMaxX() + space;
    }
}

} // namespace jqv::gui
