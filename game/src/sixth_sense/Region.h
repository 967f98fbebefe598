#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "protocol/item_fusion_garage/sixth_sense_bank.h"

// The equip regions and the server banks they are kept in.
namespace jqv::sixth_sense::region {

// An unknown region logs and gives the DEFAULT bank.
GmClProto::sixth_sense_bank regionToBank(EquippedRegion region);
// An unknown bank logs and gives region 0.
EquippedRegion bankToRegion(const GmClProto::sixth_sense_bank& bank);

} // namespace jqv::sixth_sense::region
