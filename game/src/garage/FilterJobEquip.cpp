/*
 * Tests one job's bit in the item's job mask.
 */
#include "garage/FilterJobEquip.h"

#include "garage/GarageListValues.h"

namespace jqv::garage {

bool FilterJobEquip::keeps(const GarageListValues& values) const
{
    constexpr unsigned kJobBits = 32;
    const unsigned job = static_cast<unsigned>(m_jobId) & 0xFFU;
    // Job id 259 is 0x103, its low byte is 3, so bit 3 (mask 8) is tested. The range check comes
    // first because shifting a 32-bit value by 32 or more is undefined.
    return job < kJobBits && (values.jobMask & (1U << job)) != 0;
}

} // namespace jqv::garage
