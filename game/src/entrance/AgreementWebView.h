/*
 * Declares the view that asks the player to accept the terms of use. The owner creates it with a
 * target and a member function, adds it to the scene and gets one call with the view and the
 * response. Until then the callback stays set, and that is also what isAnswered() goes by.
 */
#pragma once

#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/WebView.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>

namespace jqv {

namespace gui {
class EventArgs;
}

// The terms of use in a framed web view with an agree and a disagree button under it. Only the first
// button pressed reaches the owner; the owner then removes the view.
class AgreementWebView : public engine::Node {
public:
    enum Response : int { kResponseAgree = 0, kResponseDisagree = 1 };
    using Callback = void (engine::Ref::*)(AgreementWebView*, Response);

    static constexpr float kContentWidth = 580.0f;
    static constexpr float kContentHeight = 680.0f;
    static constexpr float kFadeStep = 0.03f;
    static constexpr float kFadeDuration = 0.1f;

    // A null target is accepted; the buttons then report to nobody.
    static AgreementWebView* create(engine::Ref* pTarget, Callback callback);

    void onEnter() override;
    void onExit() override;
    void fadeInComponents();
    void onAgreeResponseButton(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::WebView* getWebView() const { return m_pWebView.get(); }
    gui::Image9Slice* getFrame() const { return m_pFrame.get(); }
    gui::Button* getAgreeButton() const { return m_pAgreeButton.get(); }
    gui::Button* getDisagreeButton() const { return m_pDisagreeButton.get(); }
    // Also true from the start when no target or no callback was given.
    bool isAnswered() const { return m_callback == nullptr; }

protected:
    AgreementWebView(engine::Ref* pTarget, Callback callback);
    ~AgreementWebView() override = default;

private:
    void buildLayout();
    engine::Vec2 buildFrame();
    void decorateFrame();
    void placeWebView(const engine::Vec2& framePosition);
    void buildButtons();
    engine::RefPtr<gui::Button> makeButton(const char* image, float x, Response response);

    // Null while the view is off screen, and also when creation failed, so getWebView() can return
    // null.
    engine::RefPtr<gui::WebView> m_pWebView;
    engine::RefPtr<gui::Image9Slice> m_pFrame;
    engine::RefPtr<gui::Window> m_pButtonRow;
    engine::RefPtr<gui::Button> m_pAgreeButton;
    engine::RefPtr<gui::Button> m_pDisagreeButton;
    std::shared_ptr<engine::Ref> m_pTarget;
    // Null once the answer has been passed on.
    Callback m_callback;
};

} // namespace jqv
