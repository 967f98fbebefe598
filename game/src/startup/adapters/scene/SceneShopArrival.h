#pragma once

#include "scene/port/FieldArrivalPort.h"

namespace jqv {

// The shop's part of arriving in the field: the monthly card redeem task.
class SceneShopArrival : public FieldArrivalPort {
public:
    void queueArrivalTasks() override;
};

} // namespace jqv
