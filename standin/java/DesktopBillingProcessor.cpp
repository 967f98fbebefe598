/*
 * Plays an in-app store: calls arrive through methods defined on the fake Java side, and the
 * results of product, purchase and consume requests go back as named events posted to the Java
 * thread. A finished purchase joins a pending list, where it can be listed and its signature
 * fetched until a consume removes it. One mutex guards the product table, the pending list and the
 * scripted settings.
 */
#include "standin/java/DesktopBillingProcessor.h"

#include "standin/java/NativeEntries.h"

#include <sstream>

namespace standin {

namespace {

// The store's texts are plain identifiers and prices; quotes and backslashes are escaped anyway.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Empty pieces are dropped, so "a,,b," gives a and b, and an empty text gives no ids at all.
std::vector<std::string> split(const std::string& joined)
{
    std::vector<std::string> parts;
    std::stringstream in(joined);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace

// The thread is kept by reference and the method handlers capture this, so the thread must outlive
// this object, and this object must outlive any call into java.
DesktopBillingProcessor::DesktopBillingProcessor(FakeJavaCaller& java, JavaThread& thread) : m_thread(thread)
{
    defineMethods(java);
}

void DesktopBillingProcessor::defineMethods(FakeJavaCaller& java)
{
    java.defineSingleton(kClass);
    java.define(kClass, "getAvailableProducts", "(Ljava/lang/String;)V", [this](const auto& arguments) {
        answerProducts(arguments[0].asString());
        return JValue();
    });
    // The integer argument has no effect on the answer.
    java.define(kClass, "requestBilling", "(Ljava/lang/String;I)V", [this](const auto& arguments) {
        answerPurchase(arguments[0].asString());
        return JValue();
    });
    java.define(kClass, "consumePurchase", "(Ljava/lang/String;)V", [this](const auto& arguments) {
        answerConsume(arguments[0].asString());
        return JValue();
    });
    java.define(kClass, "getPurchasesInArray", "()[Ljava/lang/String;",
                [this](const auto&) { return JValue::stringArray(pendingJson()); });
    java.define(kClass, "getPurchases", "()Ljava/lang/String;", [this](const auto&) {
        std::string joined = "[";
        // The text starts as a lone bracket, so a length above 1 means an entry is already there
        // and a comma is due.
        for (const std::string& json : pendingJson()) {
            joined += (joined.size() > 1 ? "," : "") + json;
        }
        return JValue::string(joined + "]");
    });
    java.define(kClass, "getPurchaseSignature", "(Ljava/lang/String;)Ljava/lang/String;",
                [this](const auto& arguments) { return signatureOf(arguments[0].asString()); });
}

void DesktopBillingProcessor::addProduct(const std::string& productId, Product product)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adding an id a second time replaces its product.
    m_products[productId] = std::move(product);
}

void DesktopBillingProcessor::setPurchaseOutcome(Outcome outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = outcome;
}

void DesktopBillingProcessor::setSignatureAvailable(bool available)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signatureAvailable = available;
}

void DesktopBillingProcessor::addPendingPurchase(const std::string& productId,
                                                 const std::string& purchaseJson)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The product table is not consulted, so a purchase can be pending for a product the store
    // does not offer. Its signature is built from the product id rather than from an order number.
    m_pending.push_back(Purchase{productId, purchaseJson, "desktop-signature-pending-" + productId});
}

void DesktopBillingProcessor::answerProducts(const std::string& joinedIds)
{
    std::string json = "[";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& id : split(joinedIds)) {
            const auto found = m_products.find(id);
            // Unknown ids are left out without an error; if none is known, the event still comes,
            // with an empty products array.
            if (found == m_products.end()) {
                continue;
            }
            json += (json.size() > 1 ? "," : "") + std::string("{\"ProductId\":") + quoted(id) +
                    ",\"Price\":" + quoted(found->second.price) +
                    ",\"Title\":" + quoted(found->second.title) +
                    ",\"Description\":" + quoted(found->second.description) + "}";
        }
    }
    // The store's product details come as an object whose "products" array holds one object each.
    report("OnAvailableProducts", "{\"products\":" + json + "]}");
}

void DesktopBillingProcessor::answerPurchase(const std::string& productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cancellation is tested before the product lookup, so an unknown product is also reported as
    // cancelled while that outcome is set. Both failures carry the bare product id, whereas
    // success carries the purchase JSON.
    if (m_outcome == Outcome::Cancelled) {
        report("OnPurchaseCancelled", productId);
        return;
    }
    if (m_outcome == Outcome::Error || m_products.count(productId) == 0) {
        report("OnPurchaseError", productId);
        return;
    }
    // The counter advances only for a purchase that succeeds, so the first one is
    // "desktop-order-1" however many failed before it. The same number goes into the order id, the
    // token and the signature.
    const std::string order = std::to_string(++m_orders);
    const std::string json = "{\"orderId\":" + quoted("desktop-order-" + order) +
                             ",\"productId\":" + quoted(productId) + ",\"developerPayload\":\"\"" +
                             ",\"purchaseToken\":" + quoted("desktop-purchase-token-" + order) + "}";
    // The purchase is stored before its event is queued, so a listener that reacts by asking for
    // the signature or the pending list finds it there.
    m_pending.push_back(Purchase{productId, json, "desktop-signature-" + order});
    report("OnPurchaseFinished", json);
}

void DesktopBillingProcessor::answerConsume(const std::string& productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto purchase = m_pending.begin(); purchase != m_pending.end(); ++purchase) {
        // Only the oldest purchase with this id goes, so buying the same product twice takes two
        // consumes.
        if (purchase->productId == productId) {
            // Copied first, because erasing destroys the element the text lives in. The erase also
            // invalidates the iterator, hence the return straight after it.
            const std::string json = purchase->json;
            m_pending.erase(purchase);
            report("OnConsumeFinished", json);
            return;
        }
    }
    report("OnConsumeError", productId);
}

std::vector<std::string> DesktopBillingProcessor::pendingJson() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> texts;
    for (const Purchase& purchase : m_pending) {
        texts.push_back(purchase.json);
    }
    return texts;
}

// Looks up the oldest pending purchase of the product. The result is a Java null when signatures
// are switched off or nothing matches, which includes a purchase already consumed.
JValue DesktopBillingProcessor::signatureOf(const std::string& productId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_signatureAvailable) {
        return JValue::null();
    }
    for (const Purchase& purchase : m_pending) {
        if (purchase.productId == productId) {
            return JValue::string(purchase.signature);
        }
    }
    return JValue::null();
}

void DesktopBillingProcessor::report(const std::string& name, const std::string& data)
{
    // Name and data are captured by copy, since the caller's strings may be gone when the task
    // runs. The entry table is looked up only then, and the event is dropped if no table or no
    // billing handler is set.
    m_thread.post([name, data] {
        const NativeEntries* pEntries = NativeEntries::current();
        if (pEntries && pEntries->billingEvent) {
            pEntries->billingEvent(name, data);
        }
    });
}

} // namespace standin
