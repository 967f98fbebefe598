#pragma once

#include "base/port/FeaturePorts.h"

#include <string>

namespace engine {
class Node;
}

namespace jqv {

// The loading tips as the loading scene reaches them: the pool a tip is drawn from and the window
// that shows it. Without the tips no tip is drawn and an empty node stands where the tip would be.
class LoadingTipsPort {
public:
    static constexpr const char* kName = "LoadingTipsPort";

    virtual ~LoadingTipsPort() = default;

    // A tip of the kind for the moment of the quest, created with its pool when there is none.
    virtual std::string popMessage(int tipsType, int timing)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
    // Autoreleased; null when the window cannot be built.
    virtual engine::Node* createTipsWindow(const std::string& tip);
};

} // namespace jqv
