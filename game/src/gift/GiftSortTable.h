#pragma once

#include <memory>
#include <string>
#include <vector>

namespace jqv {

// The sort orders the gift box's sort button offers, read once from the "giftSortType" object of the
// "gift_text" table.
class GiftSortTable {
public:
    static constexpr const char* kTextTable = "gift_text";
    static constexpr const char* kObjectKey = "giftSortType";
    // Rows beyond it are ignored: the table is a downloaded text.
    static constexpr int kMaxSortRows = 32;

    struct GiftSortRecord {
        // Sent as the gift page order kind.
        int sortTypeID = 0;
        std::string typeName;
        // The row's text in the drop-down list.
        std::string lineName;
        // The sort button's label while the row is chosen.
        std::string selectedName;
    };

    static std::shared_ptr<GiftSortTable> create();

    // Reads "record_1", "record_2", ... until one is missing or has the id -1.
    void init();
    const std::vector<GiftSortRecord>& getTable() const { return m_records; }
    // The row of the id, or null.
    const GiftSortRecord* findBySortTypeID(int sortTypeID) const;
    // The row of the line text, or null.
    const GiftSortRecord* findByLineName(const std::string& lineName) const;

private:
    std::vector<GiftSortRecord> m_records;
};

} // namespace jqv
