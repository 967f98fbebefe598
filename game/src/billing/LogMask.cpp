/*
 * Builds the masked forms of log values: a byte count here, an id's tail through SdkLog.
 */
#include "billing/LogMask.h"

#include "platform/android/publisher_sdk/SdkLog.h"

namespace jqv::billing {

std::string LogMask::length(const std::string& secret)
{
    return "<" + std::to_string(secret.size()) + " bytes>";
}

std::string LogMask::tail(const std::string& id)
{
    return QZ::SdkLog::id(id);
}

} // namespace jqv::billing
