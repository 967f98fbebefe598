#pragma once

#include "base/event/EventDispatcher.h"
#include "platform/android/billing/EventType.h"
#include "platform/android/billing/InAppPurchaseInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The native side of the store's in-app billing: calls into the app's store class, and the store's
// events, which arrive on Java threads, queued and delivered on the main thread to the listeners
// the in-app purchase manager registers. Purchase JSON, its Base64 form and signatures are proof of
// payment and never reach the log: lines name the event, the data's length and at most the order
// and product ids.
namespace jqv::billing {

using EventListeners = EventDispatcher<EventType, std::function<void(const std::string& data)>>;

// The listeners of the six event kinds. Main thread only.
EventListeners& event();

// Main thread. Each answer comes later as an event: product details as AvailableProducts; a
// purchase as PurchaseCancelled, PurchaseError or PurchaseFinished; a consume as ConsumeFinished
// or ConsumeError.
void GetAvailableProducts(const std::vector<std::string>& productIds);
void RequestBilling(const std::string& productId, int code);
void ConsumePurchase(const InAppPurchaseInfo& info);
// The purchases not consumed yet, as their JSON texts; empty when the store class is missing.
std::vector<std::string> GetPurchasesInArray();
std::string GetPurchases();
// "" when the store has none (logged) or the class is missing.
std::string GetPurchaseSignature(const std::string& productId);
void LoadAvailableProducts(const std::string& text);

// Main thread: hands every pending purchase at once to the PurchaseFinished listeners, in order.
void CheckForPendingPurchase();
// The purchase record of a purchase JSON, with the store's signature for its product; six empty
// strings for a text that does not parse or holds a member of the wrong type.
InAppPurchaseInfo GetInAppPurchaseInfo(const std::string& purchaseJson);

// Any thread: queues one event for the next Update.
void PushBillingEvent(EventType type, const std::string& data);
// Main thread, every frame: delivers the queued events in arrival order. The batch is taken out
// under the queue's lock and delivered after it is dropped, so a listener may reach the store (or
// queue an event, which waits for the next Update) and the Java threads never wait on a listener.
void Update();

// The store's event entry (any thread): true when the event was queued; false, queueing nothing,
// for a name the store does not send. No data is "".
bool onDispatchEvent(const std::string& eventName, const std::optional<std::string>& data);

// What the log may say of an event's data: its length and the "orderId" and "productId" of a
// purchase JSON when present.
std::string describeEventData(const std::string& data);

} // namespace jqv::billing
