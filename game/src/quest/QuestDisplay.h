#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace jqv::quest {

// Difficulties up to 10 show no stars.
bool isDifficultyView(int difficulty);
// The difficulty in thousands, rounded up; 0 when it shows no stars.
int getDifficultyStarNum(int difficulty);
std::string getStampPath(const MultiID& id, bool sp, const std::string& suffix);
std::string getStampPathRemain(const MultiID& id);
std::string getStampPathBoard(const MultiID& id, bool sp);

} // namespace jqv::quest
