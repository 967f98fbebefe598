/*
 * Hands out request ids from three independent counters; each call returns the current value and
 * then advances it, giving 1, 2, 3 until reset starts over.
 */
#include "sixth_sense/RequestCounter.h"

namespace jqv::sixth_sense::request_counter {
namespace {

std::uint32_t s_statusQuery = 1;
std::uint32_t s_sourceBatch = 1;
std::uint32_t s_changeEquipped = 1;

} // namespace

std::uint32_t nextStatusQueryId()
{
    return s_statusQuery++;
}

std::uint32_t nextSourceBatchId()
{
    return s_sourceBatch++;
}

std::uint32_t nextChangeEquippedId()
{
    return s_changeEquipped++;
}

void reset()
{
    s_statusQuery = 1;
    s_sourceBatch = 1;
    s_changeEquipped = 1;
}

} // namespace jqv::sixth_sense::request_counter
