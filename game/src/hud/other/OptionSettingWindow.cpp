/*
 * Lets the player edit sound, character count, effect quality, texture level and push notification
 * settings, and stores them when the window closes. Saved values are loaded into an OptionSetting
 * and pushed out to the sliders and buttons. The switch methods apply a choice at once and record
 * most of them in that object, while volumes, mutes and the texture level stay in the sliders
 * until touchButton_Save collects them. A changed push option is also sent to the server, and
 * closing waits for that answer. On exit the saved data is loaded again, which undoes whatever was
 * not saved.
 */
#include "hud/other/OptionSettingWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/other/OtherNotice.h"
#include "hud/other/PageLayout.h"
#include "hud/other/VolumeSliderTouch.h"
#include "hud/port/BattleWidgetsPort.h"
#include "hud/port/FieldCharactersPort.h"
#include "hud/port/PlatformServicesPort.h"
#include "resource/TextureSetting.h"
#include "system/sound/SoundManager.h"

#include <utility>

namespace jqv {

namespace {

constexpr std::uint32_t kOptionAttributes = gui::kWindowAttribute_Opaque | gui::kWindowAttribute_MenuContent |
                                            gui::kWindowAttribute_FeaturePage |
                                            gui::kWindowAttribute_ShowFrontHud;
// Width of the texture level span, used to map levels to the slider's 0 to 1 scale and back.
constexpr float kTextureLevelRange = TextureSetting::kTextureMaxLevel - TextureSetting::kTextureMinLevel;

PlatformServicesPort& platform()
{
    return FeaturePorts::get<PlatformServicesPort>();
}

void logHandler(const char* name)
{
    log::push(log::OtherPage, log::Debug, "OptionSettingWindow::%s", name);
}

} // namespace

OptionSettingWindow* OptionSettingWindow::create(const engine::Rect& rect)
{
    auto* pWindow = new OptionSettingWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect));
}

// The settings object exists from construction on, because init already dereferences it through
// setSettingFromSavedData.
OptionSettingWindow::OptionSettingWindow() : m_pOptionSetting(std::make_unique<OptionSetting>())
{
}

OptionSettingWindow::~OptionSettingWindow() = default;

// Maps a texture level to a slider position: the minimum level gives 0, the maximum gives 1 and
// the middle gives 0.5. Nothing is clamped, so a level outside the span gives a position outside 0
// to 1.
float OptionSettingWindow::calTextureLevelToVol(float level)
{
    return (level - TextureSetting::kTextureMinLevel) / kTextureLevelRange;
}

// Inverse of calTextureLevelToVol: 0 gives the minimum level and 1 the maximum. Both must change
// together, or a saved level would come back at another knob position.
float OptionSettingWindow::calVolToTextureLevel(float value)
{
    return TextureSetting::kTextureMinLevel + kTextureLevelRange * value;
}

bool OptionSettingWindow::init(const engine::Rect& rect)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    addAttribute(kOptionAttributes);
    const engine::RefPtr<gui::Component> pLayout = other::loadPageLayout(kLayoutFile);
    if (!pLayout) {
        return false;
    }
    if (!initComponent(pLayout.get())) {
        log::push(log::OtherPage, log::Error, "Can't find component from file %s", kLayoutFile);
        return false;
    }
    // The order matters from here: the sliders are built on the buttons found above, and loading
    // the saved data writes to both.
    if (!initSliders()) {
        log::push(log::OtherPage, log::Error, "Failed to create VolumeSliderTouch object.");
        return false;
    }
    setSettingFromSavedData();
    addChildComponent(pLayout.get());
    return true;
}

bool OptionSettingWindow::initComponent(gui::Component* pLayout)
{
    // Pairs each member with its name in the layout. The loop stops at the first name that is not
    // found, which makes init fail, so later code can use these buttons without null checks.
    const std::pair<engine::RefPtr<gui::Button>*, const char*> buttons[] = {
        {&m_pBtnBack, "BtnBack"},
        {&m_pBtnBgm, "BtnBGM"},
        {&m_pBtnBgmMute, "BtnBgmMute"},
        {&m_pBtnSe, "BtnSE"},
        {&m_pBtnSeMute, "BtnSeMute"},
        {&m_pBtnChNumMin, "BtnChNumMin"},
        {&m_pBtnChNumMid, "BtnChNumMid"},
        {&m_pBtnChNumMid2, "BtnChNumMid2"},
        {&m_pBtnChNumMax, "BtnChNumMax"},
        {&m_pBtnEffectQLow, "BtnEffectLow"},
        {&m_pBtnEffectQMid, "BtnEffectMid"},
        {&m_pBtnEffectQHigh, "BtnEffectHigh"},
        {&m_pBtnEffectQBest, "BtnEffectBest"},
        {&m_pBtnPushNotificationEnable, "buttonPushNotificationEnable"},
        {&m_pBtnPushNotificationDisable, "buttonPushNotificationDisable"},
        {&m_pBtnTextureLevel, "BtnTextureLevel"},
    };
    for (const auto& [pButton, name] : buttons) {
        *pButton = pLayout->findChildComponentByName<gui::Button>(name);
        if (!*pButton) {
            return false;
        }
    }
    m_pBlackBgm = pLayout->findChildComponentByName<gui::SolidColorRectangle>("BlackBGM");
    m_pBlackSe = pLayout->findChildComponentByName<gui::SolidColorRectangle>("BlackSE");
    if (!m_pBlackBgm || !m_pBlackSe) {
        return false;
    }
    // The tags 0 to 3, from low to best, are the quality values themselves: a tap hands its
    // button's tag to switchBattleEffectQualityLevel. Reordering this list would change the
    // meaning of saved values.
    int tag = 0;
    for (gui::Button* pEffect :
         {m_pBtnEffectQLow.get(), m_pBtnEffectQMid.get(), m_pBtnEffectQHigh.get(), m_pBtnEffectQBest.get()}) {
        pEffect->setTag(tag++);
    }
    // The background image is optional; a layout without it still loads.
    if (auto* pViewBG = pLayout->findChildComponentByName<gui::Image9Slice>("Img9ViewBG")) {
        pViewBG->setVisible(true);
    }
    return true;
}

bool OptionSettingWindow::initSliders()
{
    m_pBgmSlider = VolumeSliderTouch::create(m_pBtnBgm.get(), kTarget_Music);
    m_pSeSlider = VolumeSliderTouch::create(m_pBtnSe.get(), kTarget_SoundEffect);
    m_pTextureSlider = VolumeSliderTouch::create(m_pBtnTextureLevel.get(), kTarget_TextureLevel);
    if (!m_pBgmSlider || !m_pSeSlider || !m_pTextureSlider) {
        return false;
    }
    const std::pair<gui::Button*, VolumeSliderTouch*> sliders[] = {
        {m_pBtnBgm.get(), m_pBgmSlider.get()},
        {m_pBtnSe.get(), m_pSeSlider.get()},
        {m_pBtnTextureLevel.get(), m_pTextureSlider.get()}};
    for (const auto& [pButton, pSlider] : sliders) {
        // The slider becomes a sibling of its button, so the button needs a parent that is a
        // gui::Component. The cast yields null for no parent or for another type, and init then
        // fails.
        auto* pParent = dynamic_cast<gui::Component*>(pButton->getParent());
        if (!pParent) {
            return false;
        }
        pParent->addChildComponent(pSlider);
    }
    return true;
}

// Loads the stored options and brings every control and the running sound in line with them. It
// runs in init and again in onExit, where it throws away edits that were not saved and restores
// the volumes that go with the stored values.
void OptionSettingWindow::setSettingFromSavedData()
{
    OptionSetting& option = *m_pOptionSetting;
    // The system and drawing groups are loaded separately, so a failure in one resets only that
    // group to its defaults.
    if (!option.loadSystem()) {
        option.resetDefaultValueSystem();
    }
    if (!option.loadDrawing()) {
        option.resetDefaultValueDrawing();
    }
    // The sliders must have their values before switchBgmMute and switchSeMute run below, since
    // those read the volume from the slider and not from the option.
    m_pBgmSlider->setMute(option.getBGMSetting().mute);
    m_pBgmSlider->setValue(option.getBGMSetting().volume);
    m_pSeSlider->setMute(option.getSESetting().mute);
    m_pSeSlider->setValue(option.getSESetting().volume);
    switchChNumber(option.getDisplayNumberOfCharacters());
    switchChNameDisplay(option.isDisplayedCharacterName());
    switchBattleEffectQualityLevel(option.getGraphicsSetting().battleEffectQuality);
    switchBgmMute(option.getBGMSetting().mute);
    switchSeMute(option.getSESetting().mute);
    initVolumeView();
    switchPushNotificationEnabled(option.getPushNotificationEnabled());
    // The loaded value counts as the one the server knows. touchButton_Save compares against it to
    // decide whether a synchronisation is needed.
    m_syncedPushEnabled = option.getPushNotificationEnabled();
    m_pTextureSlider->setValue(calTextureLevelToVol(option.getTextureSetting()));
    m_pTextureSlider->placeKnob();
}

void OptionSettingWindow::initVolumeView()
{
    m_pBgmSlider->placeKnob();
    m_pSeSlider->placeKnob();
}

// Marks the current choice by disabling its button, records the count and applies it to the field
// at once. The buttons split the counts into ranges, so a stored count between two steps still
// selects one: a count just above kChNumMin and up to kChNumMid disables the Mid button and leaves
// the other three enabled.
void OptionSettingWindow::switchChNumber(int count)
{
    m_pBtnChNumMin->setEnabled(count > kChNumMin);
    m_pBtnChNumMid->setEnabled(count <= kChNumMin || count > kChNumMid);
    m_pBtnChNumMid2->setEnabled(count <= kChNumMid || count > kChNumMid2);
    m_pBtnChNumMax->setEnabled(count <= kChNumMid2);
    m_pOptionSetting->setDisplayNumberOfCharacters(count);
    FeaturePorts::get<FieldCharactersPort>().setDisplayLimitOfCharacters(count);
}

void OptionSettingWindow::switchBattleEffectQualityLevel(int quality)
{
    for (gui::Button* pEffect :
         {m_pBtnEffectQLow.get(), m_pBtnEffectQMid.get(), m_pBtnEffectQHigh.get(), m_pBtnEffectQBest.get()}) {
        // The button of the current quality is disabled and the rest enabled. Quality 2, for
        // example, disables the High button, whose tag is 2; a value outside 0 to 3 would leave
        // all four enabled.
        pEffect->setEnabled(pEffect->getTag() != quality);
    }
    // Works on a copy of the whole struct, so the other graphics fields are written back
    // unchanged.
    OptionSetting::GraphicsSetting graphics = m_pOptionSetting->getGraphicsSetting();
    graphics.battleEffectQuality = quality;
    m_pOptionSetting->setGraphicsSetting(graphics);
}

void OptionSettingWindow::switchChNameDisplay(bool displayed)
{
    // These two buttons are not among those initComponent looks up, so either may be null. The
    // option is recorded in any case.
    if (m_pBtnChNameOn) {
        m_pBtnChNameOn->setEnabled(!displayed);
    }
    if (m_pBtnChNameOff) {
        m_pBtnChNameOff->setEnabled(displayed);
    }
    m_pOptionSetting->setDisplayedCharacterName(displayed);
}

// Muting sets the master volume to 0 but leaves the slider's value alone, so unmuting brings back
// the former level. The mute state itself is kept in the slider by the caller, and reaches the
// option only on saving.
void OptionSettingWindow::switchBgmMute(bool mute)
{
    m_pBlackBgm->setVisible(mute);
    m_pBtnBgm->setEnabled(!mute);
    SoundManager::setMasterMusicVolume(mute ? 0.0f : m_pBgmSlider->getValue());
    SoundManager::setMusicVolume(1.0f);
}

void OptionSettingWindow::switchSeMute(bool mute)
{
    m_pBlackSe->setVisible(mute);
    m_pBtnSe->setEnabled(!mute);
    SoundManager::setSoundVolume(mute ? 0.0f : m_pSeSlider->getValue());
}

// Exactly one of the two buttons is active, the one that would change the setting. This touches
// only the local option; the server hears of it in touchButton_Save.
void OptionSettingWindow::switchPushNotificationEnabled(bool enabled)
{
    m_pBtnPushNotificationEnable->setEnabled(!enabled);
    m_pBtnPushNotificationEnable->setTouchEnabled(!enabled);
    m_pBtnPushNotificationDisable->setEnabled(enabled);
    m_pBtnPushNotificationDisable->setTouchEnabled(enabled);
    m_pOptionSetting->setPushNotificationEnabled(enabled);
}

void OptionSettingWindow::forEachHandler(bool add)
{
    // Shared by onEnter and onExit so that additions and removals match. The four effect buttons
    // use one handler, which tells them apart by tag. The BGM, SE and texture level buttons have
    // no row, because their sliders work on them.
    const std::pair<gui::Button*, EventAction> handlers[] = {
        {m_pBtnBack.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_Back)},
        {m_pBtnBgmMute.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_BgmMute)},
        {m_pBtnSeMute.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_SeMute)},
        {m_pBtnChNumMin.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_ChNumMin)},
        {m_pBtnChNumMid.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_ChNumMid)},
        {m_pBtnChNumMid2.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_ChNumMid2)},
        {m_pBtnChNumMax.get(), static_cast<EventAction>(&OptionSettingWindow::touchButton_ChNumMax)},
        {m_pBtnEffectQLow.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_BattleEffectQSetting)},
        {m_pBtnEffectQMid.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_BattleEffectQSetting)},
        {m_pBtnEffectQHigh.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_BattleEffectQSetting)},
        {m_pBtnEffectQBest.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_BattleEffectQSetting)},
        {m_pBtnPushNotificationEnable.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_PushNotificationEnable)},
        {m_pBtnPushNotificationDisable.get(),
         static_cast<EventAction>(&OptionSettingWindow::touchButton_PushNotificationDisable)},
    };
    for (const auto& [pButton, action] : handlers) {
        if (add) {
            pButton->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        } else {
            pButton->removeEventHandler(this, action, gui::kEvent_TouchUpInside);
        }
    }
}

void OptionSettingWindow::onEnter()
{
    MenuContentWindow::onEnter();
    addEventHandler(this, static_cast<EventAction>(&OptionSettingWindow::callback_hideOptionSetting),
                    gui::kEvent_Background, nullptr);
    addEventHandler(this, static_cast<EventAction>(&OptionSettingWindow::callback_showOptionSetting),
                    gui::kEvent_Foreground, nullptr);
    forEachHandler(true);
    // The listener captures this and is registered under the same pointer, which onExit uses to
    // remove it.
    platform().addPushSyncListener(this, [this](bool success) { onSyncedPushNotificationOption(success); });
}

void OptionSettingWindow::onExit()
{
    // Done while the controls are still in place, so edits that were not saved are undone in sound
    // and field as well as in the option. After a save it simply reads the saved values back.
    setSettingFromSavedData();
    platform().removePushSyncListener(this);
    // The callback given to the pending request captures this and works on the controls, so the
    // request is dropped before the window leaves.
    m_pushSync.cancel();
    removeEventHandler(this, static_cast<EventAction>(&OptionSettingWindow::callback_hideOptionSetting),
                       gui::kEvent_Background);
    removeEventHandler(this, static_cast<EventAction>(&OptionSettingWindow::callback_showOptionSetting),
                       gui::kEvent_Foreground);
    forEachHandler(false);
    MenuContentWindow::onExit();
}

// Sliders are switched off while the application is in the background and switched on again by
// callback_showOptionSetting. Their values are not changed.
void OptionSettingWindow::callback_hideOptionSetting(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    for (VolumeSliderTouch* pSlider : {m_pBgmSlider.get(), m_pSeSlider.get(), m_pTextureSlider.get()}) {
        pSlider->setEnabled(false);
    }
}

void OptionSettingWindow::callback_showOptionSetting(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    for (VolumeSliderTouch* pSlider : {m_pBgmSlider.get(), m_pSeSlider.get(), m_pTextureSlider.get()}) {
        pSlider->setEnabled(true);
    }
}

void OptionSettingWindow::touchButton_Back(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_Back");
    // Nothing is saved here; onClose does that.
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void OptionSettingWindow::touchButton_BgmMute(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_BgmMute");
    // The slider's flag is flipped first, because the new state is then read back from it and
    // applied.
    m_pBgmSlider->setMute(!m_pBgmSlider->isMute());
    switchBgmMute(m_pBgmSlider->isMute());
}

void OptionSettingWindow::touchButton_SeMute(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_SeMute");
    m_pSeSlider->setMute(!m_pSeSlider->isMute());
    switchSeMute(m_pSeSlider->isMute());
}

void OptionSettingWindow::touchButton_ChNumMin(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNumMin");
    switchChNumber(kChNumMin);
}

void OptionSettingWindow::touchButton_ChNumMid(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNumMid");
    switchChNumber(kChNumMid);
}

void OptionSettingWindow::touchButton_ChNumMid2(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNumMid2");
    switchChNumber(kChNumMid2);
}

void OptionSettingWindow::touchButton_ChNumMax(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNumMax");
    switchChNumber(kChNumMax);
}

void OptionSettingWindow::touchButton_BattleEffectQSetting(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_BattleEffectQSetting");
    if (pSender) {
        // The tag set in initComponent is the quality. A call without a sender is ignored, since
        // there is no tag to read.
        switchBattleEffectQualityLevel(pSender->getTag());
    }
}

void OptionSettingWindow::touchButton_PushNotificationEnable(gui::Component* /*pSender*/,
                                                             gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_PushNotificationEnable");
    switchPushNotificationEnabled(true);
}

void OptionSettingWindow::touchButton_PushNotificationDisable(gui::Component* /*pSender*/,
                                                              gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_PushNotificationDisable");
    switchPushNotificationEnabled(false);
}

void OptionSettingWindow::touchButton_ChNameOn(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNameOn");
    switchChNameDisplay(true);
}

void OptionSettingWindow::touchButton_ChNameOff(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    logHandler("touchButton_ChNameOff");
    switchChNameDisplay(false);
}

// Saves, and holds the shutdown open while a push synchronisation is under way. endPushSync later
// turns Busy into Ready. If no request was needed or none could be started, the status is left
// alone and the window closes without waiting.
void OptionSettingWindow::onClose()
{
    touchButton_Save();
    if (m_pushSync.isOnItsWay()) {
        setShutdownStatus(kShutdownBusy);
    }
}

void OptionSettingWindow::touchButton_Save()
{
    logHandler("touchButton_Save");
    OptionSetting& option = *m_pOptionSetting;
    // Volumes, mutes and the texture level are collected here because the sliders hold their
    // edits; the other options were recorded by the switch methods as they were tapped.
    option.setBGMSetting({m_pBgmSlider->isMute(), m_pBgmSlider->getValue()});
    option.setSESetting({m_pSeSlider->isMute(), m_pSeSlider->getValue()});
    const float textureLevel = calVolToTextureLevel(m_pTextureSlider->getValue());
    option.setTextureSetting(textureLevel);
    option.save();
    // The new texture scale and the battle graphics level take effect only now, unlike the
    // volumes, which follow a mute tap at once.
    TextureSetting::setScale(textureLevel);
    FeaturePorts::get<BattleWidgetsPort>().setBattleGraphicsLevel(
        option.getGraphicsSetting().battleEffectQuality);
    // Only a net change is sent. If the server knows "enabled" and the player taps disable and
    // then enable again, the values are equal and no request goes out. A request already running
    // is not doubled either.
    if (option.getPushNotificationEnabled() == m_syncedPushEnabled || m_pushSync.isOnItsWay()) {
        return;
    }
    setOperationEnable(false);
    // Recorded before the call that starts the request, so that an answer finds it pending. The
    // callback treats the request as failed.
    m_pushSync.sent([this] { finishPushSync(false); });
    if (!platform().syncPushOptionWithServer()) {
        // No synchronisation runs: the stored value waits for the next one.
        m_pushSync.cancel();
        // Goes straight to the end step, skipping the rollback and the error notice of
        // finishPushSync.
        endPushSync();
    }
}

// Locks or frees the controls for touch while a request runs. The back button and the four effect
// buttons are not in the list, so their touch state is left as it is. The casts give the braced
// list a single element type, which the loop needs.
void OptionSettingWindow::setOperationEnable(bool enabled)
{
    for (gui::Component* pControl :
         {static_cast<gui::Component*>(m_pBtnBgm.get()), static_cast<gui::Component*>(m_pBtnBgmMute.get()),
          static_cast<gui::Component*>(m_pBtnSe.get()), static_cast<gui::Component*>(m_pBtnSeMute.get()),
          static_cast<gui::Component*>(m_pBtnChNumMin.get()),
          static_cast<gui::Component*>(m_pBtnChNumMid.get()),
          static_cast<gui::Component*>(m_pBtnChNumMid2.get()),
          static_cast<gui::Component*>(m_pBtnChNumMax.get()),
          static_cast<gui::Component*>(m_pBtnPushNotificationEnable.get()),
          static_cast<gui::Component*>(m_pBtnPushNotificationDisable.get()),
          static_cast<gui::Component*>(m_pBtnTextureLevel.get()),
          static_cast<gui::Component*>(m_pBgmSlider.get()), static_cast<gui::Component*>(m_pSeSlider.get()),
          static_cast<gui::Component*>(m_pTextureSlider.get())}) {
        pControl->setTouchEnabled(enabled);
    }
}

void OptionSettingWindow::onSyncedPushNotificationOption(bool success)
{
    // The listener may be told of an answer when this window waits for none; only one that matches
    // a pending request is passed on.
    if (m_pushSync.answered()) {
        finishPushSync(success);
    }
}

// Settles a request. On success the current option becomes the known server value. On failure the
// choice is rolled back: if the server knows "enabled" and the player chose to disable, the button
// pair and the option return to enabled.
void OptionSettingWindow::finishPushSync(bool success)
{
    if (success) {
        m_syncedPushEnabled = m_pOptionSetting->getPushNotificationEnabled();
    } else {
        switchPushNotificationEnabled(m_syncedPushEnabled);
        // Saved again because touchButton_Save had already stored the refused value; otherwise the
        // next load would bring it back.
        m_pOptionSetting->save();
        other::popUpNotice(other::localizedText("other_text", "otherText.setting_sync_error"),
                           NotifyWindow::kButtonType_None, nullptr);
    }
    endPushSync();
}

// Last step of a request, with two outcomes. If onClose set Busy, the shutdown may now go on;
// otherwise the window stays in use and its controls accept touch again. When the request could
// not be started, this runs before onClose checks for one, so it takes the second path.
void OptionSettingWindow::endPushSync()
{
    if (shutdown() == kShutdownBusy) {
        setShutdownStatus(kShutdownReady);
    } else {
        setOperationEnable(true);
    }
}

} // namespace jqv
