/*
 * Wraps a new node with engine::finishCreate; the constant true reports an initialisation that
 * cannot fail.
 */
#include "battle/BoutWeatherLayer.h"

namespace jqv {

BoutWeatherLayer* BoutWeatherLayer::create()
{
    return engine::finishCreate(new BoutWeatherLayer(), true);
}

} // namespace jqv
