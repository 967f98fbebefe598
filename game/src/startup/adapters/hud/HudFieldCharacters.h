#pragma once

#include "hud/port/FieldCharactersPort.h"

namespace jqv {

// The option page's character count, applied to the character manager's display limit.
class HudFieldCharacters final : public FieldCharactersPort {
public:
    void setDisplayLimitOfCharacters(int count) override;
};

} // namespace jqv
