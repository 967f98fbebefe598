#pragma once

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

namespace GmClProto {
class t_GmClMercenaryActivityInfo;
}

namespace jqv {

// The frame of a daily activity pop-up: a head with the title, the activity's own content, a tail,
// the close button and the background button.
class ActivityWindow : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/activity/activityWindow.lua";
    using Callback = void (engine::Ref::*)(engine::Ref*);

    // Makes a mercenary activity window; null when it cannot be built.
    static ActivityWindow* create(const GmClProto::t_GmClMercenaryActivityInfo& info, engine::Ref* pTarget,
                                  Callback callback, const engine::Size& fitSize);

    using gui::Window::init;
    bool init() override;

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Image9Slice* getBackgroundImage() const { return m_pBackgroundImage.get(); }
    gui::Group* getHead() const { return m_pHead.get(); }
    gui::Group* getShowArea() const { return m_pShowArea.get(); }
    gui::Group* getTail() const { return m_pTail.get(); }
    gui::Button* getWindowAreaButton() const { return m_pWindowAreaButton.get(); }
    gui::Button* getCloseButton() const { return m_pCloseButton.get(); }
    gui::Button* getBackgroundButton() const { return m_pBackgroundButton.get(); }

protected:
    ActivityWindow() = default;
    ~ActivityWindow() override = default;

private:
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Image9Slice> m_pBackgroundImage;
    engine::RefPtr<gui::Group> m_pHead;
    engine::RefPtr<gui::Group> m_pShowArea;
    engine::RefPtr<gui::Group> m_pTail;
    engine::RefPtr<gui::Button> m_pWindowAreaButton;
    engine::RefPtr<gui::Button> m_pCloseButton;
    engine::RefPtr<gui::Button> m_pBackgroundButton;
};

} // namespace jqv
