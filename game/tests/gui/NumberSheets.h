#pragma once

#include "../resource/ResourceFixtures.h"
#include "game/testing/resource/NumberSheetFiles.h"

#include <vector>

namespace numbersheets {

// "gui/number/digits.bss" with every picture but the unit, "gui/number/units.bss" with the digits and
// the unit only, "gui/number/nine.bss" without the digit 9.
inline resourcetest::StorageContents& addSheets(resourcetest::StorageContents& package)
{
    std::vector<Frame> all = digits();
    all.push_back(kPrefix);
    all.push_back(kSuffix);
    std::vector<Frame> units = digits();
    units.push_back(kUnit);
    return package.file("gui/number/digits.bss", sheetFile(all))
        .file("gui/number/units.bss", sheetFile(units))
        .file("gui/number/nine.bss", sheetFile(digits(9)))
        .file("gui/number/digits.dds", textureFile());
}

} // namespace numbersheets
