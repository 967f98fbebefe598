#include "platform/android/publisher_sdk/QZPayPlatformSupport.h"

#include "platform/android/publisher_sdk/JavaFields.h"
#include "platform/android/publisher_sdk/QZPlatform.h"
#include "platform/android/publisher_sdk/SdkLog.h"

#include "standin/java/JObject.h"

#include <memory>

namespace QZ {

namespace {

using standin::JObject;
using standin::JValue;

const JObject& objectOf(const JValue& value)
{
    static const JObject s_empty;
    const std::shared_ptr<JObject> pObject = value.asObject();
    return pObject ? *pObject : s_empty;
}

template <class Read> void forEachObject(const JValue& list, Read read)
{
    for (const JValue& element : list.asList()) {
        if (const std::shared_ptr<JObject> pObject = element.asObject()) {
            read(*pObject);
        }
    }
}

} // namespace

void QZPayPlatformSupport::OnPurchaseNotify(QZPlatform& glue, const JValue& result)
{
    SdkLog::glue("QZPlatformSupport::OnPurchaseNotify");
    const JObject& object = objectOf(result);
    PurchaseRet purchase;
    purchase.flag = JavaFields::readInt(object, "flag");
    purchase.transactionId = JavaFields::readString(object, "transactionId");
    purchase.transactionStatus = JavaFields::readInt(object, "transactionStatus");
    purchase.resultCode = JavaFields::readInt(object, "resultCode");
    purchase.name = JavaFields::readString(object, "name");
    purchase.icon = JavaFields::readString(object, "icon");
    purchase.appPoints = JavaFields::readInt(object, "appPoints");
    purchase.buyerId = JavaFields::readString(object, "buyerId");
    purchase.errorCode = JavaFields::readInt(object, "errorCode");
    purchase.exceptionMessage = JavaFields::readString(object, "exceptionMessage");
    purchase.rebateCardId = JavaFields::readId(object, "rebateCardId");
    purchase.remainingDays = JavaFields::readInt(object, "remainingDays");
    glue.notifyPayObserver(purchase);
    if (purchase.rebateCardId != 0) {
        RebatePurchaseRet rebate{purchase.flag, purchase.rebateCardId, purchase.remainingDays};
        glue.notifyRebatePurchase(rebate);
    }
}

void QZPayPlatformSupport::OnRedeemNotify(QZPlatform& glue, const JValue& result)
{
    const JObject& object = objectOf(result);
    RedeemRet redeem;
    redeem.flag = JavaFields::readInt(object, "flag");
    SdkLog::glue("QZPlatformSupport::OnRedeemNotify flag %d", redeem.flag);
    const JValue& items = object.field("redeemItems");
    if (items.kind() == JValue::Kind::Void) {
        return;
    }
    forEachObject(items, [&redeem](const JObject& item) {
        redeem.redeemItems.push_back(RedeemItem{JavaFields::readId(item, "rebateId"),
                                                JavaFields::readInt(item, "appPoints"),
                                                JavaFields::readInt(item, "remainingDays")});
    });
    glue.notifyRedeemObserver(redeem);
}

void QZPayPlatformSupport::OnRebateOptionsNotify(QZPlatform& glue, const JValue& result)
{
    const JObject& object = objectOf(result);
    QZRebateOptionsRet options;
    options.flag = JavaFields::readInt(object, "flag");
    SdkLog::glue("QZPlatformSupport::OnRebateOptionsNotify flag %d", options.flag);
    const JValue& items = object.field("items");
    if (items.kind() == JValue::Kind::Void) {
        return;
    }
    forEachObject(items, [&options](const JObject& item) {
        RebateOptionItem option;
        option.rebateId = JavaFields::readId(item, "rebateId");
        option.rebateAmount = JavaFields::readInt(item, "rebateAmount");
        option.remainingDays = JavaFields::readInt(item, "remainingDays");
        option.rebateDays = JavaFields::readInt(item, "rebateDays");
        option.advanceDays = JavaFields::readInt(item, "advanceDays");
        option.validToPurchase = JavaFields::readBoolean(item, "validToPurchase");
        option.validToRedeem = JavaFields::readBoolean(item, "validToRedeem");
        option.owned = JavaFields::readBoolean(item, "owned");
        option.name = JavaFields::readString(item, "name");
        option.description = JavaFields::readString(item, "description");
        options.items.push_back(std::move(option));
    });
    glue.notifyGetRebateOptionsObserver(options);
}

void QZPayPlatformSupport::OnGetRebateIdList(QZPlatform& glue, const JValue& result)
{
    const JObject& object = objectOf(result);
    RebateIDsRet ids;
    ids.flag = JavaFields::readInt(object, "flag");
    SdkLog::glue("QZPlatformSupport::OnGetRebateIdList flag %d", ids.flag);
    for (const std::int64_t id : object.field("ids").asLongArray()) {
        ids.ids.push_back(static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) & 0xFFFFFFFFu));
    }
    glue.notifyGetRebateIdObserver(ids);
}

} // namespace QZ
