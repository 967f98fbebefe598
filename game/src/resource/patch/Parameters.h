#pragma once

#include <cstdint>
#include <optional>

namespace jqv::patcher {

// Transfer settings of one download; an unset value takes its default.
struct Parameters {
    static constexpr std::int32_t kDefaultConnectTimeout = 30;
    static constexpr std::int32_t kDefaultTimeout = 0;
    static constexpr std::int32_t kDefaultLowSpeedLimit = 1000;
    static constexpr std::int32_t kDefaultLowSpeedTime = 60;

    // Seconds allowed to connect.
    std::optional<std::int32_t> connectTimeout;
    // Seconds allowed for the whole transfer; 0 is no limit.
    std::optional<std::int32_t> timeout;
    // Bytes per second below which a transfer counts as stalled.
    std::optional<std::int32_t> lowSpeedLimit;
    // Seconds a transfer may stay below the low-speed limit before it is abandoned.
    std::optional<std::int32_t> lowSpeedTime;

    std::int32_t connectTimeoutOrDefault() const { return connectTimeout.value_or(kDefaultConnectTimeout); }
    std::int32_t timeoutOrDefault() const { return timeout.value_or(kDefaultTimeout); }
    std::int32_t lowSpeedLimitOrDefault() const { return lowSpeedLimit.value_or(kDefaultLowSpeedLimit); }
    std::int32_t lowSpeedTimeOrDefault() const { return lowSpeedTime.value_or(kDefaultLowSpeedTime); }
};

} // namespace jqv::patcher
