#pragma once

namespace jqv {

// What the current selection of gifts may do, and so which mark the selected gifts show.
enum GiftRecordSelectImageType : int {
    kGiftRecordSelectImageType_None = 0,
    kGiftRecordSelectImageType_GetAndSell = 1,
    kGiftRecordSelectImageType_GetOnly = 2,
    kGiftRecordSelectImageType_SellOnly = 3,
};

} // namespace jqv
