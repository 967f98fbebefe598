#pragma once

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaThread.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

// The app's store class "com/tornav/jqv/billing/BillingProcessor" on the desktop: a scripted store
// with a product table. Its answers come later on the Java thread through the native entry table,
// under the six event names the native side knows. Purchases stay pending until consumed. Any thread.
class DesktopBillingProcessor {
public:
    static constexpr const char* kClass = "com/tornav/jqv/billing/BillingProcessor";

    struct Product {
        std::string price;
        std::string title;
        std::string description;
    };
    enum class Outcome { Finished, Cancelled, Error };

    DesktopBillingProcessor(FakeJavaCaller& java, JavaThread& thread);

    void addProduct(const std::string& productId, Product product);
    // How the next purchases end; Finished until told otherwise.
    void setPurchaseOutcome(Outcome outcome);
    // Whether the store gives a signature for a purchase (true until told otherwise).
    void setSignatureAvailable(bool available);
    // A purchase left from an earlier run, as its JSON text.
    void addPendingPurchase(const std::string& productId, const std::string& purchaseJson);

private:
    struct Purchase {
        std::string productId;
        std::string json;
        std::string signature;
    };

    void defineMethods(FakeJavaCaller& java);
    void answerProducts(const std::string& joinedIds);
    void answerPurchase(const std::string& productId);
    void answerConsume(const std::string& productId);
    std::vector<std::string> pendingJson() const;
    JValue signatureOf(const std::string& productId) const;
    void report(const std::string& name, const std::string& data);

    JavaThread& m_thread;
    mutable std::mutex m_mutex; // Guards every member below.
    std::map<std::string, Product> m_products;
    std::vector<Purchase> m_pending;
    Outcome m_outcome = Outcome::Finished;
    bool m_signatureAvailable = true;
    int m_orders = 0;
};

} // namespace standin
