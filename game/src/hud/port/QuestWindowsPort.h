#pragma once

#include "network/port/FeaturePorts.h"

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
};

} // namespace jqv
