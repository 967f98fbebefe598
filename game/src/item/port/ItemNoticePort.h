#pragma once

#include "system/port/FeaturePorts.h"

#include <string>

namespace jqv {

// The HUD's pop-up notices, which sit beside the item model.
class ItemNoticePort {
public:
    static constexpr const char* kName = "ItemNoticePort";

    virtual ~ItemNoticePort() = default;

    // A pop-up notice with default parameters and no callback.
    virtual void popUpMessage(const std::string& text) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
