/*
 * Turns the localized sort rows into an in-memory table and looks rows up by id or by line text.
 * The factory fills the table as it builds it. Both lookups walk the same vector in row order, so
 * the first of two equal rows wins, and they return pointers into that vector, which another init
 * invalidates.
 */
#include "gift/GiftSortTable.h"

#include "base/logging/Log.h"
#include "system/localize/LocalizeText.h"

#include <cmath>
#include <limits>

namespace jqv {

namespace {

constexpr int kEndOfRows = -1;

// A JSON number within the int range, or the end mark for anything else.
int sortTypeOf(const json11::Json& value)
{
    if (!value.is_number()) {
        return kEndOfRows;
    }
    const double number = value.number_value();
    // The range is checked first because casting an out-of-range double to int is undefined. The
    // cast then drops the fraction, so 3.7 gives 3.
    if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return kEndOfRows;
    }
    return static_cast<int>(number);
}

} // namespace

std::shared_ptr<GiftSortTable> GiftSortTable::create()
{
    auto pTable = std::make_shared<GiftSortTable>();
    pTable->init();
    return pTable;
}

void GiftSortTable::init()
{
    m_records.clear();
    const json11::Json& object = LocalizeText::get(kTextTable, std::vector<std::string>{kObjectKey});
    if (!object.is_object()) {
        return;
    }
    for (int n = 1;; ++n) {
        // A missing key reads as a null value, whose id becomes the end mark, so the loop stops at
        // the first hole: with record_1 and record_3 only the first row is kept.
        const json11::Json& row = object["record_" + std::to_string(n)];
        const int sortTypeID = sortTypeOf(row["sortTypeID"]);
        if (sortTypeID == kEndOfRows) {
            return;
        }
        // Tested after the end mark, so a table of exactly 32 rows loads without the warning.
        if (n > kMaxSortRows) {
            log::push(log::Gift, log::Warning, "[GiftSortTable] rows after %d ignored", kMaxSortRows);
            return;
        }
        m_records.push_back({sortTypeID, row["typeName"].string_value(), row["lineName"].string_value(),
                             row["selectedName"].string_value()});
    }
}

const GiftSortTable::GiftSortRecord* GiftSortTable::findBySortTypeID(int sortTypeID) const
{
    for (const GiftSortRecord& record : m_records) {
        if (record.sortTypeID == sortTypeID) {
            return &record;
        }
    }
    return nullptr;
}

const GiftSortTable::GiftSortRecord* GiftSortTable::findByLineName(const std::string& lineName) const
{
    for (const GiftSortRecord& record : m_records) {
        if (record.lineName == lineName) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace jqv
