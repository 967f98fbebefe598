#pragma once

#include <cstdint>
#include <string>

namespace prefix_matchtbl {

namespace data {
class Data;
} // namespace data

// One matching pair of the prefix match table.
class TableData {
public:
    explicit TableData(const data::Data& source);

    const std::string& getSlotOneSuffix() const { return m_slotOneSuffix; }
    const std::string& getSlotTwoSuffix() const { return m_slotTwoSuffix; }
    std::uint32_t getMatchRarity() const { return m_matchRarity; }
    const std::string& getMatchSuffix() const { return m_matchSuffix; }

    // True when the pair is (first, second) in either order, byte for byte.
    bool matches(const std::string& first, const std::string& second) const;

private:
    std::string m_slotOneSuffix;
    std::string m_slotTwoSuffix;
    std::uint32_t m_matchRarity;
    std::string m_matchSuffix;
};

} // namespace prefix_matchtbl
