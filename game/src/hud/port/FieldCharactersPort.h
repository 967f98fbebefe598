#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// What the option page applies to the field's characters, which are built above the HUD. Without
// them the stored count takes effect when the field is next built.
class FieldCharactersPort {
public:
    static constexpr const char* kName = "FieldCharactersPort";

    virtual ~FieldCharactersPort() = default;

    // The number of other players drawn on the field.
    virtual void setDisplayLimitOfCharacters(int count) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
