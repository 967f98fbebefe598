// The store road of the in-app purchase singleton against the desktop store, a local web API and the
// scripted game server: products and the store's view, receipts, consumes, the hook and the points.
#include "StoreFixture.h"

#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/shop/RpcUpdateUserPointAfterPurchaseForAndroid.h"
#include "network/webapi/WebApi.h"
#include "system/storage/Base64.h"

#include "testing/peer/GameProcedureWriter.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using jqv::billing::InAppPurchase;
using jqv::billing::Product;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// hooksSent() picks the peer's received procedures by this ID, and hookBytes() writes the expected
// ones with it.
constexpr std::uint32_t kHookId = 0x206e0ddf;
// The server's answer to a hook. After the ID come the result, the paid and free points, one more
// number, then the order and product IDs. The tests send a result of 0 for a credit and 2 for a
// repeated hook.
constexpr std::uint32_t kPointUpdateAfterPurchaseId = 0x7a6ed188;
// The purchase as the store reports it. Its order and product IDs end up in the hook, and its
// token must not show up in a log line.
constexpr const char* kPendingJson =
    R"({"orderId":"GPA.1","productId":"jqv.point.300","developerPayload":"","purchaseToken":"tok-secret"})";
// The price and names differ from the store's own, so a merged product shows which side each field
// came from. The desktop store does not offer jqv.point.999, and last_at is a number written as
// text.
constexpr const char* kProducts =
    R"({"products":[{"price":3000,"point":300,"id":"jqv.point.300","name":"300 stones web"},
                    {"price":9000,"point":999,"id":"jqv.point.999","name":"999 stones"}],
        "monthly_usage":{"price":120,"last_at":"1700000000"}})";

// The result starts as a failure, so an answer that was never filled in cannot pass for a success.
struct ProductsAnswer {
    InAppPurchase::Result result = InAppPurchase::kResult_Failure;
    std::vector<Product> products;
    jqv::billing::MonthlyUsage usage;
};

// The texts must keep this order, the order ID before the product ID, because the tests compare
// whole procedures byte for byte.
std::string hookBytes(const std::string& orderId, const std::string& productId)
{
    return testkit::GameProcedureWriter(kHookId).text(orderId).text(productId).bytes();
}

// The singleton under test stands between three ends: the desktop store, the local web API and the
// scripted game server. A purchase passes from the store to the web API as a receipt, is consumed
// at the store, and is then reported to the game server as a hook.
class InAppPurchaseTest : public StoreFixture {
protected:
    // Empty until the callback has run, so settle() can wait on it. Tests that ask repeatedly must
    // reset it before each request.
    std::optional<ProductsAnswer> m_answer;
    // Counts every callback and is not cleared with m_answer, so a second answer to the same
    // request would be noticed.
    int m_answers = 0;

    // The callback copies what it is given, because the product list and the usage come as
    // references that belong to the caller.
    InAppPurchase::ProductsCallback recordProducts()
    {
        return [this](InAppPurchase::Result result, const std::vector<Product>& products,
                      const jqv::billing::MonthlyUsage& usage) {
            ++m_answers;
            m_answer = ProductsAnswer{result, products, usage};
        };
    }

    std::vector<std::string> hooksSent() const { return m_game.peer().receivedGameProcedures(kHookId); }

    // A hook needs both the connection to the game server and a logged-in character; one without
    // the other is not enough.
    void logInCharacter()
    {
        m_game.login();
        own().setLoginCUID(101);
    }
};

TEST_F(InAppPurchaseTest, ThePendingPurchaseIsHandedOverConsumedHookedAndCreditedByteForByte)
{
    // The purchase has to be with the store before startup(), since startup is what looks for
    // pending purchases and hands them over.
    m_store.addPendingPurchase("jqv.point.300", kPendingJson);
    m_web.answer("/provide_for_android", answerOf(200, R"({"result":1,"order_id":"GPA.1"})"));
    logInCharacter();

    purchase().startup();
    ASSERT_TRUE(settle([&] { return !hooksSent().empty(); }));

    const auto requests = m_web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The receipt travels as Base64 and is then URL-encoded, since the characters +, / and = have
    // their own meaning in a form body.
    const std::string base64 =
        jqv::base64::Encode(kPendingJson, static_cast<unsigned>(std::string(kPendingJson).size()));
    EXPECT_EQ(requests[0].body, "account_token=&purchase_data=" + jqv::webapi::UrlEncode(base64) +
                                    "&signature=desktop-signature-pending-jqv.point.300");
    EXPECT_THAT(hooksSent(), ElementsAre(hookBytes("GPA.1", "jqv.point.300")));
    // An empty list shows that the purchase was consumed, since the store keeps it until then.
    EXPECT_TRUE(jqv::billing::GetPurchasesInArray().empty());

    // The server credits the purchase: the own character's points follow, paid before free.
    m_game.peer().sendGameProcedure(testkit::GameProcedureWriter(kPointUpdateAfterPurchaseId)
                                        .u32(0)
                                        .u32(120)
                                        .u32(30)
                                        .u32(0)
                                        .text("GPA.1")
                                        .text("jqv.point.300")
                                        .bytes());
    ASSERT_TRUE(m_harness.runUntil([&] { return !own().points.empty(); }));
    EXPECT_THAT(own().points, ElementsAre(std::make_pair(120u, 30u)));

    // Neither the token, the encoded receipt, which decodes to the token, nor the signature may
    // appear in any line. The last check shows what the log holds instead: the order ID and the
    // encoded receipt's length.
    for (const std::string& line : m_harness.logLines()) {
        for (const std::string& secret :
             {std::string("tok-secret"), base64, std::string("desktop-signature")}) {
            EXPECT_THAT(line, Not(HasSubstr(secret)));
        }
    }
    EXPECT_TRUE(m_log.contains("inAppPurchaseInfo. orderId GPA.1, originalReceipt <" +
                               std::to_string(base64.size()) + " bytes>"));
}

TEST_F(InAppPurchaseTest, TheReceiptAnswerDecidesTheConsumeAndTheBuyResult)
{
    // Only status 200 with the number 1 as result and the purchase's own order ID leads to a
    // consume. A result of 1 for another order is ChargeFailed. A refusal, an error status, a
    // result given as text, and a body that is no JSON all come out as NotCharged.
    struct Case {
        int status;
        const char* body;
        bool consumed;
        std::optional<InAppPurchase::BuyResult> result;
    };
    // The store numbers its orders from 1, so the n-th case buys "desktop-order-<n>".
    const Case cases[] = {
        {200, R"({"result":1,"order_id":"desktop-order-1"})", true, InAppPurchase::kBuyResult_Succeeded},
        {200, R"({"result":1,"order_id":"another"})", false, InAppPurchase::kBuyResult_ChargeFailed},
        {200, R"({"result":0,"order_id":"desktop-order-3"})", false, InAppPurchase::kBuyResult_NotCharged},
        {500, R"({"result":1,"order_id":"desktop-order-4"})", false, InAppPurchase::kBuyResult_NotCharged},
        {200, R"({"result":"1","order_id":"desktop-order-5"})", false, InAppPurchase::kBuyResult_NotCharged},
        {200, "not json", false, InAppPurchase::kBuyResult_NotCharged},
    };
    m_web.answer("/get_products", answerOf(200, kProducts));
    purchase().startup();
    // The list is fetched before the first purchase because the bought product is looked up in it.
    ASSERT_TRUE(purchase().requestProducts(recordProducts()));
    ASSERT_TRUE(settle([&] { return m_answer.has_value(); }));
    // Counts the purchases left with the store over all cases: 0 after the first, then one more
    // with each refused receipt, up to 5.
    std::size_t held = 0;
    for (const Case& c : cases) {
        m_web.answer("/provide_for_android", answerOf(c.status, c.body));
        std::optional<InAppPurchase::BuyResult> result;
        Product bought;
        // The name "n" and the 1 given here differ from the listed product, so the checks on the
        // first case show that the callback gets the list's entry and not this argument.
        ASSERT_TRUE(purchase().buyProduct(Product("p", 1, "jqv.point.300", "n", ""),
                                          [&](InAppPurchase::BuyResult r, const Product& product) {
                                              result = r;
                                              bought = product;
                                          }));
        // Taken before the answer is awaited. The purchases held from earlier cases must not be
        // sent along, so each case may add just one receipt.
        const std::size_t posts = requestsTo("/provide_for_android");
        ASSERT_TRUE(settle([&] { return result.has_value(); })) << c.body;
        EXPECT_EQ(result, c.result) << c.body;
        EXPECT_EQ(requestsTo("/provide_for_android"), posts + 1) << c.body;
        // A refused receipt leaves its purchase with the store.
        held += c.consumed ? 0 : 1;
        EXPECT_EQ(jqv::billing::GetPurchasesInArray().size(), held) << c.body;
        if (c.consumed) {
            // The consumed product is the listed one, with the web API's points.
            EXPECT_EQ(bought.getPoint(), 300);
            EXPECT_EQ(bought.getName(), "300 stones web");
        }
    }
    // Left by the case whose result is the text "1": it is valid JSON, but the value has the wrong
    // type and is not converted.
    EXPECT_TRUE(m_log.contains("[onPurchaseFinished] Json error:Not number Type"));
}

TEST_F(InAppPurchaseTest, AReplayWhileTheHandOverIsInFlightSendsNothingMore)
{
    m_store.addPendingPurchase("jqv.point.300", kPendingJson);
    // The refusal matters for the second half: it keeps the purchase with the store, so there is
    // something left to replay.
    m_web.answer("/provide_for_android", answerOf(200, R"({"result":0})"));
    purchase().startup();
    // No frame has run: the first hand-over's answer cannot have arrived.
    jqv::billing::CheckForPendingPurchase();
    // The mark is kept per order ID and lasts until the answer has been handled, whatever that
    // answer says.
    EXPECT_TRUE(purchase().isHandOverInFlight("GPA.1"));
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(5)));
    // The first receipt has already arrived; the extra half second gives a wrongly sent second one
    // time to show up.
    m_harness.runFor(0.5);
    EXPECT_EQ(requestsTo("/provide_for_android"), 1u);
    EXPECT_TRUE(m_log.contains("order GPA.1 is being handed over: replay skipped"));

    // Refused, the purchase stays with the store and the next replay hands it over again.
    ASSERT_TRUE(settle([&] { return !purchase().isHandOverInFlight("GPA.1"); }));
    jqv::billing::CheckForPendingPurchase();
    // The count runs from the beginning, so 2 means one further hand-over after the refusal.
    ASSERT_TRUE(m_web.waitForRequests(2, std::chrono::seconds(5)));
    EXPECT_EQ(jqv::billing::GetPurchasesInArray().size(), 1u);
}

TEST_F(InAppPurchaseTest, ProductAnswersGiveTheirResultsAndTheStoresView)
{
    // An empty list is a success that needs no store. Products without monthly_usage fail although
    // the products themselves are well formed. The store is asked only when there are products to
    // look up.
    struct Case {
        const char* body;
        InAppPurchase::Result result;
        std::vector<std::string> ids;
        bool storeAsked;
    };
    const Case cases[] = {
        {R"({"products":[],"monthly_usage":{"price":0,"last_at":"0"}})",
         InAppPurchase::kResult_Success,
         {},
         false},
        {R"({"products":[{"price":3000,"point":300,"id":"jqv.point.300","name":"n"}]})",
         InAppPurchase::kResult_Failure,
         {},
         false},
        {"not json", InAppPurchase::kResult_Failure, {}, false},
        {kProducts, InAppPurchase::kResult_Success, {"jqv.point.300"}, true},
    };
    purchase().startup();
    for (const Case& c : cases) {
        m_web.answer("/get_products", answerOf(200, c.body));
        m_answer.reset();
        // The recorded calls pile up over the cases, so the count before the request is what shows
        // whether this case asked the store.
        const std::size_t asked = m_pJava->callsOf("getAvailableProducts").size();
        ASSERT_TRUE(purchase().requestProducts(recordProducts()));
        ASSERT_TRUE(settle([&] { return m_answer.has_value(); })) << c.body;
        EXPECT_EQ(m_answer->result, c.result) << c.body;
        std::vector<std::string> ids;
        for (const Product& product : m_answer->products) {
            ids.push_back(product.getId());
        }
        EXPECT_EQ(ids, c.ids) << c.body;
        EXPECT_EQ(m_pJava->callsOf("getAvailableProducts").size() > asked, c.storeAsked) << c.body;
    }
    // The merged product: the store's price and description, the web API's points and name.
    ASSERT_EQ(m_answer->products.size(), 1u);
    EXPECT_EQ(
        m_answer->products[0].toString(),
        R"({ "price":"NT$90", "point":300, "id":"jqv.point.300", "name":"300 stones web", "message":"d" })");
    EXPECT_EQ(m_answer->usage.price, 120);
    // The web API sent this as the text "1700000000"; the answer carries it as a number.
    EXPECT_EQ(m_answer->usage.lastAt, 1700000000);
    // The store gets all the IDs in one call, joined by a comma, including the one it does not
    // know.
    EXPECT_EQ(m_pJava->callsOf("getAvailableProducts").back().arguments,
              std::vector<standin::JValue>{standin::JValue::string("jqv.point.300,jqv.point.999")});
    // The singleton keeps the web API's products; a store product it does not list is left out.
    EXPECT_EQ(purchase().getProducts().size(), 2u);
    EXPECT_EQ(purchase().getProductByPoint(999)->getId(), "jqv.point.999");
    m_answer.reset();
    m_web.answer("/get_products", answerOf(200, kProducts));
    // The store keeps this request to itself; the test answers for it.
    m_pJava->define(standin::DesktopBillingProcessor::kClass, "getAvailableProducts", "(Ljava/lang/String;)V",
                    [](const auto&) { return standin::JValue::null(); });
    ASSERT_TRUE(purchase().requestProducts(recordProducts()));
    // A new request empties the kept list first, so a filled list means that the web API's answer
    // to this request is in and only the store's is awaited.
    ASSERT_TRUE(settle([&] { return !purchase().getProducts().empty(); }));
    purchase().onAvailableProducts(
        R"({"products":[{"Price":"1","ProductId":"stray","Title":"Stray","Description":""}]})");
    // The stray product is dropped and logged, yet the request still ends with an answer, an empty
    // one, instead of waiting on.
    ASSERT_TRUE(m_answer.has_value());
    EXPECT_TRUE(m_answer->products.empty());
    EXPECT_TRUE(m_log.contains("Product mismatch error stray:Stray"));
    EXPECT_EQ(m_web.requestLines().front(), "GET /get_products?platform_type=android&account_token=");
}

TEST_F(InAppPurchaseTest, ASilentStoreEndsTheRequestAfterFifteenSecondsAndASecondWaitingRequestIsRefused)
{
    // The store takes the request and never answers.
    m_pJava->define(standin::DesktopBillingProcessor::kClass, "getAvailableProducts", "(Ljava/lang/String;)V",
                    [](const auto&) { return standin::JValue::null(); });
    m_web.answer("/get_products", answerOf(200, kProducts));
    purchase().startup();
    ASSERT_TRUE(purchase().requestProducts(recordProducts()));
    // Two products mean the web API's half is done, so the request is now waiting for the store
    // alone.
    ASSERT_TRUE(settle([&] { return purchase().getProducts().size() == 2; }));
    int refusedAnswers = 0;
    // The refusal is told by the return value only; the callback given here is never called. The
    // call still empties the kept product list, as the next check shows.
    EXPECT_FALSE(purchase().requestProducts([&](InAppPurchase::Result, const std::vector<Product>&,
                                                const jqv::billing::MonthlyUsage&) { ++refusedAnswers; }));
    EXPECT_TRUE(purchase().getProducts().empty());

    // The waits of 14 s and 1.5 s stand on either side of the fifteen-second limit: no answer
    // before it, a failure after it.
    m_harness.runFor(14.0);
    EXPECT_FALSE(m_answer.has_value());
    m_harness.runFor(1.5);
    ASSERT_TRUE(m_answer.has_value());
    EXPECT_EQ(m_answer->result, InAppPurchase::kResult_Failure);
    EXPECT_TRUE(m_answer->products.empty());
    EXPECT_EQ(m_answers, 1);
    EXPECT_EQ(refusedAnswers, 0);
    // A late store answer finds no request; the next request is taken again.
    purchase().onAvailableProducts(R"({"products":[]})");
    EXPECT_EQ(m_answers, 1);
    // Being accepted shows that the timeout gave the waiting place free again.
    EXPECT_TRUE(purchase().requestProducts(recordProducts()));
}

TEST_F(InAppPurchaseTest, AHookWithoutTheGameServerGoesOutOnceItAndTheCharacterAreBack)
{
    purchase().startup();
    // The event is fed in as if the store had just finished a consume. There is no game server
    // connection yet, so the hook can only be queued.
    jqv::billing::onDispatchEvent("OnConsumeFinished", std::string(kPendingJson));
    m_harness.step(2);
    ASSERT_EQ(purchase().getPendingHooks().size(), 1u);
    EXPECT_EQ(purchase().getPendingHooks().front().orderId, "GPA.1");

    logInCharacter();
    ASSERT_TRUE(m_harness.runUntil([&] { return !hooksSent().empty(); }));
    // A hook left in the queue would go out again in these steps and make a second entry in the
    // list below.
    m_harness.step(5);
    EXPECT_THAT(hooksSent(), ElementsAre(hookBytes("GPA.1", "jqv.point.300")));
    EXPECT_TRUE(purchase().getPendingHooks().empty());

    // The server answers a repeated hook as already processed: nothing changes.
    m_game.peer().sendGameProcedure(testkit::GameProcedureWriter(kPointUpdateAfterPurchaseId)
                                        .u32(2)
                                        .u32(999)
                                        .u32(999)
                                        .u32(0)
                                        .text("GPA.1")
                                        .text("jqv.point.300")
                                        .bytes());
    // Nothing is expected to happen, so there is no condition to wait for; a second is long enough
    // for the answer to arrive. The 999s would stand out in the points if it were credited.
    m_harness.runFor(1.0);
    EXPECT_TRUE(own().points.empty());
}

TEST_F(InAppPurchaseTest, EveryStoreEventAndServerRefusalEndsAWaitingPurchaseWithItsResult)
{
    // Pairs a store event with the one result it must give the waiting purchase.
    struct Case {
        const char* event;
        InAppPurchase::BuyResult result;
    };
    const Case cases[] = {
        {"OnPurchaseCancelled", InAppPurchase::kBuyResult_Cancelled},
        {"OnPurchaseError", InAppPurchase::kBuyResult_PurchaseFailed},
        {"OnConsumeError", InAppPurchase::kBuyResult_ChargeFailed},
        {"OnConsumeFinished", InAppPurchase::kBuyResult_MaybeSucceeded},
    };
    purchase().startup();
    // The store accepts the purchase and stays silent, so it keeps waiting until the test sends
    // the event.
    m_pJava->define(standin::DesktopBillingProcessor::kClass, "requestBilling", "(Ljava/lang/String;I)V",
                    [](const auto&) { return standin::JValue::null(); });
    for (const Case& c : cases) {
        std::vector<InAppPurchase::BuyResult> results;
        ASSERT_TRUE(purchase().buyProduct(
            Product(), [&](InAppPurchase::BuyResult r, const Product&) { results.push_back(r); }));
        // Only one purchase may wait at a time. That the next round's buyProduct() succeeds shows
        // in turn that the event has freed the place.
        EXPECT_FALSE(purchase().buyProduct(Product(), nullptr));
        jqv::billing::onDispatchEvent(c.event, std::string(kPendingJson));
        m_harness.step(2);
        // Matching a list of one also proves that the callback ran exactly once.
        EXPECT_THAT(results, ElementsAre(c.result)) << c.event;
    }
    // The server's refusal after a consume is no success.
    std::vector<InAppPurchase::BuyResult> results;
    ASSERT_TRUE(purchase().buyProduct(
        Product(), [&](InAppPurchase::BuyResult r, const Product&) { results.push_back(r); }));
    // A result other than 0 is a refusal. It is dispatched straight to the receive event, past the
    // scripted peer, and the callback has run by the time dispatch() returns, so no step is
    // needed.
    auto* pRefusal = jqv::RpcUpdateUserPointAfterPurchaseForAndroid::create();
    pRefusal->result.setValue(1);
    jqv::NetworkManager::event[jqv::ReceiveEventType::S_GMCL_UPDATE_USER_POINT_AFTER_PURCHASE_FOR_ANDROID]
        .dispatch(static_cast<jqv::NetworkObject*>(pRefusal));
    EXPECT_THAT(results, ElementsAre(InAppPurchase::kBuyResult_NotCharged));
    // Neither the events nor the refusal may touch the character's points.
    EXPECT_TRUE(own().points.empty());
}

} // namespace
