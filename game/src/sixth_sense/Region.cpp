/*
 * Converts between equip regions and server banks by searching one table in either direction, so
 * both conversions stay in step.
 */
#include "sixth_sense/Region.h"

#include "base/logging/Log.h"

#include <array>
#include <utility>

namespace jqv::sixth_sense::region {
namespace {

// The size comes from kEquippedRegionCount: too many rows do not compile, but a missing row
// compiles and leaves a zeroed pair at the end, so raise the count and add the row together.
constexpr std::array<std::pair<EquippedRegion, int>, kEquippedRegionCount> kRegions{{
    {EquippedRegion::Default, GmClProto::sixth_sense_bank::DEFAULT},
    {EquippedRegion::PvP, GmClProto::sixth_sense_bank::PVP},
}};

} // namespace

GmClProto::sixth_sense_bank regionToBank(EquippedRegion region)
{
    for (const auto& [entryRegion, bank] : kRegions) {
        if (entryRegion == region) {
            return GmClProto::sixth_sense_bank(bank);
        }
    }
    log::push(log::SixthSense, log::Error, "sixth_sense::region::regionToBank() Unknown EquippedRegion");
    return GmClProto::sixth_sense_bank(GmClProto::sixth_sense_bank::DEFAULT);
}

EquippedRegion bankToRegion(const GmClProto::sixth_sense_bank& bank)
{
    for (const auto& [region, entryBank] : kRegions) {
        if (entryBank == bank.value) {
            return region;
        }
    }
    log::push(log::SixthSense, log::Error, "sixth_sense::region::bankToRegion() Unknown Bank");
    return EquippedRegion::Default;
}

} // namespace jqv::sixth_sense::region
