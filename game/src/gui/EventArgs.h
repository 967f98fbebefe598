#pragma once

#include "gui/GUIEvent.h"

#include "engine/base/Ref.h"

#include <cstdint>

namespace jqv::gui {

// What a handler is told when it is called: the bit it was called for and its subscription's data.
class EventArgs : public engine::Ref {
public:
    // Autoreleased.
    static EventArgs* create(std::int32_t eventType = kEvent_ValueChanged, engine::Ref* pData = nullptr);

    // Named as layout scripts see them.
    std::int32_t eventType;
    // Not retained: the subscription holds it.
    engine::Ref* pData;

protected:
    EventArgs(std::int32_t eventType, engine::Ref* pData) : eventType(eventType), pData(pData) {}
    ~EventArgs() override = default;
};

} // namespace jqv::gui
