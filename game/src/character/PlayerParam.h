#pragma once

#include "character/ObjectParam.h"

namespace jqv {

// The own player's parameters.
class PlayerParam : public ObjectParam {
public:
    using ObjectParam::ObjectParam;

    void applyObjectParam(const GmClProto::t_ObjectParamOne& record) { applyParam(record); }
};

} // namespace jqv
