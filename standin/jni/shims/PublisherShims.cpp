// The publisher SDK's reports, called by its two support classes with one result object each. Each
// reads the object by the report's field list into a JValue (fields looked up by name and JNI type on
// every call, through the object's own class) and calls the native entry table's publisher entry;
// with no table installed nothing is read.
#include "standin/java/JObject.h"
#include "standin/java/NativeEntries.h"
#include "standin/jni/JniExceptions.h"
#include "standin/jni/JniStrings.h"

#include <jni.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using standin::clearPendingException;
using standin::JObject;
using standin::JValue;
using standin::PublisherCallback;

// A field of a result object: its name, JNI type and, for a Vector or List of objects, the fields of
// its elements (none: a list of strings).
struct Field {
    const char* name;
    const char* type;
    const std::vector<Field>* pElements = nullptr;
};

constexpr const char* kInt = "I";
constexpr const char* kLong = "J";
constexpr const char* kBoolean = "Z";
constexpr const char* kString = "Ljava/lang/String;";
constexpr const char* kVector = "Ljava/util/Vector;";
constexpr const char* kList = "Ljava/util/List;";
constexpr const char* kLongs = "[J";

const std::vector<Field> kToken{{"type", kInt}, {"value", kString}, {"expiration", kLong}};
const std::vector<Field> kLogin{
    {"platform", kInt}, {"flag", kInt}, {"openId", kString}, {"tokens", kVector, &kToken}};
const std::vector<Field> kWakeUp{
    {"flag", kInt}, {"platform", kInt}, {"openId", kString}, {"mediaTag", kString}, {"fromOpenId", kString}};
const std::vector<Field> kShare{{"flag", kInt}, {"platform", kInt}, {"desc", kString}};
const std::vector<Field> kFacebook{
    {"flag", kInt}, {"userId", kString}, {"name", kString}, {"userName", kString}};
const std::vector<Field> kCallbackFlag{{"flag", kInt}, {"desc", kString}};
const std::vector<Field> kUser{
    {"nickName", kString}, {"iconURL", kString}, {"openID", kString}, {"gender", kInt}};
const std::vector<Field> kFriendsInfo{{"flag", kInt}, {"platform", kInt}, {"info", kVector, &kUser}};
const std::vector<Field> kGroupUser{
    {"platform", kInt}, {"nickName", kString}, {"iconURL", kString}, {"openID", kString}, {"gender", kInt}};
const std::vector<Field> kGroupFriendsInfo{{"flag", kInt}, {"info", kVector, &kGroupUser}};
const std::vector<Field> kFriendIds{{"flag", kInt}, {"platform", kInt}, {"ids", kVector}};
const std::vector<Field> kGroup{{"platform", kInt}, {"ids", kVector}};
const std::vector<Field> kFriendGroups{{"flag", kInt}, {"groups", kVector, &kGroup}};
const std::vector<Field> kPurchase{{"flag", kInt},
                                   {"transactionId", kString},
                                   {"transactionStatus", kInt},
                                   {"resultCode", kInt},
                                   {"name", kString},
                                   {"icon", kString},
                                   {"appPoints", kInt},
                                   {"buyerId", kString},
                                   {"errorCode", kInt},
                                   {"exceptionMessage", kString},
                                   {"rebateCardId", kLong},
                                   {"remainingDays", kInt}};
const std::vector<Field> kRedeemItem{{"rebateId", kLong}, {"appPoints", kInt}, {"remainingDays", kInt}};
const std::vector<Field> kRedeem{{"flag", kInt}, {"redeemItems", kList, &kRedeemItem}};
const std::vector<Field> kOption{
    {"rebateId", kLong},   {"rebateAmount", kInt},        {"remainingDays", kInt},     {"rebateDays", kInt},
    {"advanceDays", kInt}, {"validToPurchase", kBoolean}, {"validToRedeem", kBoolean}, {"owned", kBoolean},
    {"name", kString},     {"description", kString}};
const std::vector<Field> kOptions{{"flag", kInt}, {"items", kList, &kOption}};
const std::vector<Field> kRebateIds{{"flag", kInt}, {"ids", kLongs}};

JValue readObject(JNIEnv* pEnv, jobject pObject, const std::vector<Field>& fields);

JValue readElement(JNIEnv* pEnv, jobject pElement, const Field& field)
{
    if (pElement == nullptr) {
        return JValue::null();
    }
    if (field.pElements != nullptr) {
        return readObject(pEnv, pElement, *field.pElements);
    }
    return JValue::string(standin::JniStrings::fromJava(pEnv, static_cast<jstring>(pElement)));
}

JValue readVector(JNIEnv* pEnv, jobject pVector, const Field& field)
{
    jclass pClass = pEnv->GetObjectClass(pVector);
    jmethodID pSize = pEnv->GetMethodID(pClass, "size", "()I");
    jmethodID pGet = pSize != nullptr ? pEnv->GetMethodID(pClass, "get", "(I)Ljava/lang/Object;") : nullptr;
    pEnv->DeleteLocalRef(pClass);
    if (pGet == nullptr) {
        clearPendingException(pEnv);
        return JValue();
    }
    std::vector<JValue> elements;
    const jint size = pEnv->CallIntMethod(pVector, pSize);
    if (clearPendingException(pEnv)) {
        return JValue::list({});
    }
    for (jint i = 0; i < size; ++i) {
        jobject pElement = pEnv->CallObjectMethod(pVector, pGet, i);
        if (clearPendingException(pEnv)) {
            break;
        }
        elements.push_back(readElement(pEnv, pElement, field));
        pEnv->DeleteLocalRef(pElement);
    }
    return JValue::list(std::move(elements));
}

// Nothing when List.toArray cannot be found: the list cannot be read.
JValue readList(JNIEnv* pEnv, jobject pList, const Field& field)
{
    jclass pClass = pEnv->FindClass("java/util/List");
    jmethodID pToArray =
        pClass != nullptr ? pEnv->GetMethodID(pClass, "toArray", "()[Ljava/lang/Object;") : nullptr;
    if (pClass != nullptr) {
        pEnv->DeleteLocalRef(pClass);
    }
    if (pToArray == nullptr) {
        clearPendingException(pEnv);
        return JValue();
    }
    auto pArray = static_cast<jobjectArray>(pEnv->CallObjectMethod(pList, pToArray));
    if (clearPendingException(pEnv) || pArray == nullptr) {
        return JValue::list({});
    }
    std::vector<JValue> elements;
    const jsize size = pEnv->GetArrayLength(pArray);
    for (jsize i = 0; i < size; ++i) {
        jobject pElement = pEnv->GetObjectArrayElement(pArray, i);
        elements.push_back(readElement(pEnv, pElement, field));
        pEnv->DeleteLocalRef(pElement);
    }
    pEnv->DeleteLocalRef(pArray);
    return JValue::list(std::move(elements));
}

JValue readLongs(JNIEnv* pEnv, jobject pArray)
{
    const auto pLongs = static_cast<jlongArray>(pArray);
    std::vector<std::int64_t> values(static_cast<std::size_t>(pEnv->GetArrayLength(pLongs)));
    if (!values.empty()) {
        std::vector<jlong> read(values.size());
        pEnv->GetLongArrayRegion(pLongs, 0, static_cast<jsize>(read.size()), read.data());
        values.assign(read.begin(), read.end());
    }
    return JValue::longArray(std::move(values));
}

JValue readReference(JNIEnv* pEnv, jobject pValue, const Field& field)
{
    if (pValue == nullptr) {
        return JValue::null();
    }
    if (std::strcmp(field.type, kString) == 0) {
        return JValue::string(standin::JniStrings::fromJava(pEnv, static_cast<jstring>(pValue)));
    }
    if (std::strcmp(field.type, kLongs) == 0) {
        return readLongs(pEnv, pValue);
    }
    if (std::strcmp(field.type, kList) == 0) {
        return readList(pEnv, pValue, field);
    }
    return readVector(pEnv, pValue, field);
}

// A field of another type than given, or none of that name, is left absent.
void readField(JNIEnv* pEnv, jobject pObject, jclass pClass, const Field& field, JObject& into)
{
    jfieldID pField = pEnv->GetFieldID(pClass, field.name, field.type);
    if (pField == nullptr) {
        clearPendingException(pEnv);
        return;
    }
    if (std::strcmp(field.type, kInt) == 0) {
        into.set(field.name, JValue::integer(pEnv->GetIntField(pObject, pField)));
    } else if (std::strcmp(field.type, kLong) == 0) {
        into.set(field.name, JValue::longInteger(pEnv->GetLongField(pObject, pField)));
    } else if (std::strcmp(field.type, kBoolean) == 0) {
        into.set(field.name, JValue::boolean(pEnv->GetBooleanField(pObject, pField) == JNI_TRUE));
    } else {
        jobject pValue = pEnv->GetObjectField(pObject, pField);
        into.set(field.name, readReference(pEnv, pValue, field));
        if (pValue != nullptr) {
            pEnv->DeleteLocalRef(pValue);
        }
    }
}

JValue readObject(JNIEnv* pEnv, jobject pObject, const std::vector<Field>& fields)
{
    if (pObject == nullptr) {
        return JValue::null();
    }
    jclass pClass = pEnv->GetObjectClass(pObject);
    auto pRead = std::make_shared<JObject>();
    for (const Field& field : fields) {
        readField(pEnv, pObject, pClass, field, *pRead);
    }
    pEnv->DeleteLocalRef(pClass);
    return JValue::object(std::move(pRead));
}

void report(JNIEnv* pEnv, PublisherCallback callback, jobject pResult, const std::vector<Field>& fields)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->publisher) {
        pEntries->publisher(callback, readObject(pEnv, pResult, fields));
    }
}

} // namespace

#define VARDEL_PUBLISHER_ENTRY(prefix, method, callback, fields)                                             \
    JNIEXPORT void JNICALL prefix##method(JNIEnv* pEnv, jobject, jobject pResult)                            \
    {                                                                                                        \
        report(pEnv, PublisherCallback::callback, pResult, fields);                                          \
    }

extern "C" {

// NOLINTBEGIN(cppcoreguidelines-macro-usage): the exported names are spelled out by JNI's rule
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnLoginNotify, LoginNotify, kLogin)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnBindNotify, BindNotify, kLogin)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnGetPlatformSessionNotify,
                       GetPlatformSessionNotify, kLogin)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnWakeupNotify, WakeupNotify, kWakeUp)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnShareNotify, ShareNotify, kShare)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnShareCallback, ShareCallback, kShare)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnFacebookInfoNotify, FacebookInfoNotify,
                       kFacebook)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnFeedbackNotify, FeedbackNotify,
                       kCallbackFlag)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnSetTagsNotify, SetTagsNotify,
                       kCallbackFlag)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnDeleteTagsNotify, DeleteTagsNotify,
                       kCallbackFlag)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveFriendsInfo, ReceiveFriendsInfo,
                       kFriendsInfo)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveGroupFriendsInfo,
                       ReceiveGroupFriendsInfo, kGroupFriendsInfo)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveFriendIDs, ReceiveFriendIDs,
                       kFriendIds)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveAppFriendIDs,
                       ReceiveAppFriendIDs, kFriendIds)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveFriendGroups,
                       ReceiveFriendGroups, kFriendGroups)
VARDEL_PUBLISHER_ENTRY(Java_com_zamvoly_sdk_ndk_QZPlatformSupport_, OnReceiveAppFriendGroups,
                       ReceiveAppFriendGroups, kFriendGroups)
VARDEL_PUBLISHER_ENTRY(Java_com_quelda_pay_android_ndk_QZPayPlatformSupport_, OnPurchaseNotify,
                       PurchaseNotify, kPurchase)
VARDEL_PUBLISHER_ENTRY(Java_com_quelda_pay_android_ndk_QZPayPlatformSupport_, OnRedeemNotify, RedeemNotify,
                       kRedeem)
VARDEL_PUBLISHER_ENTRY(Java_com_quelda_pay_android_ndk_QZPayPlatformSupport_, OnRebateOptionsNotify,
                       RebateOptionsNotify, kOptions)
VARDEL_PUBLISHER_ENTRY(Java_com_quelda_pay_android_ndk_QZPayPlatformSupport_, OnGetRebateIdList,
                       GetRebateIdList, kRebateIds)
// NOLINTEND(cppcoreguidelines-macro-usage)

} // extern "C"
