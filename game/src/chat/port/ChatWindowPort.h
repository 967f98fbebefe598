#pragma once

#include "base/port/FeaturePorts.h"

#include <cstdint>

namespace jqv {

// What the stamp list asks of the field chat window. Without the window a picked stamp goes nowhere.
class ChatWindowPort {
public:
    static constexpr const char* kName = "ChatWindowPort";

    virtual ~ChatWindowPort() = default;

    // Sends the stamp on the window's current page.
    virtual void sendStamp(std::uint32_t stampId) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
