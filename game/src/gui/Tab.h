#pragma once

#include "gui/Button.h"
#include "gui/TabAlign.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {
class Sprite;
}

namespace jqv::gui {

class Label;
class TabBar;

// One tab of a tab bar: a button whose normal look is its "off" look, with an "on" look (component
// and label) shown while it is the bar's active tab, and a content component shown only then.
//
// A tab with a highlighted look responds after being pressed: it shows that look under the finger
// and switches on a release inside (kEvent_TouchUpInside); one without switches at once on touch
// down, so the bar's kEvent_TabSwitched on it comes before its kEvent_TouchDown. The active tab
// ignores touches. Component state: Selected while active, Highlighted while pressed, Normal otherwise.
//
// Every look set makes the tab grow to contain it; a tab never shrinks.
class Tab : public Button {
public:
    static Tab* create(Component* pOff, Component* pOn);
    static Tab* create(Component* pOff, Component* pHighlighted, Component* pOn);
    // Images of the files; null when a non-empty off or on path gives no picture.
    static Tab* create(const std::string& offPath, const std::string& onPath);
    static Tab* create(const std::string& offPath, const std::string& highlightedPath,
                       const std::string& onPath);
    static Tab* create(Sprite* pOff, Sprite* pOn);
    static Tab* create(Sprite* pOff, Sprite* pHighlighted, Sprite* pOn);

    int getGUIType() const override;
    bool onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent) override;
    void onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent) override;
    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;
    // With the content-size flag the tab's own box; inactive, the button's test; active, the on
    // look's box (the component, else the label), the button's test without either.
    bool isTouchInside(engine::Touch* pTouch) const override;
    // Keeps the labels above the looks they sit on.
    void needsLayout() override;
    void setHighlightedComponent(Component* pComponent) override;
    void setDisabledComponent(Component* pComponent) override;
    void setHighlightedLabel(Label* pLabel) override;

    // The two-look forms take the off and on looks.
    bool initWithComponents(Component* pOff, Component* pOn) override;
    bool initWithFiles(const std::string& offPath, const std::string& onPath) override;
    bool initWithSprites(Sprite* pOff, Sprite* pOn) override;
    virtual bool initWithComponents(Component* pOff, Component* pHighlighted, Component* pOn);
    virtual bool initWithFiles(const std::string& offPath, const std::string& highlightedPath,
                               const std::string& onPath);
    virtual bool initWithSprites(Sprite* pOff, Sprite* pHighlighted, Sprite* pOn);

    void setOffComponent(Component* pComponent);
    Component* getOffComponent() { return getNormalComponent(); }
    void setOnComponent(Component* pComponent);
    Component* getOnComponent() { return m_pOnComponent; }
    void setOffLabel(Label* pLabel);
    Label* getOffLabel() { return getNormalLabel(); }
    void setOnLabel(Label* pLabel);
    Label* getOnLabel() { return m_pOnLabel; }
    void setOffLabelText(const std::string& text);
    void setOffLabelText(const char* pText);
    // Nothing without an on label.
    void setOnLabelText(const std::string& text);
    void setOnLabelText(const char* pText);
    // Shown exactly while the tab is active; it stays wherever its owner put it.
    void setContent(Component* pContent);
    Component* getContent() const { return m_pContent.get(); }
    void setResponseAfterPressed(bool respond) { m_responseAfterPressed = respond; }
    bool isResponseAfterPressed() const { return m_responseAfterPressed; }
    void setTabBar(TabBar* pTabBar) { m_pTabBar = pTabBar; }
    TabBar* getTabBar() const { return m_pTabBar; }

    // Activating keeps the tab's z to give back when it is deactivated.
    void setTabActivate(bool active);
    bool isTabActivate() const { return m_active; }
    // Asks the bar to make this tab the active one.
    void processSwitchTab();
    // Back to the look of the tab's state after a press that did not switch.
    void cancelSwitchTab();
    void setTabBaseAlign(int align);
    void setTabBaseAnchor(int anchor);

protected:
    Tab();
    ~Tab() override;

private:
    // The tab's content size becomes large enough for the look.
    void growToContain(const engine::Node* pLook);
    void centreLabel(Label* pLabel);
    // Shows each look by the tab's active, pressed and highlighted state.
    void showLooks();

    Component* m_pOnComponent = nullptr;
    Label* m_pOnLabel = nullptr;
    engine::RefPtr<Component> m_pContent;
    TabBar* m_pTabBar = nullptr;
    int m_savedZOrder = 0;
    bool m_responseAfterPressed = false;
    bool m_active = false;
};

} // namespace jqv::gui
