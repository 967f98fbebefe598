#pragma once

#include <cstddef>
#include <cstdint>

namespace jqv::garage {

// A snapshot exchange or a move request that hears nothing for this long is failed.
constexpr double kAnswerTimeoutSeconds = 15.0;
// The protocol maxima of item_uids and item_id_and_counts.
constexpr std::size_t kMaxMoveEntries = 100;
// A create answer announcing more blocks than this fails the sync.
constexpr std::uint32_t kMaxSnapshotBlocks = 1024;
// 1024 blocks of 20 kinds: a copy never holds more.
constexpr std::size_t kMaxGarageKinds = 20480;
// The most item uids one accomplished kind keeps.
constexpr std::size_t kMaxUidsPerAccomplishedKind = 10000;

} // namespace jqv::garage
