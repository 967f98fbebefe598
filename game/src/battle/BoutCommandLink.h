#pragma once

#include "battle/port/BoutCommandPort.h"

namespace jqv {

// A tapped enemy becomes the target of the bout's command menu.
class BoutCommandLink final : public BoutCommandPort {
public:
    void setTapCharacter(IBoutSystem& bout, std::uint64_t characterUid) override;
};

} // namespace jqv
