#pragma once

#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <string>

namespace jqv::community {

// The unsigned decimal conversion the community answers use for ids written as text: the leading
// digits, 0 for an empty or non-numeric text, the largest value for one beyond 64 bits.
std::uint64_t toU64(const std::string& text);

// The id as unsigned decimal text.
std::string toDecimal(std::uint64_t id);

// A protocol id as one 64-bit value (upper half first) and back.
std::uint64_t toU64(const GmClProto::t_CUID& cuid);
GmClProto::t_CUID toCUID(std::uint64_t id);

// Logs one Warning when a count from an answer is above its cap, and gives the count to read.
std::size_t capped(std::size_t count, std::size_t cap, const char* what);

} // namespace jqv::community
