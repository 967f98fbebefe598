#pragma once

#include "corelib/json/Value.h"

namespace OverlaySystem {

// The OverlaySystem procedures travel in the System contract's JSON form; these read its arguments.
class OverlaySystemProcedureJSON {
public:
    static int readState(const tavol::JSON::Value& args);
    static tavol::string readName(const tavol::JSON::Value& args);
};

} // namespace OverlaySystem
