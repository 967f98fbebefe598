#pragma once

#include <cstddef>
#include <cstdint>

namespace jqv::billing {

// Caps on lists from outside (web API answers, the store, the publisher SDK, stored records); what
// lies beyond a cap is ignored with one warning.
constexpr std::size_t kMaxProducts = 100;
constexpr std::size_t kMaxRebateCards = 50;
constexpr std::size_t kMaxRebateIds = 100;
constexpr std::size_t kMaxRedeemItems = 50;
constexpr std::size_t kMaxRedeemRecords = 100;
constexpr std::size_t kMaxPendingPurchases = 100;
// Consumed purchases whose hand-over to the game server waits for a connection.
constexpr std::size_t kMaxPendingHooks = 16;

// How long an answer that keeps a screen or the presentation queue waiting is waited for.
constexpr std::int64_t kAnswerWaitLimitNanoseconds = 15'000'000'000;
// How long one purchase's receipt hand-over may stay in flight.
constexpr std::int64_t kHandOverLimitNanoseconds = 60'000'000'000;

} // namespace jqv::billing
