#pragma once

#include "gui/Scroller.h"

#include "engine/math/Size.h"

#include <cstdint>

namespace jqv::gui {

// A scroller whose items flow left to right into rows. With a column maximum, a full row spreads
// its items evenly over the usable width (the view less the bar and 5 points); otherwise an item
// that would pass the usable width opens the next row, and the first item of a row never does.
class GridView : public Scroller {
public:
    static constexpr float kRightMargin = 5.0f;

    static GridView* create();

    int getGUIType() const override;
    void setGap(float gap) override;
    void setGap(const engine::Size& gap);
    const engine::Size& getGapSize() const { return m_gapSize; }
    // 0: no limit.
    void setColumnMax(std::uint32_t columns);
    std::uint32_t getColumnMax() const { return m_columnMax; }
    void commitDataContainerProperty() override;

protected:
    GridView() = default;
    ~GridView() override = default;

private:
    // Spreads the items of the row [first, end) over the usable width.
    void justifyRow(std::uint32_t first, std::uint32_t end, float usableWidth);

    engine::Size m_gapSize;
    std::uint32_t m_columnMax = 0;
};

} // namespace jqv::gui
