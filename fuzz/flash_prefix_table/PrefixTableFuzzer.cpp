// Reads arbitrary bytes as the prefix match table. A table is accepted only with at least two
// conjunctions; then every row is found by core names built from its own suffixes, in either
// order, and the combined name is made of the names' prefixes, the conjunctions and a row's suffix.
#include "flash/table/MatchTbl.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using prefix_matchtbl::MatchTbl;
using prefix_matchtbl::TableData;

// Rows beyond this many add time, not paths.
constexpr std::size_t kRowsChecked = 32;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkRow(const MatchTbl& table, const TableData& row)
{
    const std::string& delimiter = table.getDelimiter();
    const std::string first = "one" + delimiter + row.getSlotOneSuffix();
    const std::string second = "two" + delimiter + row.getSlotTwoSuffix();
    const TableData* pFound = table.findData(first, second);
    const TableData* pSwapped = table.findData(second, first);
    if (table.getSuffix(first) != row.getSlotOneSuffix() ||
        table.getSuffix(second) != row.getSlotTwoSuffix() || row.getSlotOneSuffix().empty() ||
        row.getSlotTwoSuffix().empty()) {
        // A suffix holding the delimiter, or an empty one, is never matched as written.
        return;
    }
    require(pFound != nullptr && pFound <= &row && pSwapped == pFound);
    const std::string combined = table.combineName(*pFound, first, second);
    const std::string expected = table.getPrefix(first) + table.getConjunctions()[0] +
                                 table.getPrefix(second) + table.getConjunctions()[1] +
                                 pFound->getMatchSuffix();
    require(combined == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MatchTbl table;
    const bool accepted = table.parse(data, size);
    if (!accepted) {
        require(table.getRows().empty() && table.getConjunctions().empty() && table.getDelimiter().empty());
        return 0;
    }
    require(table.getConjunctions().size() >= 2);
    const std::size_t rows = std::min(table.getRows().size(), kRowsChecked);
    for (std::size_t i = 0; i < rows; ++i) {
        checkRow(table, table.getRows()[i]);
    }
    // Names taken from the input itself.
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 128));
    const std::string first = text.substr(0, text.size() / 2);
    const std::string second = text.substr(text.size() / 2);
    const TableData* pRow = table.findData(first, second);
    require(pRow == nullptr || pRow->matches(table.getSuffix(first), table.getSuffix(second)));
    require(table.getPrefix(first).size() + table.getSuffix(first).size() <= first.size());
    return 0;
}
