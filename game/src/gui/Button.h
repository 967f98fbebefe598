#pragma once

#include "base/utility/MultiID.h"
#include "gui/Component.h"

#include <string>

namespace jqv {
class Sprite;
}

namespace jqv::gui {

class Label;

// The tap sound a button starts with.
extern const MultiID s_defaultTapSoundId;

// The pressable component of every screen: up to three interchangeable parts (normal,
// highlighted, disabled; any component, usually an image) and two labels (normal, highlighted),
// all of them child components, the labels always above the parts.
//
// The first finger (touch id 0) presses it: kEvent_TouchDown, then kEvent_TouchDragInside,
// DragExit, DragOutSide and DragEnter as it moves, and on release kEvent_TouchUpInside or
// kEvent_TouchUpOutside; a cancel gives kEvent_TouchCancel. Held for more than 0.4 s it sends
// kEvent_TouchHold (only when somebody listens for it) and shows its normal look; the release then
// reports kEvent_TouchUpOutside, so a hold is never a tap. The tap sound plays with
// kEvent_TouchUpInside, kEvent_ValueChanged and kEvent_TabSwitched.
//
// A disabled button shows its disabled part when it has one and keeps its look otherwise; it still
// takes a touch inside it (so nothing below gets it) without pressing, and still reports the
// release. Screens that need a dead button also switch its touches off.
class Button : public Component {
public:
    static constexpr float kHoldSeconds = 0.4f;

    // No parts yet.
    static Button* create();
    // Images of the two files; an empty path gives no part. Null when a path gives no picture.
    static Button* create(const std::string& normalPath, const std::string& highlightedPath);
    // Images of the two sprites; a null sprite gives no part.
    static Button* create(Sprite* pNormal, Sprite* pHighlighted);
    static Button* create(Component* pNormal, Component* pHighlighted);

    bool init() override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;
    int getGUIType() const override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    // With the content-size flag the button's own box; otherwise the part shown (a label when its
    // part is missing), the button's own box when it has neither.
    bool isTouchInside(engine::Touch* pTouch) const override;
    // Keeps the labels above their parts.
    void needsLayout() override;
    void notifyEventHandlers(int mask, EventArgs* pArgs) override;

    virtual bool initWithFiles(const std::string& normalPath, const std::string& highlightedPath);
    virtual bool initWithSprites(Sprite* pNormal, Sprite* pHighlighted);
    virtual bool initWithComponents(Component* pNormal, Component* pHighlighted);
    virtual Component* getNormalComponent() { return m_pNormalComponent; }
    virtual const Component* getNormalComponent() const { return m_pNormalComponent; }
    // Each part setter replaces the part of its role among the children; null removes it.
    virtual void setNormalComponent(Component* pComponent);
    virtual Component* getHighlightedComponent() { return m_pHighlightedComponent; }
    virtual const Component* getHighlightedComponent() const { return m_pHighlightedComponent; }
    virtual void setHighlightedComponent(Component* pComponent);
    virtual Component* getDisabledComponent() { return m_pDisabledComponent; }
    virtual const Component* getDisabledComponent() const { return m_pDisabledComponent; }
    virtual void setDisabledComponent(Component* pComponent);
    virtual void setNormalLabel(Label* pLabel);
    virtual Label* getNormalLabel() { return m_pNormalLabel; }
    virtual const Label* getNormalLabel() const { return m_pNormalLabel; }
    virtual void setHighlightedLabel(Label* pLabel);
    virtual Label* getHighlightedLabel() { return m_pHighlightedLabel; }
    virtual const Label* getHighlightedLabel() const { return m_pHighlightedLabel; }
    // Nothing without the label.
    virtual void setNormalLabelText(const std::string& text);
    virtual void setNormalLabelText(const char* pText);
    virtual void setHighlightedLabelText(const std::string& text);
    virtual void setHighlightedLabelText(const char* pText);

    void showPartsHiddenByDisabling();
    // Raises the label above the parts given (the null ones ignored).
    void alignZOrder(Label* pLabel, const Component* pPart1, const Component* pPart2);
    void alignZOrder(Label* pLabel, const Component* pPart1);
    void touchHoldStart();
    void touchHoldUpdate(float seconds);
    void touchHoldEnd();
    void touchHoldCancel();
    // True when somebody listens for kEvent_TouchHold, false when nobody does (no hold timer runs).
    bool isNecessoryHold();

    bool isPressing() const { return m_pressing; }
    void setHoldEnabled(bool enabled) { m_holdEnabled = enabled; }
    bool isHoldEnabled() const { return m_holdEnabled; }

protected:
    Button();
    ~Button() override;

    void setPressing(bool pressing) { m_pressing = pressing; }
    // Follows a pressing touch in and out of the button with the drag events; a touch outside it
    // also ends a hold.
    void trackDrag(engine::Touch* pTouch);

private:
    using Component::initWithComponents;

    // Puts the part in the slot, replacing the one there, and shows it when asked.
    template <class T> void replacePart(T*& pSlot, T* pPart, bool visible);

    Component* m_pNormalComponent = nullptr;
    Component* m_pHighlightedComponent = nullptr;
    Component* m_pDisabledComponent = nullptr;
    Label* m_pNormalLabel = nullptr;
    Label* m_pHighlightedLabel = nullptr;
    bool m_pressing = false;
    bool m_holdFired = false;
    bool m_holdEnabled = true;
    float m_holdTime = 0.0f;
};

} // namespace jqv::gui
