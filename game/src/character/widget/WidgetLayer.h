#pragma once

#include "character/widget/WidgetBase.h"
#include "character/widget/WidgetType.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <unordered_map>

namespace engine {
class Node;
}

namespace jqv {

// The overhead widgets of one field character: a root component kept on the model's display
// rectangle and at most one widget of each type, placed on the root or on another widget. The layer
// keeps each widget it holds alive; a widget it lets go of (replaced or removed) leaves its parent,
// and so do the widgets placed on it.
class WidgetLayer : public engine::Ref {
public:
    static WidgetLayer* create(const engine::Size& size, const engine::Vec2& position,
                               const engine::Vec2& anchorPoint);

    void setParent(engine::Node* pParent, int localZOrder, int tag);
    void unsetParent();

    void setSize(const engine::Size& size);
    const engine::Size& getSize() const;
    void setAnchorPoint(const engine::Vec2& anchorPoint);
    void setPosition(const engine::Vec2& position);
    void setVisible(bool visible);
    gui::Component* getRoot() const { return m_pRoot.get(); }

    // Nothing without a rectangle.
    void update(const engine::Rect* pRect);
    // A given position moves the root; a given size that differs from the root's realigns the widgets.
    void update(const engine::Vec2* pPosition, const engine::Size* pSize);
    void updateUIAlignment();

    // The widget placed on the root, or null when it was not added.
    WidgetBase* add(WidgetBase* pWidget, int flags, const engine::Vec2& offset);
    // The widget placed on the layer's widget of the parent type, or null when it was not added (also
    // when there is no such parent).
    WidgetBase* add(WidgetBase* pWidget, WidgetType parent, int flags, const engine::Vec2& offset);
    // False for a null widget or parent and for a widget the layer already holds; a held widget of the
    // same type is removed first, and the widget leaves any parent it had.
    bool addUI(WidgetBase* pWidget, gui::Component* pParent);
    void remove(WidgetType type);
    void removeAll();

    bool exist(WidgetType type) const { return m_widgets.count(type) != 0; }
    // Null when absent.
    WidgetBase* get(WidgetType type) const;
    // Null when absent or not of that class.
    template <class T> T* get(WidgetType type) const { return dynamic_cast<T*>(get(type)); }

protected:
    WidgetLayer() = default;
    ~WidgetLayer() override;

private:
    bool init(const engine::Size& size, const engine::Vec2& position, const engine::Vec2& anchorPoint);
    // Drops the entries of the widgets that sit on `pWidget`, at any depth.
    void forgetWidgetsOn(const WidgetBase* pWidget);

    engine::RefPtr<gui::Component> m_pRoot;
    std::unordered_map<int, engine::RefPtr<WidgetBase>> m_widgets;
};

} // namespace jqv
