/*
 * Runs the billing code against a scripted Java side: the event queue, the calls to the store
 * class and the conversion of JSON into products. Events enter through onDispatchEvent or
 * PushBillingEvent on any thread and wait until Update hands them to the listeners, so most event
 * tests push, call Update and then compare m_received. The queue and the listeners outlive a
 * single test, so the fixture drains the first and unregisters the second. Pending purchases are
 * the exception, as they reach the listeners without passing through the queue.
 */
#include "../../JavaSideFixture.h"

#include "platform/android/billing/BillingProcessor.h"
#include "platform/android/billing/ProductConversion.h"
#include "system/storage/Base64.h"

#include "base/json11/Json.h"
#include "standin/java/DesktopBillingProcessor.h"
#include "standin/java/JavaThread.h"
#include "standin/java/NativeEntries.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using jqv::billing::EventType;
using standin::JValue;
using ::testing::ElementsAre;

constexpr const char* kProcessor = "com/tornav/jqv/billing/BillingProcessor";

// Records what the listeners of every event kind receive, as "<kind>:<data>".
class BillingProcessorTest : public JavaSideFixture {
protected:
    BillingProcessorTest()
    {
        // Drains what an earlier test may have left queued while no recorder is registered yet.
        // After the loop below, such leftovers would land in m_received and break the exact
        // comparisons.
        jqv::billing::Update();
        for (int kind = 0; kind <= 5; ++kind) {
            // The kind is captured by value because each recorder needs its own number after the
            // loop has moved on. An OnPurchaseCancelled event with the data item.100 is recorded
            // as "1:item.100".
            jqv::billing::event().addEventListener(
                static_cast<EventType>(kind), this, [this, kind](const std::string& data) {
                    m_received.push_back(std::to_string(kind) + ":" + data);
                });
        }
    }
    // One key removes the six recorders and also the listeners that tests add under the same key.
    // The recorders capture the fixture, so they must be gone before m_received is destroyed.
    ~BillingProcessorTest() override { jqv::billing::event().removeEventListener(this); }

    // Scripts one fixed answer for whatever product id is asked. Taking a JValue rather than a
    // string lets a test answer with a Java null too.
    void defineSignature(JValue answer)
    {
        java().defineSingleton(kProcessor);
        java().define(kProcessor, "getPurchaseSignature", "(Ljava/lang/String;)Ljava/lang/String;",
                      [answer](const auto&) { return answer; });
    }

    std::vector<std::string> m_received;
};

TEST_F(BillingProcessorTest, EventsPushedFromTwoThreadsBetweenFramesArriveInArrivalOrderInOneUpdate)
{
    std::thread first(
        [] { EXPECT_TRUE(jqv::billing::onDispatchEvent("OnAvailableProducts", std::string("[]"))); });
    // Joining before the second thread starts fixes the arrival order. The test is about order
    // across threads, not about two pushes racing each other.
    first.join();
    std::thread second(
        [] { EXPECT_TRUE(jqv::billing::onDispatchEvent("OnPurchaseCancelled", std::string("item.100"))); });
    second.join();
    // Pushing alone delivers nothing, even though both threads have finished.
    EXPECT_TRUE(m_received.empty());

    jqv::billing::Update();
    EXPECT_THAT(m_received, ElementsAre("0:[]", "1:item.100"));
    // A second Update finds an empty queue. If delivered events stayed queued, the size would grow
    // from 2 to 4.
    jqv::billing::Update();
    EXPECT_EQ(m_received.size(), 2u);
}

TEST_F(BillingProcessorTest, OnlyTheSixNamesAreQueuedAndEachReachesOnlyItsOwnListeners)
{
    // The name is matched with its case, so a lower-case first letter is enough to be refused. A
    // refused event returns false and leaves nothing for Update to deliver.
    EXPECT_FALSE(jqv::billing::onDispatchEvent("onPurchaseFinished", std::string("x")));
    EXPECT_FALSE(jqv::billing::onDispatchEvent("", std::string("x")));
    EXPECT_TRUE(jqv::billing::onDispatchEvent("OnPurchaseFinished", std::string("{}")));
    // Absent data is still a valid event: the listener gets an empty string, recorded as "5:".
    EXPECT_TRUE(jqv::billing::onDispatchEvent("OnConsumeError", std::nullopt));
    jqv::billing::Update();
    EXPECT_THAT(m_received, ElementsAre("3:{}", "5:"));
    EXPECT_TRUE(m_log.contains("Java_com_tornav_jqv_billing_BillingProcessor_nativeOnDispatchEvent"));
}

TEST_F(BillingProcessorTest, AListenerThatQueuesAnEventDoesNotWaitOnTheQueueAndGetsItNextUpdate)
{
    jqv::billing::event().addEventListener(EventType::ConsumeFinished, this, [](const std::string&) {
        // The push comes from another thread and the listener waits for that thread. If Update
        // kept the queue locked while it calls listeners, the push would block, the join would
        // never return and the test would hang instead of failing.
        std::thread java([] { jqv::billing::onDispatchEvent("OnConsumeError", std::string("again")); });
        java.join();
    });
    jqv::billing::PushBillingEvent(EventType::ConsumeFinished, "p");
    jqv::billing::Update();
    // An event queued during delivery is not part of the running batch. Update 1 gives "4:p" and
    // update 2 adds "5:again", so a listener that keeps queueing cannot keep one Update busy
    // forever.
    EXPECT_THAT(m_received, ElementsAre("4:p"));
    jqv::billing::Update();
    EXPECT_THAT(m_received, ElementsAre("4:p", "5:again"));
}

TEST_F(BillingProcessorTest, APurchaseWithoutPayloadGivesAnEmptyPayloadTheSignatureAndTheBase64OfTheWholeText)
{
    defineSignature(JValue::string("SIG"));
    // The text has no developerPayload. A missing payload is accepted as empty, while one of the
    // wrong type voids the whole result, as the next test shows.
    const std::string json = R"({"orderId":"GPA.1","productId":"point.120","purchaseToken":"tok"})";
    const jqv::billing::InAppPurchaseInfo info = jqv::billing::GetInAppPurchaseInfo(json);
    EXPECT_EQ(info.orderId, "GPA.1");
    EXPECT_EQ(info.productId, "point.120");
    EXPECT_EQ(info.developerPayload, "");
    // The purchase text is kept byte for byte, not written anew from the parsed members, and the
    // Base64 form covers those same bytes.
    EXPECT_EQ(info.purchaseData, json);
    EXPECT_EQ(info.purchaseDataBase64, jqv::base64::Encode(json.data(), static_cast<unsigned>(json.size())));
    EXPECT_EQ(info.signature, "SIG");
    const auto calls = java().callsOf("getPurchaseSignature");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].onSingleton);
    // The signature is looked up by product id, so productId has to be read from the text before
    // the Java call can be made.
    EXPECT_EQ(calls[0].arguments, std::vector<JValue>{JValue::string("point.120")});
}

TEST_F(BillingProcessorTest, AMistypedMemberOrATextThatDoesNotParseGivesSixEmptyStrings)
{
    defineSignature(JValue::string("SIG"));
    // The number is how many signature requests the text may cause. A readable productId leads to
    // one request even when another member then voids the result. With productId of the wrong
    // type, broken JSON, an array or an empty text there is nothing to ask for, so it is 0.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {R"({"orderId":7,"productId":"p"})", 1},
        {R"({"orderId":"o","productId":"p","developerPayload":[]})", 1},
        {R"({"productId":true})", 0},
        {R"({"orderId":)", 0},
        {"[1,2]", 0},
        {"", 0},
    };
    for (const auto& [json, signatureRequests] : cases) {
        // The list of Java calls grows over the whole loop, so only the difference counts. Before
        // the third case it holds 2 requests, and 2 - 2 = 0 is what that case expects.
        const std::size_t before = java().callsOf("getPurchaseSignature").size();
        const jqv::billing::InAppPurchaseInfo info = jqv::billing::GetInAppPurchaseInfo(json);
        // The joined text is empty only if all six members are, so one comparison catches a partly
        // filled result. The JSON in the message tells which case failed.
        EXPECT_EQ(info.orderId + info.productId + info.developerPayload + info.purchaseData +
                      info.purchaseDataBase64 + info.signature,
                  "")
            << json;
        EXPECT_EQ(java().callsOf("getPurchaseSignature").size() - before, signatureRequests) << json;
    }
}

TEST_F(BillingProcessorTest, ANullSignatureIsLoggedAndGivesAnEmptyText)
{
    // A Java null is different from an empty Java string: it has to be turned into an empty text
    // and leaves a line in the log.
    defineSignature(JValue::null());
    EXPECT_EQ(jqv::billing::GetPurchaseSignature("p"), "");
    EXPECT_TRUE(m_log.contains("GetPurchaseSignature return null"));
}

TEST_F(BillingProcessorTest,
       PendingPurchasesGoStraightToThePurchaseFinishedListenersAndTheLogNamesOnlyTheirIds)
{
    java().defineSingleton(kProcessor);
    const std::string first = R"({"orderId":"GPA.1","productId":"a","purchaseToken":"secret-token-1"})";
    const std::string second = R"({"orderId":"GPA.2","productId":"b","purchaseToken":"secret-token-2"})";
    java().define(kProcessor, "getPurchasesInArray", "()[Ljava/lang/String;", [&](const auto&) {
        return JValue::stringArray({first, second});
    });
    // No Update follows. The purchases are handed to the listeners inside this call, in the order
    // of the Java array, with the PurchaseFinished prefix 3.
    jqv::billing::CheckForPendingPurchase();
    EXPECT_THAT(m_received, ElementsAre("3:" + first, "3:" + second));
    // The line identifies a purchase by its length, order id and product id. The purchase token is
    // left out, which the last check confirms for both purchases.
    EXPECT_TRUE(m_log.contains("CheckForPendingPurchase INAPP_PURCHASE_DATA_LIST -> length:" +
                               std::to_string(first.size()) + " orderId:GPA.1 productId:a"));
    EXPECT_FALSE(m_log.contains("secret-token"));
}

TEST_F(BillingProcessorTest, AStoreClassWithoutSingletonOrMethodGivesNeutralResultsAndNoCall)
{
    // The lookup can stop at three points, tried in turn: nothing is defined for the class, the
    // class has no singleton, and the singleton lacks the method. Each gives an empty result or
    // does nothing.
    EXPECT_TRUE(jqv::billing::GetPurchasesInArray().empty());
    java().defineSingleton(kProcessor, false);
    EXPECT_EQ(jqv::billing::GetPurchases(), "");
    jqv::billing::CheckForPendingPurchase();
    EXPECT_TRUE(m_received.empty());
    java().defineSingleton(kProcessor);
    jqv::billing::RequestBilling("p", 0);
    EXPECT_TRUE(m_log.contains("Failed to get method id of requestBilling"));
    // Checked last so that it covers all the stages above: no lookup that failed may still lead to
    // a Java call.
    EXPECT_TRUE(java().calls().empty());
}

TEST_F(BillingProcessorTest, TheStoreCallsPassTheirArgumentsAsTheirSignaturesSay)
{
    java().defineSingleton(kProcessor);
    // The signature has to match the one the native code asks for, down to the V for a void
    // result. The handler still returns a JValue, an empty one.
    java().define(kProcessor, "getAvailableProducts", "(Ljava/lang/String;)V",
                  [](const auto&) { return JValue(); });
    java().define(kProcessor, "requestBilling", "(Ljava/lang/String;I)V",
                  [](const auto&) { return JValue(); });
    java().define(kProcessor, "consumePurchase", "(Ljava/lang/String;)V",
                  [](const auto&) { return JValue(); });
    // The ids travel as one comma-separated string, not as a Java array, which is why a single
    // argument "a,b,c" is expected below.
    jqv::billing::GetAvailableProducts({"a", "b", "c"});
    jqv::billing::RequestBilling("b", 0);
    jqv::billing::InAppPurchaseInfo info;
    // Only productId is filled in, because it is all that the consume call passes on.
    info.productId = "c";
    jqv::billing::ConsumePurchase(info);
    const auto calls = java().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments, std::vector<JValue>{JValue::string("a,b,c")});
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two values would otherwise split the macro argument.
    EXPECT_EQ(calls[1].arguments, (std::vector<JValue>{JValue::string("b"), JValue::integer(0)}));
    EXPECT_EQ(calls[2].arguments, std::vector<JValue>{JValue::string("c")});
    EXPECT_TRUE(m_log.contains("GetAvailableProducts method found"));
}

TEST(ProductConversionTest, WebApiProductsAndTheirErrors)
{
    LogCapture log;
    struct Case {
        const char* json;
        const char* price;
        int point;
        const char* id;
        const char* message;
    };
    // price, point, id and name are required with the right type, and price must be a number that
    // then becomes text. One bad member replaces the whole product by the error product: id
    // "error", empty price, 0 points. The message is optional, so a missing or mistyped one just
    // becomes empty.
    const std::vector<Case> cases = {
        {R"({"price":120,"point":100,"id":"p","name":"n"})", "120", 100, "p", ""},
        {R"({"price":120,"point":100,"id":"p","name":"n","message":"m"})", "120", 100, "p", "m"},
        {R"({"price":120,"point":100,"id":"p","name":"n","message":5})", "120", 100, "p", ""},
        {R"({"price":"120","point":100,"id":"p","name":"n"})", "", 0, "error", ""},
        {R"({"price":120,"id":"p","name":"n"})", "", 0, "error", ""},
        {R"({"price":120,"point":100,"id":3,"name":"n"})", "", 0, "error", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const jqv::billing::Product product =
            jqv::billing::WebApiJsonValueToProduct(json11::Json::parse(c.json, error));
        EXPECT_EQ(product.getPrice(), c.price) << c.json;
        EXPECT_EQ(product.getPoint(), c.point) << c.json;
        EXPECT_EQ(product.getId(), c.id) << c.json;
        EXPECT_EQ(product.getMessage(), c.message) << c.json;
    }
    EXPECT_TRUE(log.contains("[WebApiJsonValueToProduct] Json error:price"));
}

TEST(ProductConversionTest, StoreProductsHaveNoPointsAndNeedAllFourTexts)
{
    LogCapture log;
    std::string error;
    // Here Price is already text and keeps its currency sign, unlike the number of the web form.
    // Title becomes the name and Description the message, and the points stay 0.
    const jqv::billing::Product product = jqv::billing::PlatformJsonValueToProduct(
        json11::Json::parse(R"({"Price":"¥120","ProductId":"p","Title":"t","Description":"d"})", error));
    EXPECT_EQ(product.getPrice(), "¥120");
    EXPECT_EQ(product.getPoint(), 0);
    EXPECT_EQ(product.getName(), "t");
    EXPECT_EQ(product.getMessage(), "d");
    // Title and Description are both missing. The log names Title, the first one found missing.
    const jqv::billing::Product broken = jqv::billing::PlatformJsonValueToProduct(
        json11::Json::parse(R"({"Price":"1","ProductId":"p"})", error));
    EXPECT_EQ(broken.getId(), "error");
    EXPECT_TRUE(log.contains("[PlatformJsonValueToProduct] Json error:Title"));
}

// The desktop store answers on its own Java thread; the answers reach the listeners in order on
// the thread that runs Update.
TEST_F(BillingProcessorTest, TheDesktopStoresAnswersAreDrainedInOrderOnTheMainThread)
{
    // Declared before the store that is given this thread, so that the store is destroyed first.
    standin::JavaThread javaThread;
    standin::DesktopBillingProcessor store(java(), javaThread);
    store.addProduct("point.120", {"120", "120 points", "Points"});
    // The desktop store reports through these entries. Installing them hands over ownership and
    // affects the whole process, so the test installs null again at its end.
    auto pEntries = std::make_unique<standin::NativeEntries>();
    pEntries->billingEvent = &jqv::billing::onDispatchEvent;
    standin::NativeEntries::install(std::move(pEntries));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> deliveredOn;
    jqv::billing::event().addEventListener(EventType::PurchaseFinished, this, [&](const std::string&) {
        deliveredOn.push_back(std::this_thread::get_id());
    });

    jqv::billing::GetAvailableProducts({"point.120", "unknown"});
    jqv::billing::RequestBilling("point.120", 0);
    jqv::billing::RequestBilling("point.120", 0);
    // All three answers must be queued before the single Update. Without the wait, Update could
    // run in between and deliver fewer than the 3 events asserted next.
    javaThread.waitIdle();
    jqv::billing::Update();
    ASSERT_EQ(m_received.size(), 3u);
    // The id "unknown" was never added to the store, so it is left out of the answer and causes no
    // error.
    EXPECT_EQ(
        m_received[0],
        R"(0:{"products":[{"ProductId":"point.120","Price":"120","Title":"120 points","Description":"Points"}]})");
    EXPECT_THAT(m_received[1], ::testing::StartsWith(R"(3:{"orderId":"desktop-order-1")"));
    EXPECT_THAT(m_received[2], ::testing::StartsWith(R"(3:{"orderId":"desktop-order-2")"));
    EXPECT_THAT(deliveredOn, ElementsAre(mainThread, mainThread));
    EXPECT_EQ(jqv::billing::GetPurchasesInArray().size(), 2u);

    // Cuts off the "3:" that the recorder put in front, which leaves the purchase JSON as the
    // store sent it.
    const jqv::billing::InAppPurchaseInfo info = jqv::billing::GetInAppPurchaseInfo(m_received[1].substr(2));
    EXPECT_EQ(info.signature, "desktop-signature-1");
    jqv::billing::ConsumePurchase(info);
    javaThread.waitIdle();
    jqv::billing::Update();
    EXPECT_THAT(m_received.back(), ::testing::StartsWith("4:"));
    // Two purchases of the same product were open and consuming one leaves the other, so the count
    // goes from 2 to 1.
    EXPECT_EQ(jqv::billing::GetPurchasesInArray().size(), 1u);
    EXPECT_FALSE(m_log.contains("desktop-purchase-token"));
    EXPECT_FALSE(m_log.contains("desktop-signature"));
    standin::NativeEntries::install(nullptr);
}

} // namespace
