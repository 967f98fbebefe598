#pragma once

#include "flash/table/MatchedData.h"
#include "flash/table/TableData.h"

#include <memory>
#include <string>
#include <vector>

namespace prefix_matchtbl {

// The pairs of option-core suffixes that give an item a combined prefix name, from
// "system/prefixmatchtable.bin". A core name is a prefix part and a suffix part joined by the
// delimiter. Loaded at start-up and, after a patch run, by a call posted to the main thread; loaded
// and read on the main thread only, so a reload never meets a lookup. A missing or rejected file
// leaves no table, and every query answers as without one.
class MatchTbl {
public:
    static constexpr int kUnreadable = -100;
    static constexpr int kRejected = -110;
    static constexpr int kNoMatch = -100;
    static constexpr int kNoTable = -10;

    // Replaces the table with one read from baseDir + "system/prefixmatchtable.bin": 0 on success,
    // kUnreadable when the file cannot be read, kRejected when its contents are refused.
    static int initialize(const std::string& baseDir);
    static void terminate();
    static bool isInitialized();

    // The row's rarity; kNoMatch when no row matches, kNoTable without a table.
    static int getMatchedRarity(const std::string& name1, const std::string& name2);
    // 0, with the rarity and the combined name in `out`, when a row matches; kNoMatch, leaving `out`
    // as it was, when none does or there is no table.
    static int matchData(MatchedData& out, const std::string& name1, const std::string& name2);

    // The part before the first delimiter; empty when the delimiter does not occur.
    std::string getPrefix(const std::string& name) const;
    // The part after the first delimiter; empty when the delimiter does not occur.
    std::string getSuffix(const std::string& name) const;
    // The first row whose pair is the two names' suffixes in either order; null when none is, or when
    // either suffix is empty.
    const TableData* findData(const std::string& name1, const std::string& name2) const;
    // The combined name of the two core names under the row: first prefix, first conjunction, second
    // prefix, second conjunction, the row's suffix; empty before the table is filled.
    std::string combineName(const TableData& row, const std::string& name1, const std::string& name2) const;

    // True when the bytes parsed whole and hold at least two conjunctions, which fills the table;
    // false, leaving it empty, otherwise.
    bool parse(const unsigned char* data, unsigned long size);

    const std::string& getDelimiter() const { return m_delimiter; }
    const std::vector<std::string>& getConjunctions() const { return m_conjunctions; }
    const std::vector<TableData>& getRows() const { return m_rows; }

private:
    static std::unique_ptr<MatchTbl> s_pInstance;

    std::string m_delimiter;
    std::vector<std::string> m_conjunctions;
    std::vector<TableData> m_rows;
};

} // namespace prefix_matchtbl
