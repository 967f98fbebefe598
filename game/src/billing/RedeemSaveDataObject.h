#pragma once

namespace jqv::billing {

// What the player's storage keeps of one monthly card between runs.
struct RedeemSaveDataObject {
    int rebateId = 0;
    int remainingDays = 0;
    // Seconds since 1970-01-01 UTC.
    long lastAt = 0;
};

} // namespace jqv::billing
