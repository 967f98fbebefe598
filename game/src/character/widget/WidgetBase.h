#pragma once

#include "character/widget/WidgetType.h"
#include "gui/Component.h"

#include "engine/math/Vec2.h"

namespace jqv {

// A small element drawn around a field character's model, placed against its parent's box (the
// layer's root or another widget) by two alignment codes and an offset. Bits 0-1 of the flags give
// the vertical code: 1 above the parent, 2 below, 0 or 3 centred; bits 2-3 the horizontal code: 1 to
// the right, 2 to the left, 0 or 3 centred. The offset pushes the widget away from the edge it sits
// on (up and right from a centre). So flags 1 put a widget centred above its parent, 8 to its left,
// 5 above and to the right, 9 above and to the left.
class WidgetBase : public gui::Component {
public:
    static constexpr int kAlignTop = 1;
    static constexpr int kAlignBottom = 2;
    static constexpr int kAlignRight = 4;
    static constexpr int kAlignLeft = 8;

    virtual WidgetType getType() const = 0;

    void setAlignmentFlags(int flags) { m_alignmentFlags = flags; }
    int getAlignmentFlags() const { return m_alignmentFlags; }
    void setOffset(const engine::Vec2& offset) { m_offset = offset; }
    const engine::Vec2& getOffset() const { return m_offset; }

    // Turns the flags and offset into the toolkit's anchor layout and places the widget; nothing
    // without a parent component, and a parent of zero size puts the widget at (0, 0) first.
    void updateAlignment();
    // This widget, then every widget among its child components, depth first.
    void updateAlignmentRecursive();

protected:
    WidgetBase() = default;
    ~WidgetBase() override = default;

private:
    int m_alignmentFlags = 0;
    engine::Vec2 m_offset;
};

} // namespace jqv
