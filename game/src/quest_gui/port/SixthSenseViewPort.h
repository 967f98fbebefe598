#pragma once

#include "gui/Component.h"
#include "network/port/FeaturePorts.h"

#include <functional>
#include <string>

namespace jqv {

// How a sixth-sense reward icon of a quest result behaves.
struct SixthSenseResultInfo {
    std::function<void()> endCallback;
    std::function<void()> nextNoticeCallback;
    bool openEffect = false;
    bool gift = false;
};

// What the quest screens need of the sixth sense, which builds on the quest screens.
class SixthSenseViewPort {
public:
    static constexpr const char* kName = "SixthSenseViewPort";

    virtual ~SixthSenseViewPort() = default;

    // A sixth-sense reward icon, autoreleased; the default is an empty component.
    virtual gui::Component* createRewardIcon(int iconID, const SixthSenseResultInfo& info)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return gui::Component::create();
    }
    virtual void updateRewardIcon(gui::Component& icon, int iconID, const SixthSenseResultInfo& info)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // A plain sixth-sense reward icon of 90 x 90, autoreleased, for the gift screens; the default is an
    // empty component of that size.
    virtual gui::Component* createPlainRewardIcon(int iconID)
    {
        FeaturePorts::logNotWired(kName, __func__);
        gui::Component* pIcon = gui::Component::create();
        pIcon->setContentSize(engine::Size(90.0f, 90.0f));
        return pIcon;
    }
    // The icon calls the info's next-notice and end callbacks when its animation is done; the default
    // calls them at once, so a trophy walk goes on.
    virtual void startFlashGetEffect(gui::Component& icon, const SixthSenseResultInfo& info)
    {
        FeaturePorts::logNotWired(kName, __func__);
        if (info.nextNoticeCallback) {
            info.nextNoticeCallback();
        }
        if (info.endCallback) {
            info.endCallback();
        }
    }
    // The default opens nothing.
    virtual void openRewardDetail(int iconID, const std::string& name)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // Queues the close of the reward detail window.
    virtual void closeRewardDetail() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
