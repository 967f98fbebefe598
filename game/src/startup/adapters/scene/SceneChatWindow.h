#pragma once

#include "scene/port/SceneChatWindowPort.h"

namespace jqv {

// The field chat window behind the scenes' port.
class SceneChatWindow final : public SceneChatWindowPort {
public:
    void setUpperSpace(float space) override;
    void updateAreaChat() override;
};

} // namespace jqv
