#pragma once

#include "engine/math/Color3B.h"

namespace jqv::character::name_color::setting {

extern const char* const kSettingPath;

// Asks for the file; until it has arrived every name is white.
bool load();
void unload();
engine::Color3B getNameColor(unsigned int index);

} // namespace jqv::character::name_color::setting
