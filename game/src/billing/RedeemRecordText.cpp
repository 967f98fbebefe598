/*
 * Turns redeem records into JSON text and back, holding no state between calls. Both directions
 * use the same three keys, so renaming one on one side only makes stored values read back as 0. A
 * text that is not JSON fails, while JSON of another shape counts as an empty list.
 */
#include "billing/RedeemRecordText.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "billing/BillingLimits.h"
#include "billing/JsonNumber.h"

namespace jqv::billing {

bool RedeemRecordText::parse(const std::string& text, std::vector<RedeemSaveDataObject>& records)
{
    // Emptied before parsing, so a failed call leaves no records from an earlier one.
    records.clear();
    std::string error;
    const json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) {
        log::push(log::InAppPurchase, log::Debug, "restoreSaveData:Failure");
        return false;
    }
    if (!json.is_array()) {
        return true;
    }
    const json11::Json::array& items = json.array_items();
    log::push(log::InAppPurchase, log::Debug, "array count = %d", static_cast<int>(items.size()));
    for (const json11::Json& item : items) {
        // Tested before adding: with three items too many, the first surplus item logs 3 and ends
        // the loop. The subtraction cannot wrap, as items is then longer than the limit.
        if (records.size() == kMaxRedeemRecords) {
            log::push(log::InAppPurchase, log::Warning, "restoreSaveData: %zu records beyond %zu ignored",
                      items.size() - kMaxRedeemRecords, kMaxRedeemRecords);
            break;
        }
        RedeemSaveDataObject record;
        record.rebateId = JsonNumber::toInt(item["rebate_id"], 0);
        record.remainingDays = JsonNumber::toInt(item["remaining_days"], 0);
        record.lastAt = static_cast<long>(JsonNumber::toInt64(item["last_at"], 0));
        log::push(log::InAppPurchase, log::Debug, "val1 = %d, val2 = %d, val3 = %d", record.rebateId,
                  record.remainingDays, static_cast<int>(record.lastAt));
        records.push_back(record);
    }
    return true;
}

std::string RedeemRecordText::dump(const std::vector<RedeemSaveDataObject>& records)
{
    json11::Json::array items;
    for (const RedeemSaveDataObject& record : records) {
        // json11 has no constructor for long, hence the double, which is exact up to 2^53.
        items.push_back(json11::Json::object{{"last_at", static_cast<double>(record.lastAt)},
                                             {"rebate_id", record.rebateId},
                                             {"remaining_days", record.remainingDays}});
    }
    return json11::Json(items).dump();
}

} // namespace jqv::billing
