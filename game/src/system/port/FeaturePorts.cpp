<<<<<<<< HEAD:game/src/system/port/FeaturePorts.cpp
#include "system/port/FeaturePorts.h"
========
#include "system/port/FeaturePorts.h"
>>>>>>>> h/gui5b:game/src/common/port/FeaturePorts.cpp

#include "system/logging/Log.h"

namespace jqv {

void FeaturePorts::logNotWired(const char* port, const char* operation)
{
    log::push(log::Network, log::Debug, "%s::%s not wired", port, operation);
}

} // namespace jqv
