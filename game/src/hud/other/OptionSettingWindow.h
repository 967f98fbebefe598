/*
 * Ties the widgets of one Lua layout to an owned `OptionSetting` and to a timed wait for a server
 * answer. Touch handlers share the sender-and-args signature of GUI events, while the `switch...`
 * methods take plain values and so need no event to be called. Three sliders, for music, sound
 * effects and texture level, share the nested `VolumeSliderTouch` class. Widgets are held by
 * `RefPtr`, the settings by `unique_ptr`, and the state of the push synchronisation sits in
 * `m_pushSync`.
 */
#pragma once

#include "gui/Button.h"
#include "gui/SolidColorRectangle.h"
#include "hud/MenuContentWindow.h"
#include "network/rpc/AwaitedAnswer.h"
#include "system/option/OptionSetting.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

namespace gui {
class EventArgs;
}

// The settings page: music and sound-effect volume with mute, the number of characters drawn, the
// battle effect quality, the texture level and push notifications. Volumes and the count apply at
// once; everything is stored when the page closes, and a changed push setting is synchronised with
// the game server before the page may finish closing (at most `kPushSyncWaitSeconds`).
class OptionSettingWindow : public MenuContentWindow {
public:
    // Only declared here, so the type is incomplete for code that includes this header: such code
    // can pass the slider pointers around but cannot call into them without the definition.
    class VolumeSliderTouch;
    // The texture level is a target too, although it is no volume. The enum is unscoped with fixed
    // `int` values, so a target converts to `int` without a cast.
    enum VolumeSliderTarget : int { kTarget_Music = 0, kTarget_SoundEffect = 1, kTarget_TextureLevel = 2 };

    static constexpr const char* kLayoutFile = "gui/other/other_optionSetPage.lua";
    // Handed to `m_pushSync` as its time limit, so changing it changes how long a closing page can
    // be held up by a silent server.
    static constexpr float kPushSyncWaitSeconds = 10.0f;
    // The four selectable counts rise as 10, 30, 50, 100, with `kChNumMid2` between the middle and
    // the maximum; each has its own button and touch handler below.
    static constexpr int kChNumMin = 10;
    static constexpr int kChNumMid = 30;
    static constexpr int kChNumMid2 = 50;
    static constexpr int kChNumMax = 100;

    static OptionSettingWindow* create(const engine::Rect& rect);

    using MenuContentWindow::init;
    // Declaring this override would hide the base class's other `init` overloads, which is why the
    // using-declaration stands above it.
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void touchButton_Back(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_BgmMute(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_SeMute(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNumMin(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNumMid(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNumMid2(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNumMax(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_BattleEffectQSetting(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_PushNotificationEnable(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_PushNotificationDisable(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNameOn(gui::Component* pSender, gui::EventArgs* pArgs);
    void touchButton_ChNameOff(gui::Component* pSender, gui::EventArgs* pArgs);
    // Takes no sender or arguments, so unlike the handlers above it does not fit the event handler
    // signature.
    void touchButton_Save();
    void callback_hideOptionSetting(gui::Component* pSender, gui::EventArgs* pArgs);
    void callback_showOptionSetting(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSyncedPushNotificationOption(bool success);

    void setSettingFromSavedData();
    void setOperationEnable(bool enabled);
    void switchChNumber(int count);
    void switchBattleEffectQualityLevel(int quality);
    void switchChNameDisplay(bool displayed);
    void switchBgmMute(bool mute);
    void switchSeMute(bool mute);
    void switchPushNotificationEnabled(bool enabled);
    void initVolumeView();

    // Both conversions are static: they work from their argument alone and can be called without a
    // window.
    static float calTextureLevelToVol(float level);
    static float calVolToTextureLevel(float value);

    // Dereferences the pointer unchecked, so `m_pOptionSetting` must be set before the call. The
    // reference stays valid only as long as the window keeps that object.
    const OptionSetting& getOptionSetting() const { return *m_pOptionSetting; }
    bool isSyncInFlight() const { return m_pushSync.isOnItsWay(); }
    // The slider getters lend a raw pointer without giving up ownership; the result is null while
    // the `RefPtr` is empty.
    VolumeSliderTouch* getBgmSlider() const { return m_pBgmSlider.get(); }
    VolumeSliderTouch* getSeSlider() const { return m_pSeSlider.get(); }
    VolumeSliderTouch* getTextureSlider() const { return m_pTextureSlider.get(); }

protected:
    OptionSettingWindow();
    // Construction and destruction are protected, so outside code cannot place a window on the
    // stack or delete it directly; it gets one through `create`.
    ~OptionSettingWindow() override;

private:
    bool initComponent(gui::Component* pLayout);
    bool initSliders();
    void forEachHandler(bool add);
    void finishPushSync(bool success);
    void endPushSync();

    // Each `RefPtr` keeps a share in its widget, so the pointer stays usable even if the layout
    // lets the widget go.
    engine::RefPtr<gui::Button> m_pBtnBack;
    engine::RefPtr<gui::Button> m_pBtnBgm;
    engine::RefPtr<gui::Button> m_pBtnBgmMute;
    engine::RefPtr<gui::SolidColorRectangle> m_pBlackBgm;
    engine::RefPtr<gui::Button> m_pBtnSe;
    engine::RefPtr<gui::Button> m_pBtnSeMute;
    engine::RefPtr<gui::SolidColorRectangle> m_pBlackSe;
    engine::RefPtr<gui::Button> m_pBtnChNumMin;
    engine::RefPtr<gui::Button> m_pBtnChNumMid;
    engine::RefPtr<gui::Button> m_pBtnChNumMid2;
    engine::RefPtr<gui::Button> m_pBtnChNumMax;
    engine::RefPtr<gui::Button> m_pBtnEffectQLow;
    engine::RefPtr<gui::Button> m_pBtnEffectQMid;
    engine::RefPtr<gui::Button> m_pBtnEffectQHigh;
    engine::RefPtr<gui::Button> m_pBtnEffectQBest;
    // The layout has no name-display buttons; they stay empty.
    engine::RefPtr<gui::Button> m_pBtnChNameOn;
    engine::RefPtr<gui::Button> m_pBtnChNameOff;
    engine::RefPtr<VolumeSliderTouch> m_pBgmSlider;
    engine::RefPtr<VolumeSliderTouch> m_pSeSlider;
    engine::RefPtr<gui::Button> m_pBtnPushNotificationEnable;
    engine::RefPtr<gui::Button> m_pBtnPushNotificationDisable;
    // Sole owner of the settings object; `getOptionSetting` only lends it out.
    std::unique_ptr<OptionSetting> m_pOptionSetting;
    // Starts as true through this initialiser, unless the constructor sets it otherwise.
    bool m_syncedPushEnabled = true;
    engine::RefPtr<gui::Button> m_pBtnTextureLevel;
    engine::RefPtr<VolumeSliderTouch> m_pTextureSlider;
    // A lost answer would keep this window, and every window request behind it, waiting.
    rpc::AwaitedAnswer m_pushSync{log::OtherPage, "OptionSettingWindow: no answer to the push option sync",
                                  kPushSyncWaitSeconds};
};

} // namespace jqv
