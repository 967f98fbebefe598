#pragma once

#include "standin/java/JValue.h"

namespace QZ {

class QZPlatform;

// The payment platform's reports (the SDK's class QZPayPlatformSupport), read into their records
// and handed to the glue before returning. The SDK's thread.
class QZPayPlatformSupport {
public:
    // A rebate card bought with the points is reported after the purchase.
    static void OnPurchaseNotify(QZPlatform& glue, const standin::JValue& result);
    // An item list that cannot be read (no value at all) hands nothing over; a null one is empty.
    static void OnRedeemNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnRebateOptionsNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnGetRebateIdList(QZPlatform& glue, const standin::JValue& result);
};

} // namespace QZ
