#pragma once

#include <string>
#include <vector>

namespace jqv {

// One row per result count 1 to 10: the count, then that many capsule indexes.
extern const unsigned kPlacementLinkageIndices[10][11];

// Which of the production flash's ten capsule symbols show a picture for a number of results. The
// placed names are process-wide: one production window is open at a time.
class ImagePlacementLinkageTable {
public:
    static constexpr unsigned kLinkageCount = 10;

    virtual ~ImagePlacementLinkageTable() = default;

    // Places the capsules of the count's row: counts 0 and 1 take the first row, counts above ten the
    // tenth.
    static void init(unsigned resultCount);
    static void term();
    // The name is one of the ten capsule linkage names.
    static bool isPlacementTargetLinkage(const std::string& name);
    static bool isPlacedLinkage(const std::string& name);
    static const std::string& getLinkageName(unsigned index);
    static const std::vector<std::string>& getPlacedLinkages() { return s_vectorPlacedLinkage; }

private:
    static std::vector<std::string> s_vectorPlacedLinkage;
};

} // namespace jqv
