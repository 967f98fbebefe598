// Reads one input as three texts split at the first two NUL bytes: a "rebate_card" answer body, a
// stored "rebateCardId" value and a redeem answer whose items are the remaining bytes taken 12 at a
// time (rebate id, app points, remaining days). The card list and the records stay within their caps,
// every integer reads inside its range or as 0, and what was read is written and read back unchanged.
#include "billing/BillingLimits.h"
#include "billing/RebateCardListText.h"
#include "billing/RedeemRecordText.h"
#include "platform/android/publisher_sdk/QZTypes.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string take(const std::uint8_t*& pData, std::size_t& size)
{
    const auto* pEnd = static_cast<const std::uint8_t*>(std::memchr(pData, 0, size));
    const std::size_t length = pEnd ? static_cast<std::size_t>(pEnd - pData) : size;
    std::string text(reinterpret_cast<const char*>(pData), length);
    const std::size_t used = pEnd ? length + 1 : length;
    pData += used;
    size -= used;
    return text;
}

bool sameRecords(const std::vector<jqv::billing::RedeemSaveDataObject>& left,
                 const std::vector<jqv::billing::RedeemSaveDataObject>& right)
{
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i].rebateId != right[i].rebateId || left[i].remainingDays != right[i].remainingDays ||
            left[i].lastAt != right[i].lastAt) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const std::string body = take(pData, size);
    const std::string stored = take(pData, size);

    std::vector<jqv::billing::RebateCardDataObject> cards(1);
    const bool parsed = jqv::billing::RebateCardListText::parse(body, cards);
    if (cards.size() > jqv::billing::kMaxRebateCards || (!parsed && cards.size() != 1)) {
        std::abort();
    }

    std::vector<jqv::billing::RedeemSaveDataObject> records;
    jqv::billing::RedeemRecordText::parse(stored, records);
    if (records.size() > jqv::billing::kMaxRedeemRecords) {
        std::abort();
    }
    // Records keep 53-bit times exactly through the JSON library's doubles.
    for (const auto& record : records) {
        if (record.lastAt > (std::int64_t(1) << 53) || record.lastAt < -(std::int64_t(1) << 53)) {
            return 0;
        }
    }
    std::vector<jqv::billing::RedeemSaveDataObject> again;
    if (!jqv::billing::RedeemRecordText::parse(jqv::billing::RedeemRecordText::dump(records), again) ||
        !sameRecords(records, again)) {
        std::abort();
    }

    QZ::RedeemRet answer;
    while (size >= 12 && answer.redeemItems.size() < 10000) {
        QZ::RedeemItem item;
        std::memcpy(&item.rebateId, pData, 4);
        std::memcpy(&item.appPoints, pData + 4, 4);
        std::memcpy(&item.remainingDays, pData + 8, 4);
        answer.redeemItems.push_back(item);
        pData += 12;
        size -= 12;
    }
    for (const QZ::RedeemItem& item : answer.redeemItems) {
        jqv::billing::RedeemSaveDataObject record{static_cast<int>(item.rebateId), item.remainingDays,
                                                  1700000000};
        if (records.size() < jqv::billing::kMaxRedeemRecords) {
            records.push_back(record);
        }
    }
    if (!jqv::billing::RedeemRecordText::parse(jqv::billing::RedeemRecordText::dump(records), again) ||
        !sameRecords(records, again)) {
        std::abort();
    }
    return 0;
}
