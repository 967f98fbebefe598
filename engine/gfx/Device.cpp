/*
 * Anchors the device interface by defining its virtual destructor here.
 */
#include "engine/gfx/Device.h"

namespace engine::gfx {

Device::~Device() = default;

}
