#pragma once

#include "base/port/FeaturePorts.h"

namespace jqv {

// The field chat window as the field and battle scenes tell it where they are. Without the window
// there is nothing to make room for or to switch to the team chat.
class SceneChatWindowPort {
public:
    static constexpr const char* kName = "SceneChatWindowPort";

    virtual ~SceneChatWindowPort() = default;

    // The room the scene keeps free above the window.
    virtual void setUpperSpace(float space) { FeaturePorts::logNotWired(kName, __func__); }
    // Shows the team chat on the area tab during a versus match and the area chat otherwise.
    virtual void updateAreaChat() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
