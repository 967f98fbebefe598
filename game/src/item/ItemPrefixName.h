#pragma once

#include "item/CoreDetail.h"
#include "item/CoreInfo.h"
#include "item/CoreSkill.h"
#include "item/PotentialPower.h"

#include <string>
#include <vector>

namespace jqv::item {

std::string createPrefixCommonName(const CoreDetail& core);
std::string createPrefixSpecialName(const CoreDetail& core);
std::string createPrefixSpecialName(const CoreSkill& skill);
std::string createPrefixCommonName(const std::vector<CoreDetail>& cores);
std::string createPrefixSpecialName(const std::vector<CoreDetail>& cores, const CoreInfo& coreInfo);
// The item's option name: a single core's name, the prefix table's name for two, or the default.
std::string createPrefixName(const std::vector<CoreDetail>& cores, const std::vector<PotentialPower>& powers);
std::string getUnknownCoreText();
std::string getEmptyCoreText();
std::string getEmptyText();

// Both sort the table in place: the highest release level at or below the level, and the lowest above
// it; 0 when there is none.
unsigned getNearReleaseOptionLevel(unsigned level, std::vector<PotentialPower>& powers);
unsigned getNextReleaseOptionLevel(unsigned level, std::vector<PotentialPower>& powers);

} // namespace jqv::item
