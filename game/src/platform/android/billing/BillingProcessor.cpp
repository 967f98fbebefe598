/*
 * Bridges the game and the Java store class in both directions. Outgoing requests go through
 * callProcessor, which turns any failed call into an empty optional that the query functions map
 * to empty results. Incoming events are matched by name in onDispatchEvent, stored in a
 * mutex-guarded queue and handed to the listeners by Update. CheckForPendingPurchase skips that
 * queue and dispatches directly, so its listeners run before it returns.
 */
#include "platform/android/billing/BillingProcessor.h"

#include "base/logging/Log.h"
#include "system/storage/Base64.h"

#include "corelib/json/Value.h"
#include "standin/java/JavaCallers.h"

#include <mutex>
#include <utility>

namespace jqv::billing {

namespace {

constexpr const char* kProcessorClass = "com/tornav/jqv/billing/BillingProcessor";

struct QueuedEvent {
    EventType type;
    std::string data;
};

std::mutex& queueMutex()
{
    // Guards queuedEvents().
    static std::mutex mutex;
    return mutex;
}

// A vector, so that an idle frame's empty swap allocates nothing.
std::vector<QueuedEvent>& queuedEvents()
{
    static std::vector<QueuedEvent> s_events;
    return s_events;
}

// One instance method of the store's singleton; nothing when it did not run, with the reason logged
// where the store bridge names one.
std::optional<standin::JValue> callProcessor(const char* method, const char* signature,
                                             std::vector<standin::JValue> arguments = {})
{
    standin::JavaCall call{kProcessorClass, method, signature, std::move(arguments), true, 0};
    standin::JavaResult result = standin::JavaCallers::call(call);
    switch (result.status) {
    // Only Ok carries a value. The statuses without a case of their own return nothing and write
    // no line here.
    case standin::JavaStatus::Ok:
        return std::move(result.value);
    case standin::JavaStatus::NoEnvironment:
        log::push(log::Platform, log::Error, "Failed to get the environment using GetEnv()");
        break;
    case standin::JavaStatus::AttachFailed:
        log::push(log::Platform, log::Information,
                  "Failed to get the environment using AttachCurrentThread()");
        break;
    case standin::JavaStatus::MethodMissing:
        log::push(log::Platform, log::Error, "Failed to get method id of %s", method);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The member's text: "" when missing; a member of another type throws JSONWrongTypeException.
std::string memberText(const tavol::JSON::Value& object, const char* key)
{
    // An explicit JSON null gives "" as well, just like an absent member.
    const tavol::JSON::Value& member = object.get(tavol::string(key));
    if (member.getType() == tavol::JSON::Value::NullType) {
        return std::string();
    }
    return std::string(member.getString().c_str(), member.getString().size());
}

bool parsePurchase(const std::string& purchaseJson, tavol::JSON::Value& out)
{
    tavol::string error;
    // Valid JSON that is not an object, such as [] or 5, is refused too, because the callers go on
    // to look up members by name.
    return tavol::JSON::parse(out, tavol::string(purchaseJson.data(), purchaseJson.size()), error) &&
           out.getType() == tavol::JSON::Value::ObjectType;
}

} // namespace

EventListeners& event()
{
    static EventListeners s_listeners;
    return s_listeners;
}

void GetAvailableProducts(const std::vector<std::string>& productIds)
{
    log::push(log::Platform, log::Information, "GetAvailableProducts start");
    std::string joined;
    for (const std::string& id : productIds) {
        // The comma is put before an id only when text is already there, so "a" and "b" give "a,b"
        // with no comma at either end. An empty list still makes the call, with "".
        joined += (joined.empty() ? "" : ",") + id;
    }
    if (callProcessor("getAvailableProducts", "(Ljava/lang/String;)V", {standin::JValue::string(joined)})) {
        log::push(log::Platform, log::Information, "GetAvailableProducts method found");
    }
    log::push(log::Platform, log::Information, "GetAvailableProducts end");
}

void RequestBilling(const std::string& productId, int code)
{
    callProcessor("requestBilling", "(Ljava/lang/String;I)V",
                  {standin::JValue::string(productId), standin::JValue::integer(code)});
}

void ConsumePurchase(const InAppPurchaseInfo& info)
{
    callProcessor("consumePurchase", "(Ljava/lang/String;)V", {standin::JValue::string(info.productId)});
}

std::vector<std::string> GetPurchasesInArray()
{
    const std::optional<standin::JValue> result =
        callProcessor("getPurchasesInArray", "()[Ljava/lang/String;");
    return result ? result->asStringArray() : std::vector<std::string>();
}

std::string GetPurchases()
{
    const std::optional<standin::JValue> result = callProcessor("getPurchases", "()Ljava/lang/String;");
    return result ? result->asString() : std::string();
}

std::string GetPurchaseSignature(const std::string& productId)
{
    const std::optional<standin::JValue> result =
        callProcessor("getPurchaseSignature", "(Ljava/lang/String;)Ljava/lang/String;",
                      {standin::JValue::string(productId)});
    if (!result) {
        return std::string();
    }
    // The call ran but gave no string. This only adds the log line; the return below is shared
    // with the normal case.
    if (result->kind() != standin::JValue::Kind::String) {
        log::push(log::Platform, log::Error, "GetPurchaseSignature return null");
    }
    return result->asString();
}

void LoadAvailableProducts(const std::string&)
{
}

void CheckForPendingPurchase()
{
    // The list is a copy taken before the first dispatch, so a listener that consumes a purchase
    // does not disturb the loop.
    for (const std::string& purchase : GetPurchasesInArray()) {
        log::push(log::Platform, log::Information, "CheckForPendingPurchase INAPP_PURCHASE_DATA_LIST -> %s",
                  describeEventData(purchase).c_str());
        event().dispatchEvent(EventType::PurchaseFinished, purchase);
    }
}

InAppPurchaseInfo GetInAppPurchaseInfo(const std::string& purchaseJson)
{
    tavol::JSON::Value purchase;
    if (!parsePurchase(purchaseJson, purchase)) {
        return InAppPurchaseInfo();
    }
    try {
        // Stays inside the try because memberText throws on a productId of another type. When
        // productId is absent, the store is still asked, with "" as the product.
        std::string signature = GetPurchaseSignature(memberText(purchase, "productId"));
        // The purchase text is kept byte for byte and the Base64 form is made from those same
        // bytes. Writing the parsed value out again could change spacing or member order, and the
        // text would no longer be the one received.
        return InAppPurchaseInfo{
            memberText(purchase, "orderId"),
            memberText(purchase, "productId"),
            memberText(purchase, "developerPayload"),
            purchaseJson,
            base64::Encode(purchaseJson.data(), static_cast<unsigned>(purchaseJson.size())),
            std::move(signature)};
    } catch (const tavol::JSONWrongTypeException&) {
        return InAppPurchaseInfo();
    }
}

void PushBillingEvent(EventType type, const std::string& data)
{
    std::lock_guard<std::mutex> lock(queueMutex());
    queuedEvents().push_back(QueuedEvent{type, data});
}

void Update()
{
    std::vector<QueuedEvent> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex());
        // The swap leaves the queue with the empty batch vector, so the lock covers only a
        // constant-time exchange. Dispatching with the lock held would block a listener that calls
        // PushBillingEvent, since std::mutex cannot be taken twice by one thread.
        batch.swap(queuedEvents());
    }
    for (const QueuedEvent& queued : batch) {
        event().dispatchEvent(queued.type, queued.data);
    }
}

bool onDispatchEvent(const std::string& eventName, const std::optional<std::string>& data)
{
    log::push(log::Platform, log::Information,
              "Java_com_tornav_jqv_billing_BillingProcessor_nativeOnDispatchEvent");
    // Only a starting value: eventTypeFromName leaves it untouched for an unknown name, and that
    // path returns before the type is used.
    EventType type = EventType::AvailableProducts;
    if (!eventTypeFromName(eventName, type)) {
        return false;
    }
    const std::string text = data.value_or(std::string());
    log::push(log::Platform, log::Information, "push jqv::billing::event.dispatchEvent(%s, %s)",
              eventName.c_str(), describeEventData(text).c_str());
    PushBillingEvent(type, text);
    return true;
}

std::string describeEventData(const std::string& data)
{
    // The length is in bytes and is given for every text, parsed or not. For {"productId":"gem"}
    // the result is "length:19 productId:gem".
    std::string described = "length:" + std::to_string(data.size());
    tavol::JSON::Value purchase;
    if (!parsePurchase(data, purchase)) {
        return described;
    }
    for (const char* key : {"orderId", "productId"}) {
        const tavol::JSON::Value& member = purchase.get(tavol::string(key));
        // The type is checked first because getString throws on another type. A mistyped id is
        // left out of the line instead of stopping the event.
        if (member.getType() == tavol::JSON::Value::StringType) {
            described += std::string(" ") + key + ":" + member.getString().c_str();
        }
    }
    return described;
}

} // namespace jqv::billing
