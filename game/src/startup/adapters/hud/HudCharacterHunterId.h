#pragma once

#include "hud/port/HunterIdPort.h"

namespace jqv {

// The own character's hunter ID for the event notices' URLs.
class HudCharacterHunterId final : public HunterIdPort {
public:
    int getPlayerCode() const override;
    int getCheckDigitOfVantorCouponSerial() const override;
};

} // namespace jqv
