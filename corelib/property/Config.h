#pragma once

#include "corelib/property/PropertyList.h"

namespace tavol {

// The class of configuration resources, such as "DefaultConfig".
class Config : public PropertyList {
public:
    Config() = default;
    Config(const Config& other) = default;
};

} // namespace tavol
