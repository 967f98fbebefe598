#pragma once

#include "gui/Button.h"
#include "gui/Window.h"
#include "hud/warning/WarningWindowParam.h"

#include <functional>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class EventArgs;
}

// The contents of a warning window: its layout over a dimmed backdrop, the close button (locked for
// the first two seconds) and the link to the warning web page. One kind per warning type.
class BaseWarningContentsWindow : public gui::Window {
public:
    static constexpr float kCloseLockSeconds = 2.0f;
    static constexpr float kMaxTextHeight = 154.0f;
    static constexpr std::uint8_t kBackdropGrey = 16;
    static constexpr std::uint8_t kBackdropAlpha = 140;

    // None for an unknown type or when it cannot be built.
    static BaseWarningContentsWindow* create(WarningWindowType type, std::function<void()> closeFunction,
                                             std::shared_ptr<const WarningWindowParam> pParam);

    virtual void enabledControls();
    virtual std::string getLayoutLuaFilePath() const = 0;
    virtual void delayInit(float dt);
    virtual void initEvent();
    virtual void terminateEvent();
    virtual void onCloseButtonTap(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual void onLinkButtonTap(gui::Component* pSender, gui::EventArgs* pArgs);
    virtual void updateText();
    virtual void updateRegulateSize();

    using gui::Window::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    gui::Button* getCloseButton() const { return m_pCloseButton.get(); }
    gui::Button* getLinkButton() const { return m_pLinkButton.get(); }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    BaseWarningContentsWindow() = default;
    ~BaseWarningContentsWindow() override = default;

    template <class T> T* part(const char* name) const
    {
        return m_pRoot ? m_pRoot->findChildComponentByName<T>(name) : nullptr;
    }
    const WarningWindowParam* param() const { return m_pParam.get(); }
    void setLabelText(const char* name, const std::string& text) const;
    // Types 3 and 4 name the account's character from the account API; `owner` names the kind in
    // the log line of a bad answer.
    void requestAccountCharacterName(const char* owner);

private:
    static BaseWarningContentsWindow* makeKind(WarningWindowType type);
    void onAccountCharacterAnswer(const std::string& owner, int status, const std::string& body);
    static void setControlEnabled(gui::Button* pButton, bool enabled);

    WarningWindowType m_type = 0;
    std::shared_ptr<const WarningWindowParam> m_pParam;
    std::function<void()> m_closeFunction;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Button> m_pCloseButton;
    engine::RefPtr<gui::Button> m_pLinkButton;
};

} // namespace jqv
