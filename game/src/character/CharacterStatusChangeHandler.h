#pragma once

#include "protocol/common.h"

namespace jqv {

// Told the own character's total status after each calculation.
class CharacterStatusChangeHandler {
public:
    virtual ~CharacterStatusChangeHandler() = default;
    virtual void onStatusChanged(const GmClProto::t_GmBasicStatus& status) = 0;
};

} // namespace jqv
