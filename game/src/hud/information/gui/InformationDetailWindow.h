/*
 * Shows an event notice in a loaded layout and reports its end through a member function callback.
 * init binds the layout parts, openUI fills them and may be called again with another event, and
 * closeUI hides the layout but keeps the object. The picture callbacks arrive separately and work
 * on the same bound parts, so openUI needs a successful init before it.
 */
#pragma once

#include "gui/Window.h"
#include "hud/information/InformationEventInfoOne.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {

class Resource;
class Sprite;

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace gui

// One event notice: its banner, its detail image and the buttons that lead to a gacha page, the
// quest board, an in-game web view or the device browser. Ending it hides it at the bottom of the
// stack, where the list window reuses it.
class InformationDetailWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/information/information_detail.lua";
    using CloseHandler = void (engine::Ref::*)();

    static InformationDetailWindow* create(const std::shared_ptr<const InformationEventInfoOne>& pEvent,
                                           const std::shared_ptr<engine::Ref>& pCloseTarget,
                                           CloseHandler handler);

    using gui::Window::init;
    // The using line above keeps the base init overloads visible, which this declaration would
    // otherwise hide.
    bool init(const std::shared_ptr<const InformationEventInfoOne>& pEvent,
              const std::shared_ptr<engine::Ref>& pCloseTarget, CloseHandler handler);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Keeps its own copy of the event, so the caller's object may go away afterwards.
    void openUI(const InformationEventInfoOne& event);
    void closeUI();
    // Replaces target and handler together; closeUI makes no call if either is null.
    void setOnCloseHandler(const std::shared_ptr<engine::Ref>& pTarget, CloseHandler handler);
    static void changeButtonImage(gui::Button* pButton, const std::string& file);

    void onSelectButtonBack(gui::Component* pSender, gui::EventArgs* pArgs);
    void openGachaPage(gui::Component* pSender, gui::EventArgs* pArgs);
    void openQuestBoard(gui::Component* pSender, gui::EventArgs* pArgs);
    void openNotifyWebView(gui::Component* pSender, gui::EventArgs* pArgs);
    void openBrowser(gui::Component* pSender, gui::EventArgs* pArgs);
    void onLoadCompleteBanner(Sprite* pSprite, std::shared_ptr<Resource> pResource);
    void onLoadCompleteDetailImage(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    gui::Group* getTransitionGroup() const { return m_pTransitionGroup.get(); }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    const InformationEventInfoOne& getEvent() const { return m_event; }

protected:
    InformationDetailWindow() = default;
    ~InformationDetailWindow() override = default;

private:
    bool initComponent();
    void place();
    void setupButtonTransition();
    gui::Button* createTransitionButton(const InformationEventInfoOne::ButtonInfo& info);
    void startAnimation();
    void startDetailAnimation();
    static std::string buttonUrl(gui::EventArgs* pArgs);

    // Bound once in init and its helper; after a successful init none of these layout pointers is
    // null.
    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<gui::Button> m_pBackButton;
    engine::RefPtr<gui::Image> m_pTitle;
    engine::RefPtr<gui::Group> m_pContent;
    engine::RefPtr<gui::ScrollArea> m_pDetailScroll;
    engine::RefPtr<gui::Image> m_pBanner;
    engine::RefPtr<gui::Image> m_pDetail;
    engine::RefPtr<gui::Group> m_pTransitionGroup;
    InformationEventInfoOne m_event;
    std::shared_ptr<engine::Ref> m_pCloseTarget;
    // Typed on engine::Ref, so callers cast their own member function to it. The stored target
    // must really be of the class that member belongs to, or the call is undefined.
    CloseHandler m_closeHandler = nullptr;
};

} // namespace jqv
