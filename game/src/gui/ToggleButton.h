#pragma once

#include "base/utility/EnumFlags.h"
#include "gui/Component.h"
#include "gui/GUIComponentState.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace jqv::gui {

// A button that flips its selected state on every tap. Each registered component is shown in
// exactly one combination of the state bits (normal, highlighted, disabled, selected), so an "off"
// picture registered for Normal and an "on" picture for Normal | Selected swap on each tap; while
// pressed (Highlighted, without Normal) only the components of those states show. The looks follow
// at the next draw. A touch is inside when it is on the look of the current state; pressed without a
// look of its own, on the look it pressed.
//
// A tap inside sends kEvent_TouchUpInside then kEvent_Change; a release outside or a cancel sends
// kEvent_TouchUpOutside.
class ToggleButton : public Component {
public:
    using StateFlags = EnumFlags<GUIComponentState, std::uint32_t>;

    static ToggleButton* create();

    int getGUIType() const override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    // With the content-size flag the button's own box; otherwise the box of a component of the
    // current state, or, while pressed without a look of its own, of the resting state.
    bool isTouchInside(engine::Touch* pTouch) const override;
    void needsLayout() override;

    // Shows the component in exactly that state; one without a parent becomes a hidden child.
    void setComponent(StateFlags state, Component* pComponent);

protected:
    ToggleButton();
    ~ToggleButton() override;

private:
    std::vector<const Component*> hitLooks() const;
    std::vector<const Component*> looksOf(StateFlags state) const;
    void updateStateBits(StateFlags set, StateFlags clear);

    std::vector<std::pair<StateFlags, std::shared_ptr<Component>>> m_stateComponents;
    bool m_refresh = true;
};

} // namespace jqv::gui
