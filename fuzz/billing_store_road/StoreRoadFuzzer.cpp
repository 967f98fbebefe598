// Drives the in-app purchase singleton's store road with a script of steps: product requests, web
// API answers of any status and body, the store's six events with any text, point updates and clock
// steps. The product callback runs at most once per request and always within 15 s with at most
// kMaxProducts products; a consume follows only an accepted receipt; the kept hooks stay within their
// cap while there is no game server.
#include "billing/BillingLimits.h"
#include "billing/InAppPurchase.h"
#include "network/port/OwnPort.h"
#include "network/shop/RpcUpdateUserPointAfterPurchaseForAndroid.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform/android/billing/BillingProcessor.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transport.h"
#include "fuzz/support/QuietHarness.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr const char* kProcessor = "com/tornav/jqv/billing/BillingProcessor";

// Keeps every web request until the script answers it.
class HeldWeb : public engine::net::Transport {
public:
    struct Held {
        bool post = false;
        Done done;
    };
    void perform(engine::net::HttpExchange exchange, Done done) override
    {
        const std::lock_guard<std::mutex> lock(mutex);
        held.push_back(Held{exchange.method == engine::net::HttpRequest::Method::Post, std::move(done)});
    }
    void stop() override {}

    std::mutex mutex; // Guards held.
    std::deque<Held> held;
};

class FixedBase : public jqv::webapi::BaseUrlSource {
public:
    std::string baseUrl(jqv::webapi::ApiType) const override { return "http://web.test/"; }
};

class LoggedIn : public jqv::OwnPort {
public:
    std::uint64_t getLoginCUID() const override { return 101; }
    void setPaymentPoint(unsigned, unsigned) override {}
};

// What every input shares: the frames, the web that holds every request and the ports.
struct Process {
    fuzzsupport::QuietHarness harness;
    HeldWeb* pWeb = nullptr;

    Process()
    {
        holdWeb();
        jqv::FeaturePorts::install<jqv::OwnPort>(std::make_unique<LoggedIn>());
        jqv::FeaturePorts::install<jqv::webapi::BaseUrlSource>(std::make_unique<FixedBase>());
    }
    // Time passes in one frame: the store road's limits read the clock, not the frames run.
    void passTime(double seconds)
    {
        harness.clock().advance(seconds);
        harness.step();
    }
    // An empty web in place of the one in use, whose requests the client drops with it.
    void holdWeb()
    {
        auto pHeld = std::make_unique<HeldWeb>();
        pWeb = pHeld.get();
        engine::net::HttpClient::getInstance()->setTransport(std::move(pHeld));
    }
};

Process& process()
{
    static Process* const s_pProcess = new Process();
    return *s_pProcess;
}

// One input's store road: the purchase singleton and the Java side are made for the input and gone
// after it with the requests it left unanswered, so every input starts alike and leaves nothing.
struct Road {
    std::shared_ptr<standin::FakeJavaCaller> pJava = std::make_shared<standin::FakeJavaCaller>();
    int consumes = 0;

    Road()
    {
        standin::JavaCallers::install(pJava);
        pJava->defineSingleton(kProcessor);
        pJava->define(kProcessor, "getAvailableProducts", "(Ljava/lang/String;)V",
                      [](const auto&) { return standin::JValue::null(); });
        pJava->define(kProcessor, "consumePurchase", "(Ljava/lang/String;)V", [this](const auto&) {
            ++consumes;
            return standin::JValue::null();
        });
        pJava->define(kProcessor, "getPurchasesInArray", "()[Ljava/lang/String;",
                      [](const auto&) { return standin::JValue::stringArray({}); });
        pJava->define(kProcessor, "getPurchaseSignature", "(Ljava/lang/String;)Ljava/lang/String;",
                      [](const auto&) { return standin::JValue::string("sig"); });
        jqv::billing::InAppPurchase::getInstance()->startup();
    }
    ~Road()
    {
        jqv::billing::InAppPurchase::destroyInstance();
        process().holdWeb();
        engine::AutoreleasePool::getInstance().clear();
        standin::JavaCallers::install(nullptr);
    }
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;
};

class Script {
public:
    Script(const std::uint8_t* pData, std::size_t size) : m_pData(pData), m_size(size) {}
    bool atEnd() const { return m_size == 0; }
    std::uint8_t byte()
    {
        if (m_size == 0) {
            return 0;
        }
        --m_size;
        return *m_pData++;
    }
    std::string text()
    {
        std::size_t length = byte();
        length = length == 255 ? std::min<std::size_t>(m_size, 4096) : std::min<std::size_t>(length, m_size);
        std::string value(reinterpret_cast<const char*>(m_pData), length);
        m_pData += length;
        m_size -= length;
        return value;
    }

private:
    const std::uint8_t* m_pData;
    std::size_t m_size;
};

const int kStatuses[] = {200, 201, 299, 300, 400, 500, 0, 408};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    Process& w = process();
    Road road;
    const std::shared_ptr<jqv::billing::InAppPurchase> pPurchase = jqv::billing::InAppPurchase::getInstance();
    Script script(pData, size);
    std::vector<int> answers;
    int acceptedReceipts = 0;
    for (int steps = 0; !script.atEnd() && steps < 64; ++steps) {
        switch (script.byte() % 9) {
        case 0: {
            const std::size_t index = answers.size();
            answers.push_back(0);
            // A refused request drops its callback: only a taken one must be answered.
            const bool taken = pPurchase->requestProducts(
                [&answers, index](jqv::billing::InAppPurchase::Result,
                                  const std::vector<jqv::billing::Product>& products,
                                  const jqv::billing::MonthlyUsage&) {
                    if (++answers[index] > 1 || products.size() > jqv::billing::kMaxProducts) {
                        std::abort();
                    }
                });
            if (!taken) {
                answers[index] = 1;
            }
            break;
        }
        case 1: {
            const int status = kStatuses[script.byte() % 8];
            std::string body = script.text();
            HeldWeb::Held held;
            {
                const std::lock_guard<std::mutex> lock(w.pWeb->mutex);
                if (w.pWeb->held.empty()) {
                    break;
                }
                held = std::move(w.pWeb->held.front());
                w.pWeb->held.pop_front();
            }
            acceptedReceipts += held.post && status >= 200 && status <= 299 ? 1 : 0;
            held.done(engine::net::HttpResponse(true, status, std::vector<char>(body.begin(), body.end())));
            break;
        }
        case 2:
            jqv::billing::PushBillingEvent(jqv::billing::EventType::AvailableProducts, script.text());
            break;
        case 3:
            jqv::billing::PushBillingEvent(jqv::billing::EventType::PurchaseFinished, script.text());
            break;
        case 4:
            jqv::billing::PushBillingEvent(jqv::billing::EventType::ConsumeFinished, script.text());
            break;
        case 5:
            jqv::billing::PushBillingEvent(static_cast<jqv::billing::EventType>(1 + script.byte() % 2 * 4),
                                           script.text());
            break;
        case 6:
            w.passTime(static_cast<double>(script.byte() % 20));
            break;
        case 7: {
            auto* pUpdate = jqv::RpcUpdateUserPointAfterPurchaseForAndroid::create();
            pUpdate->result.setValue(script.byte() % 3);
            pUpdate->point = script.byte();
            pPurchase->onUpdateUserPointAfterPurchaseFor(pUpdate);
            break;
        }
        default:
            w.harness.step();
            break;
        }
    }
    w.harness.step(2);
    if (road.consumes > acceptedReceipts ||
        pPurchase->getPendingHooks().size() > jqv::billing::kMaxPendingHooks) {
        std::abort();
    }
    // Every product request ends within the wait limit.
    if (pPurchase->isProductRequestWaiting()) {
        w.passTime(15.5);
    }
    if (pPurchase->isProductRequestWaiting()) {
        std::abort();
    }
    for (const int answered : answers) {
        if (answered != 1) {
            std::abort();
        }
    }
    return 0;
}
