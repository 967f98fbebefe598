/*
 * Hands out the one tutorial layer, built on first call.
 */
#include "hud/LayoutLayerUITutorial.h"

namespace jqv {

LayoutLayerUITutorial& LayoutLayerUITutorial::getInstance()
{
    static LayoutLayerUITutorial s_instance;
    return s_instance;
}

} // namespace jqv
