#pragma once

#include "resource/dds/FormatEnums.h"

#include <string>

namespace jqv::dds {

// The five values of an image format before they are known to go together.
struct UncheckedImageFormat {
    PixelDataType type = DT_NORM_UNSIGNED_INTEGER;
    PixelFormat format = FMT_COLOR_RGBA;
    PixelOrder order = ORDER_RGBA;
    BitDepth bitDepth = BD_PER_COMP_8;
    int alignment = 1;

    // The message of the first rule the values break; empty when they form a valid format.
    std::string ValidateFormatText() const;
    bool ValidateFormat() const { return ValidateFormatText().empty(); }

private:
    const char* compressedRuleFailure() const;
    const char* uncompressedRuleFailure() const;
    const char* depthRuleFailure() const;
    const char* colourRuleFailure() const;
    const char* packedRuleFailure() const;
};

} // namespace jqv::dds
