#pragma once

#include "scene/port/LoadingTipsPort.h"

namespace jqv {

// The loading scene's tips, drawn from the entrance's tips pool and shown in its tips window.
class SceneEntranceTips final : public LoadingTipsPort {
public:
    std::string popMessage(int tipsType, int timing) override;
    engine::Node* createTipsWindow(const std::string& tip) override;
};

} // namespace jqv
