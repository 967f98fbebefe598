/*
 * A window that fills the activity frame with one report and, when closed, tells a target through
 * a member function pointer. It shares ownership of the target until that call, and close() leads
 * to callbackCloseWindow() either after an animation or directly.
 */
#pragma once

#include "hud/activity/ActivityWindow.h"

#include <memory>

namespace jqv {

class Resource;
class Sprite;

namespace gui {
class BMFontLabelNumber;
class EventArgs;
class LabelTTF;
} // namespace gui

// The mercenary activity report: the money the character earned as a hired mercenary and how often
// it was hired. Closing it calls the notifier back once.
class MercenaryActivityWindow : public ActivityWindow {
public:
    static constexpr const char* kContentLayoutFile = "gui/activity/mercenaryActivityInfo.lua";
    static constexpr const char* kTitleImage = "gui/activity/login03_title.png";
    static constexpr const char* kTextTable = "activityWoindow_text";
    static constexpr const char* kUnitKey = "activityWoindowText.poroUnit";
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;

    static MercenaryActivityWindow* create(const GmClProto::t_GmClMercenaryActivityInfo& info,
                                           engine::Ref* pTarget, Callback callback,
                                           const engine::Size& fitSize);

    using ActivityWindow::init;
    // A false return leaves no target stored. The callback is called unchecked, so a target needs
    // one.
    bool init(const GmClProto::t_GmClMercenaryActivityInfo& info, engine::Ref* pTarget, Callback callback,
              const engine::Size& fitSize);
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Runs once: the closing animation, then the callback.
    void close();
    // Ends the window; the target is notified on the first call only.
    void callbackCloseWindow();
    // The sender is ignored: the background and close buttons do the same.
    void callbackButtonClick(gui::Component* pSender, gui::EventArgs* pArgs);
    void onImageLoadComplete(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    gui::Component* getContent() const { return m_pContent.get(); }

protected:
    MercenaryActivityWindow() = default;
    ~MercenaryActivityWindow() override = default;

private:
    bool initContent(const GmClProto::t_GmClMercenaryActivityInfo& info);
    void addTitleImage();
    void appear();

    engine::RefPtr<gui::Component> m_pContent;
    // Null before init has succeeded and again after the target was notified.
    std::shared_ptr<engine::Ref> m_pTarget;
    Callback m_callback = nullptr;
    // Set by the first close() and not reset.
    bool m_closing = false;
};

} // namespace jqv
