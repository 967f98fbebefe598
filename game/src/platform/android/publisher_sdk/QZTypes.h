#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The publisher SDK's result records as native code hands them on: plain values, texts in UTF-8.
// Identifiers the SDK gives as 64-bit numbers keep their low 32 bits.
namespace QZ {

// The login platform.
enum ePlatform : int {
    kPlatformNone = 0,
    kPlatformQuelda = 1,
    kPlatformFacebook = 3,
    kPlatformGuest = 4,
};

// The SDK's environment: Java gets 1 for kEnvironmentLive and 0 for any other value.
enum eEnvironment : int {
    kEnvironmentOther = 0,
    kEnvironmentLive = 1,
};

struct TokenRet {
    std::int32_t type = 0;
    std::string value;
    std::int64_t expiration = 0;
};

struct LoginRet {
    // 0 success; other values are the SDK's error codes.
    std::int32_t flag = 0;
    std::int32_t platform = 0;
    std::string openId;
    // The first is the access token.
    std::vector<TokenRet> tokens;
};

struct KVPair {
    std::string key;
    std::string value;
};

struct WakeUpRet {
    std::int32_t flag = 0;
    std::int32_t platform = 0;
    std::string openId;
    std::string mediaTag;
    // The one pair "from_open_id" with the sender's open id.
    std::vector<KVPair> extras;
};

struct ShareRet {
    std::int32_t platform = 0;
    std::int32_t flag = 0;
    std::string desc;
};

struct FacebookInfo {
    std::int32_t flag = 0;
    std::string userId;
    std::string userName;
    std::string name;
};

struct QZCallbackFlag {
    std::int32_t flag = 0;
    std::string desc;
};

struct PurchaseRet {
    static constexpr std::int32_t kSuccess = 0;
    static constexpr std::int32_t kUserCancelled = 7003;
    static constexpr std::int32_t kNetworkFailure = 7005;
    static constexpr std::int32_t kPaymentError = 7007;
    // The transaction was closed with an error.
    static constexpr std::int32_t kClosedWithError = 6006;

    std::int32_t flag = 0;
    std::int32_t transactionStatus = 0;
    std::int32_t resultCode = 0;
    std::string name;
    std::string icon;
    std::int32_t appPoints = 0;
    std::string buyerId;
    std::string transactionId;
    std::int32_t errorCode = 0;
    // 0 when no rebate card was bought.
    std::uint32_t rebateCardId = 0;
    std::int32_t remainingDays = 0;
    std::string exceptionMessage;
};

struct RebatePurchaseRet {
    std::int32_t flag = 0;
    std::uint32_t rebateCardId = 0;
    std::int32_t remainingDays = 0;
};

struct RedeemItem {
    std::uint32_t rebateId = 0;
    std::int32_t appPoints = 0;
    std::int32_t remainingDays = 0;
};

struct RedeemRet {
    std::int32_t flag = 0;
    std::vector<RedeemItem> redeemItems;
};

struct RebateIDsRet {
    std::int32_t flag = 0;
    std::vector<std::uint32_t> ids;
};

struct RebateOptionItem {
    std::uint32_t rebateId = 0;
    std::int32_t rebateAmount = 0;
    std::int32_t remainingDays = 0;
    std::int32_t rebateDays = 0;
    std::int32_t advanceDays = 0;
    bool validToPurchase = false;
    bool owned = false;
    bool validToRedeem = false;
    std::string name;
    std::string description;
};

struct QZRebateOptionsRet {
    std::int32_t flag = 0;
    std::vector<RebateOptionItem> items;
};

struct FriendIDsRet {
    std::int32_t platform = 0;
    std::int32_t flag = 0;
    std::vector<std::string> ids;
};

struct FriendGroup {
    std::int32_t platform = 0;
    // Open ids.
    std::vector<std::string> ids;
};

struct FriendGroupsRet {
    std::int32_t flag = 0;
    std::vector<FriendGroup> groups;
};

struct UserInfo {
    std::string openID;
    std::string nickName;
    std::string iconURL;
    std::int32_t gender = 0;
};

struct FriendsInfoRet {
    std::int32_t platform = 0;
    std::int32_t flag = 0;
    std::vector<UserInfo> info;
};

struct GroupUserInfo {
    std::int32_t platform = 0;
    std::string openID;
    std::string nickName;
    std::string iconURL;
    std::int32_t gender = 0;
};

struct GroupFriendsInfoRet {
    std::int32_t flag = 0;
    std::vector<GroupUserInfo> info;
};

} // namespace QZ
