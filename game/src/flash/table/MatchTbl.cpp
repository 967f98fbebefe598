/*
 * Finds the combined prefix name and rarity for a pair of core names. Loading fills one shared
 * instance, and the static queries answer from it, or with an error code while there is none. A
 * query cuts both names at the delimiter, looks for a row by the two suffixes, and builds the new
 * name from the two prefixes, the conjunctions and the row's own suffix.
 */
#include "flash/table/MatchTbl.h"

#include "flash/table/TableFile.h"
#include "flash/table/prefix_matchtbl.pb.h"

namespace prefix_matchtbl {

std::unique_ptr<MatchTbl> MatchTbl::s_pInstance;

namespace {

const std::string kFileName = "system/prefixmatchtable.bin";
constexpr std::size_t kConjunctionsUsed = 2;

} // namespace

int MatchTbl::initialize(const std::string& baseDir)
{
    // The old table goes before the file is read, so a failed load leaves no table rather than the
    // previous one.
    terminate();
    jqv::TableFile file;
    if (!file.read(baseDir + kFileName)) {
        return kUnreadable;
    }
    auto pTable = std::make_unique<MatchTbl>();
    if (!pTable->parse(file.data(), file.size())) {
        return kRejected;
    }
    // Published only after a full parse, so queries never see a half-filled table.
    s_pInstance = std::move(pTable);
    return 0;
}

void MatchTbl::terminate()
{
    s_pInstance.reset();
}

bool MatchTbl::isInitialized()
{
    return s_pInstance != nullptr;
}

int MatchTbl::getMatchedRarity(const std::string& name1, const std::string& name2)
{
    if (!s_pInstance) {
        return kNoTable;
    }
    const TableData* pRow = s_pInstance->findData(name1, name2);
    return pRow != nullptr ? static_cast<int>(pRow->getMatchRarity()) : kNoMatch;
}

int MatchTbl::matchData(MatchedData& out, const std::string& name1, const std::string& name2)
{
    const TableData* pRow = s_pInstance ? s_pInstance->findData(name1, name2) : nullptr;
    if (pRow == nullptr) {
        return kNoMatch;
    }
    out.matchRarity = static_cast<int>(pRow->getMatchRarity());
    out.name = s_pInstance->combineName(*pRow, name1, name2);
    return 0;
}

std::string MatchTbl::getPrefix(const std::string& name) const
{
    const std::size_t found = name.find(m_delimiter);
    return found != std::string::npos ? name.substr(0, found) : std::string();
}

std::string MatchTbl::getSuffix(const std::string& name) const
{
    // Only the first delimiter splits: if it were "-", "a-b-c" would give the prefix "a" and the
    // suffix "b-c".
    const std::size_t found = name.find(m_delimiter);
    return found != std::string::npos ? name.substr(found + m_delimiter.size()) : std::string();
}

const TableData* MatchTbl::findData(const std::string& name1, const std::string& name2) const
{
    const std::string suffix1 = getSuffix(name1);
    const std::string suffix2 = getSuffix(name2);
    if (suffix1.empty() || suffix2.empty()) {
        return nullptr;
    }
    for (const TableData& row : m_rows) {
        if (row.matches(suffix1, suffix2)) {
            // Points into m_rows, so it is valid only until the table is replaced or terminated.
            return &row;
        }
    }
    return nullptr;
}

std::string MatchTbl::combineName(const TableData& row, const std::string& name1,
                                  const std::string& name2) const
{
    if (m_conjunctions.size() < kConjunctionsUsed) {
        return std::string();
    }
    // With conjunctions " and " and " of ", prefixes "A" and "B" and row suffix "C", this gives "A
    // and B of C".
    return getPrefix(name1) + m_conjunctions[0] + getPrefix(name2) + m_conjunctions[1] + row.getMatchSuffix();
}

bool MatchTbl::parse(const unsigned char* data, unsigned long size)
{
    data::Table table;
    // Checked before any member is assigned, so refused bytes change nothing; combineName needs
    // both conjunctions.
    if (!jqv::TableFile::parse(table, data, size) ||
        static_cast<std::size_t>(table.conjunctions_size()) < kConjunctionsUsed) {
        return false;
    }
    m_delimiter = table.delimiter();
    m_conjunctions.assign(table.conjunctions().begin(), table.conjunctions().end());
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(table.data_size()));
    for (const data::Data& row : table.data()) {
        m_rows.emplace_back(row);
    }
    return true;
}

} // namespace prefix_matchtbl
