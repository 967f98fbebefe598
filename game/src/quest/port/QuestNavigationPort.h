#pragma once

#include "network/port/FeaturePorts.h"
#include "quest/port/QuestMarkerHolder.h"

#include <memory>

namespace jqv {

// Makes the navigation a new quest owns; the field installs its own. The quest holds it by a shared
// pointer, so the field keeps at most a weak one and never reads a navigation freed by a relogin.
class QuestNavigationPort {
public:
    static constexpr const char* kName = "QuestNavigationPort";

    virtual ~QuestNavigationPort() = default;

    virtual std::shared_ptr<QuestMarkerHolder> create()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::make_shared<QuestMarkerHolder>();
    }
};

} // namespace jqv
