#pragma once

#include "battle/BoutObject.h"

namespace jqv {

// Holds the field's weather node inside the bout; always ready, without states.
class BoutWeatherLayer : public BoutObject<BoutWeatherLayer> {
public:
    static BoutWeatherLayer* create();

    bool isActive() const override { return true; }

protected:
    BoutWeatherLayer() = default;
    ~BoutWeatherLayer() override = default;
};

} // namespace jqv
