#pragma once

#include <functional>

namespace jqv::location {

// How a location request ended.
enum class ResultCode : int {
    Obtained = 1,
    Failed = 2,
    TimedOut = 3,
    Cancelled = 4,
    ServiceDisabled = 5,
    MockLocation = 7,
};

struct LatLng {
    float latitude = 0.0f;
    float longitude = 0.0f;
};

// The caller's reason for a request, used only to cancel the requests of one reason.
using OperateReason = int;

using LocationCallback = std::function<void(ResultCode code, const LatLng& position)>;

// One report of the platform, as it crosses from a Java thread to the main thread.
struct LocationEventQue {
    ResultCode code = ResultCode::Failed;
    float latitude = 0.0f;
    float longitude = 0.0f;
};

} // namespace jqv::location
