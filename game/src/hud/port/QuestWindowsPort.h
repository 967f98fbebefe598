#pragma once

#include "network/port/FeaturePorts.h"

#include "engine/math/Rect.h"

namespace jqv {

namespace gui {
class Component;
}

// The quest screens the HUD shows, which are built above it.
class QuestWindowsPort {
public:
    static constexpr const char* kName = "QuestWindowsPort";

    virtual ~QuestWindowsPort() = default;

    // The quest intermission HUD (autoreleased); null without the quest screens, so none is shown.
    virtual gui::Component* createQuestIntermissionHUD()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }
    // Loads the animations of the result windows ahead of the result.
    virtual void preloadQuestResultFlash() { FeaturePorts::logNotWired(kName, __func__); }
    // Each queues its result window; false, showing nothing, without the quest screens.
    virtual bool createQuestResultSuccess(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool createQuestResultStamp()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    virtual bool createQuestResultTrophyOpen(const engine::Rect& rect)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
};

} // namespace jqv
