#include "platform/android/session/PlatformServicePort.h"

#include "platform/android/jni/Application.h"

namespace jqv {

std::string PlatformServicePort::getServiceVersion() const
{
    return application::GetServiceVersion();
}

} // namespace jqv
