// The store's receipts and signatures and the push platform's device token travel to the server
// and into the user defaults, but never into the log: every line at every severity is searched.
#include "../system/LogCapture.h"

#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "platform/android/push_notification/PushNotification.h"

#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "standin/java/DesktopBillingProcessor.h"
#include "standin/java/DesktopPushContract.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kPendingToken = "pending-purchase-token-7f3a";
// The token sits inside the receipt but is also searched for on its own, so a line that prints
// just a part of the receipt is caught as well.
const std::string kPendingReceipt =
    R"({"orderId":"GPA.0001","productId":"point.500","purchaseToken":")" + kPendingToken + R"("})";
const std::string kDeviceToken = "scripted-push-device-token-91c2";

// The search below can only speak for lines that were captured, so the filter must not hold any
// back.
jqv::log::LogOptions everySeverity()
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    return options;
}

// Collects secrets while the store and push flows run, then searches the whole captured log for
// each of them at the end. The secrets the fakes produce during the run join the ones known up
// front.
TEST(SecretLoggingTest, NoTokenReceiptOrSignatureReachesTheLog)
{
    engine::testing::Harness harness;
    LogCapture log(everySeverity());
    auto pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::JavaCallers::install(pJava);
    standin::JavaThread javaThread;
    standin::DesktopBillingProcessor store(*pJava, javaThread);
    standin::DesktopPushContract pushPlatform(*pJava, javaThread);
    store.addProduct("point.120", {"120", "120 points", "Points"});
    store.addPendingPurchase("point.500", kPendingReceipt);
    pushPlatform.setRegistration(true, 1, kDeviceToken);
    auto pEntries = std::make_unique<standin::NativeEntries>();
    pEntries->billingEvent = &jqv::billing::onDispatchEvent;
    // A missing device id is passed on as an empty string, since the native callback takes a plain
    // string.
    pEntries->pushRegistered = [](int result, const std::optional<std::string>& deviceId) {
        jqv::push_notification::onPlatformRegistered(result, deviceId.value_or(std::string()));
    };
    standin::NativeEntries::install(std::move(pEntries));
    std::vector<std::string> secrets = {kPendingToken, kPendingReceipt, kDeviceToken};
    // The address of the list doubles as the listener's key, and removeEventListener uses the same
    // address at the end. The lambda holds a reference to the list, so it must not stay registered
    // after the test returns.
    jqv::billing::event().addEventListener(
        jqv::billing::EventType::PurchaseFinished, &secrets, [&secrets](const std::string& receipt) {
            const jqv::billing::InAppPurchaseInfo info = jqv::billing::GetInAppPurchaseInfo(receipt);
            secrets.push_back(info.purchaseData);
            // The encoded form needs its own entry: a search for the plain text would not find it
            // in base64.
            secrets.push_back(info.purchaseDataBase64);
            secrets.push_back(info.signature);
        });

    // The store: a purchase, the pending one, the events that carry both.
    jqv::billing::CheckForPendingPurchase();
    jqv::billing::RequestBilling("point.120", 0);
    // The store works on the Java thread, so that thread has to go idle before Update; otherwise a
    // purchase could still be under way when its events are handled.
    javaThread.waitIdle();
    jqv::billing::Update();
    secrets.emplace_back("desktop-purchase-token-1");
    // The push platform: registration, the stored id loaded again.
    const std::shared_ptr<jqv::push_notification::PushNotification> pPush =
        jqv::push_notification::PushNotification::getInstance();
    pPush->initialize();
    jqv::push_notification::contract().setSenderID("s");
    ASSERT_TRUE(jqv::push_notification::contract().registerDevice());
    javaThread.waitIdle();
    // Runs frames after the Java thread is done, so that the registration result has reached the
    // user defaults before they are read.
    harness.step(2);
    EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("push_notification_device_id"),
              kDeviceToken);
    pPush->initialize();

    // Three secrets known at the start, three from each of the two finished purchases and the
    // desktop token: 3 + 2 * 3 + 1 = 10. A smaller count would mean that a purchase never reached
    // the listener and its data was never searched for.
    ASSERT_EQ(secrets.size(), 10u);
    // With no captured lines the search would pass without checking anything.
    EXPECT_FALSE(log.lines().empty());
    for (const std::string& secret : secrets) {
        // An empty string is found at position 0 of any line, so it would report a leak that says
        // nothing.
        ASSERT_FALSE(secret.empty());
        for (const std::string& line : log.lines()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << "\"" << secret << "\" in " << line;
        }
    }
    // The log does mention the purchase, but by order and product id, and the event by its length.
    // These lines prove that the searched paths really logged.
    EXPECT_TRUE(log.contains("orderId:GPA.0001 productId:point.500"));
    EXPECT_TRUE(log.contains("push jqv::billing::event.dispatchEvent(OnPurchaseFinished, length:"));

    pPush->terminate();
    jqv::billing::event().removeEventListener(&secrets);
    standin::NativeEntries::install(nullptr);
    standin::JavaCallers::install(nullptr);
}

} // namespace
