#pragma once

#include "engine/math/Size.h"

#include <string>

namespace jqv::font_utility {

// Main thread. The text's size in the platform's font within the dimensions (0 for a side without
// limit), grown by the absolute extra sizes; (0, 0) when the Java side is missing.
engine::Size MeasureText(const std::string& text, const std::string& fontName, int fontSize,
                         const engine::Size& dimensions, float extraWidth, float extraHeight);

} // namespace jqv::font_utility
