/*
 * Turns a number of results into the names of the capsules that show a picture: init fills one
 * static list from an index table, the queries search it, and term empties it.
 */
#include "gacha/gui/ImagePlacementLinkageTable.h"

#include <algorithm>
#include <array>

namespace jqv {
namespace {

const std::array<std::string, ImagePlacementLinkageTable::kLinkageCount> kLinkageNames{
    "vkrr.ui.window.gacha.capsule.result_00", "vkrr.ui.window.gacha.capsule.result_01",
    "vkrr.ui.window.gacha.capsule.result_02", "vkrr.ui.window.gacha.capsule.result_03",
    "vkrr.ui.window.gacha.capsule.result_04", "vkrr.ui.window.gacha.capsule.result_05",
    "vkrr.ui.window.gacha.capsule.result_06", "vkrr.ui.window.gacha.capsule.result_07",
    "vkrr.ui.window.gacha.capsule.result_08", "vkrr.ui.window.gacha.capsule.result_09",
};

} // namespace

// Unused cells are zero-filled, which looks the same as capsule index 0, so a row may be read only
// as far as its leading count.
const unsigned kPlacementLinkageIndices[10][11] = {
    {1, 9},
    {2, 0, 4},
    {3, 0, 4, 9},
    {4, 0, 2, 4, 6},
    {5, 0, 2, 4, 6, 9},
    {6, 0, 2, 4, 6, 8, 9},
    {7, 0, 2, 3, 4, 6, 8, 9},
    {8, 0, 2, 3, 4, 6, 7, 8, 9},
    {9, 0, 1, 2, 3, 4, 5, 6, 7, 8},
    {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
};

std::vector<std::string> ImagePlacementLinkageTable::s_vectorPlacedLinkage;

void ImagePlacementLinkageTable::init(unsigned resultCount)
{
    term();
    // Row n-1 serves count n: for 3 results row 2 holds {3, 0, 4, 9}, which places result_00,
    // result_04 and result_09. A count of 0 becomes 1 and places result_09 alone.
    const unsigned row = std::clamp(resultCount, 1U, kLinkageCount) - 1;
    const unsigned* pRow = kPlacementLinkageIndices[row];
    s_vectorPlacedLinkage.reserve(pRow[0]);
    for (unsigned at = 1; at <= pRow[0]; ++at) {
        if (pRow[at] < kLinkageCount) {
            s_vectorPlacedLinkage.push_back(kLinkageNames[pRow[at]]);
        }
    }
}

void ImagePlacementLinkageTable::term()
{
    s_vectorPlacedLinkage.clear();
}

bool ImagePlacementLinkageTable::isPlacementTargetLinkage(const std::string& name)
{
    return std::find(kLinkageNames.begin(), kLinkageNames.end(), name) != kLinkageNames.end();
}

bool ImagePlacementLinkageTable::isPlacedLinkage(const std::string& name)
{
    return std::find(s_vectorPlacedLinkage.begin(), s_vectorPlacedLinkage.end(), name) !=
           s_vectorPlacedLinkage.end();
}

const std::string& ImagePlacementLinkageTable::getLinkageName(unsigned index)
{
    // An index past the end gives the last name, so 12 yields result_09.
    return kLinkageNames[std::min(index, kLinkageCount - 1)];
}

} // namespace jqv
