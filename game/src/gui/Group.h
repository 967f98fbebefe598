#pragma once

#include "gui/Component.h"

#include <vector>

namespace jqv::gui {

// A component that stacks its visible children downward or sideways with a gap, or leaves them
// where they are (floating) and only, with auto size, takes the size of their union. The layout
// runs whenever a child comes or goes and when the align, gap or auto size changes. Vertical
// children are meant to have their anchor point at their top.
class Group : public Component {
public:
    enum AlignType : int {
        kAlignFloating = 1,
        kAlignVertical = 2,
        kAlignHorizontal = 3,
        kAlignVerticalReverse = 4,
        kAlignHorizontalReverse = 5,
    };

    static constexpr float kDefaultGap = 1.0f;

    static Group* create();
    // A group holding the components up to the first null one, with z 0, 1, 2 ...; null when the
    // first is null.
    template <class... Further> static Group* create(Component* pFirst, Further... further)
    {
        auto* pGroup = new Group();
        return engine::finishCreate(pGroup, pGroup->initWithComponents({pFirst, further...}));
    }

    int getGUIType() const override;

    using Component::addChildComponent;
    void addChildComponent(Component* pComponent) override;
    void addChildComponent(Component* pComponent, int localZOrder) override;
    void addChildComponent(Component* pComponent, int localZOrder, int tag) override;
    void removeChildComponent(Component* pComponent) override;
    void removeChildComponentByTag(int tag) override;
    void removeAllChildComponents() override;

    void setAlign(AlignType align);
    AlignType getAlign() const { return m_align; }
    bool isAlignFloating() const { return m_align == kAlignFloating; }
    bool isAlignVertical() const { return m_align == kAlignVertical; }
    bool isAlignHorizonal() const { return m_align == kAlignHorizontal; }
    bool isAlignVerticalReverse() const { return m_align == kAlignVerticalReverse; }
    bool isAlignHorizonalReverse() const { return m_align == kAlignHorizontalReverse; }
    void setGap(float gap);
    float getGap() const { return m_gap; }
    void setAutoSize(bool autoSize);
    bool isAutoSize() const { return m_autoSize; }
    // Children advance by the gap alone; takes effect at the next layout.
    void ignoreContentSize(bool ignore) { m_ignoreContentSize = ignore; }
    bool isIgnoreContentSize() const { return m_ignoreContentSize; }

    void setupAlign();

protected:
    Group() = default;
    ~Group() override = default;

private:
    void fitToChildren();
    void stackChildren();

    AlignType m_align = kAlignFloating;
    float m_gap = kDefaultGap;
    bool m_autoSize = false;
    bool m_ignoreContentSize = false;
};

} // namespace jqv::gui
