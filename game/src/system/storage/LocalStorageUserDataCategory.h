#pragma once

namespace jqv {

// The files shared by every account on the device. Storage does not interpret the numbers.
enum LocalStorageUserDataCategoryForCommon : unsigned {
    kCommonBackgroundPatchDownload = 0,
    kCommonUserPolicyConsent = 1,
    kCommonReserved = 2,
    kCommonCategoryCount = 3,
};

// The files of one game account; 0 to 5 belong to the item list screens that name their own.
enum LocalStorageUserDataCategory : unsigned {
    kAccountShopAgeCheck = 6,
    kAccountQuestChapterMessage = 7,
    kAccountChat = 8,
    kAccountGiftSort = 9,
    kAccountPurchaseRedeem = 10,
    kAccountSixthSenseList = 11,
    kAccountReceiptNotify = 12,
    kAccountFirstPurchase = 13,
    kAccountCategoryCount = 14,
};

} // namespace jqv
