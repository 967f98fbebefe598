#pragma once

#include "gui/WindowAttribute.h"

#include <cstdint>
#include <initializer_list>

#include "engine/math/Rect.h"

namespace jqv::gui {
class Component;
}

namespace jqv::shop {

// The layout built from the script through the window factory (made on first use); null when it
// cannot be built.
gui::Component* loadLayout(const char* path);

std::uint32_t attributeBits(std::initializer_list<gui::WindowAttribute> bits);

// The front HUD's target rectangle; the whole menu content size without a front HUD.
engine::Rect targetRect();

} // namespace jqv::shop
