#pragma once

#include <cstdint>

// The process-wide request numbers of the sixth-sense procedures, one counter each, from 1.
namespace jqv::sixth_sense::request_counter {

std::uint32_t nextStatusQueryId();
std::uint32_t nextSourceBatchId();
std::uint32_t nextChangeEquippedId();
// Puts every counter back at 1, as in a fresh process.
void reset();

} // namespace jqv::sixth_sense::request_counter
