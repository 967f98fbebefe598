#include "platform/android/session/PlatformServicePort.h"

#include "base/platform/Application.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

namespace jqv {

std::string PlatformServicePort::getServiceVersion() const
{
    return application::GetServiceVersion();
}

std::string PlatformServicePort::getAccessToken() const
{
    return queldaWrapper::GetAccessToken();
}

std::string PlatformServicePort::getOpenID() const
{
    return queldaWrapper::GetOpenID();
}

int PlatformServicePort::getPaymentChannel() const
{
    return queldaWrapper::GetPaymentChannel();
}

} // namespace jqv
