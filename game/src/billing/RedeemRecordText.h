#pragma once

#include "billing/RedeemSaveDataObject.h"

#include <string>
#include <vector>

namespace jqv::billing {

// The stored form of the redeem records: a JSON array of {"last_at", "rebate_id",
// "remaining_days"} objects in list order.
class RedeemRecordText {
public:
    // True with the records of a JSON text (at most kMaxRedeemRecords; members that are missing or
    // not numbers read 0; a value that is not an array gives none); false for a text that is not JSON.
    static bool parse(const std::string& text, std::vector<RedeemSaveDataObject>& records);
    // The records as the JSON library writes them, keys in alphabetical order.
    static std::string dump(const std::vector<RedeemSaveDataObject>& records);
};

} // namespace jqv::billing
