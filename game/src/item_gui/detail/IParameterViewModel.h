#pragma once

#include "item_gui/detail/StatusParameter.h"

namespace jqv {

// Binds one status value to its labels.
class IParameterViewModel {
public:
    virtual ~IParameterViewModel() = default;

    virtual void refresh(const StatusParameter& parameter) = 0;
};

} // namespace jqv
