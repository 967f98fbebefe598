#pragma once

#include "gui/Component.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIconInfo.h"

namespace jqv::sns {

class AdvertisedApplicationRewardIcon;

// The HUD's pop-in icon of the next invitation reward to earn. Showing and hiding each animate once:
// a second show or hide in a row does nothing.
class AdvertisedApplicationRewardNotifyIcon : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/invitation/share_message_reward_notify_icon.lua";
    static constexpr float kShowScaleDuration = 0.55f;
    static constexpr float kShowFadeDuration = 0.3f;
    static constexpr float kHideScaleDuration = 0.38f;
    static constexpr float kHideFadeDelay = 0.247f;
    static constexpr float kHideFadeDuration = 0.133f;

    // Null, logged, when the layout, its group or the reward icon is missing.
    static AdvertisedApplicationRewardNotifyIcon* create(const AdvertisedApplicationRewardIconInfo& info);

    using gui::Component::init;
    bool init(const AdvertisedApplicationRewardIconInfo& info);
    void updateInfo(const AdvertisedApplicationRewardIconInfo& info);
    void show();
    void hide();

    bool isShown() const { return m_shown; }
    gui::Component* getLayoutRoot() const { return m_pLayoutRoot; }
    AdvertisedApplicationRewardIcon* getRewardIcon() const { return m_pRewardIcon; }

private:
    AdvertisedApplicationRewardNotifyIcon() = default;

    // Children of the layout this icon holds.
    gui::Component* m_pLayoutRoot = nullptr;
    AdvertisedApplicationRewardIcon* m_pRewardIcon = nullptr;
    bool m_shown = false;
};

} // namespace jqv::sns
