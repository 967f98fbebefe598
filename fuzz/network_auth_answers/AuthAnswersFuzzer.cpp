// Answers one web request of the authentication or the hand-over code with arbitrary bytes: the
// first byte picks the request, the second the HTTP status, the rest is the body. Every answer
// ends in exactly one outcome (an event or a callback), a used code never leaves the account
// without a token, and the body's URL decoding reads back what URL encoding wrote.
#include "network/LoginServices.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/authentication/revcode/RevCode.h"
#include "network/hostentry/HostEntry.h"
#include "network/webapi/WebApi.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/testing/Harness.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace auth = jqv::authentication;
using auth::revcode::RequestResult;

// Keeps the web requests for the run to answer; nothing leaves the process.
class PendingWeb : public jqv::LoginServices {
public:
    bool callWebApi(jqv::webapi::ApiType, jqv::webapi::RequestType, const std::string&,
                    const std::vector<jqv::webapi::Parameter>&, jqv::webapi::Callback callback) override
    {
        pending.push_back(std::move(callback));
        return true;
    }
    void popUpMessage(const std::string&, int, PopUpClosed) override {}
    void sendAnalyticsEvent(const std::string&, const AnalyticsValues&) override {}

    std::deque<jqv::webapi::Callback> pending;
};

PendingWeb& web()
{
    static PendingWeb* const s_pWeb = [] {
        auto installed = std::make_unique<PendingWeb>();
        PendingWeb* pWeb = installed.get();
        jqv::FeaturePorts::install<jqv::LoginServices>(std::move(installed));
        return pWeb;
    }();
    return *s_pWeb;
}

int s_outcomes = 0;

void countOutcome(engine::Ref*)
{
    ++s_outcomes;
}

const auth::EventType kOutcomeEvents[] = {auth::EventType::Complete, auth::EventType::RequireAgreement,
                                          auth::EventType::Error, auth::EventType::QueldaAccountSuccess,
                                          auth::EventType::QueldaAccountError};

// The authentication of one input: started with no saved token, world or code, and ended after the
// input with its listeners and stored values gone, so no input sees what an earlier one left.
struct Login {
    Login()
    {
        auth::Initialize();
        auth::ResetAccountToken();
        auth::ResetWorldID();
        auth::ResetRevCode();
        for (const auth::EventType type : kOutcomeEvents) {
            auth::AddEventListener(type, &s_outcomes, countOutcome);
        }
    }
    ~Login()
    {
        for (const auth::EventType type : kOutcomeEvents) {
            auth::RemoveEventListener(type, &s_outcomes);
        }
        auth::ResetAccountToken();
        auth::ResetWorldID();
        auth::ResetRevCode();
        auth::Terminate();
        web().pending.clear();
        harness().clearLog();
        engine::AutoreleasePool::getInstance().clear();
    }

    static engine::testing::Harness& harness()
    {
        static engine::testing::Harness s_harness;
        return s_harness;
    }
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;
};

const int kStatuses[] = {200, 400, 403, 404, 500, 503, 0, -1};

void ask(std::uint8_t request)
{
    const auto onCode = [](RequestResult, const auth::revcode::RevCode&) { ++s_outcomes; };
    switch (request % 8) {
    case 0:
        auth::ResetAccountToken();
        auth::StartAccountLogin();
        break;
    case 1:
        auth::storeString(auth::kAccountTokenKey, "A1");
        auth::StartAccountLogin();
        break;
    case 2:
        auth::AgreeToTerms();
        break;
    case 3:
        auth::RequestRegisteredQueldaAccount();
        break;
    case 4:
        auth::RequestWorldID([](bool, int) { ++s_outcomes; }, [] { ++s_outcomes; });
        break;
    case 5:
        auth::RequestGenerateRevCode(onCode);
        break;
    case 6:
        auth::RequestExistenceCheck("CODE",
                                    [](RequestResult result, const auth::revcode::ExistenceInfo& info) {
                                        if (result != RequestResult::Ok && !info.accountToken.empty()) {
                                            std::abort();
                                        }
                                        ++s_outcomes;
                                    });
        break;
    default:
        auth::storeString(auth::kAccountTokenKey, "A1");
        auth::RequestUseRevCode("CODE", onCode);
        break;
    }
}

void checkUrlDecoding(const std::string& body)
{
    const std::string decoded = jqv::webapi::UrlDecode(body);
    if (decoded.size() > body.size() || jqv::webapi::UrlDecode(jqv::webapi::UrlEncode(decoded)) != decoded) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    web();
    Login::harness();
    const Login login;
    s_outcomes = 0;
    ask(data[0]);
    if (web().pending.size() != 1) {
        std::abort();
    }
    const jqv::webapi::Callback answer = std::move(web().pending.front());
    web().pending.clear();
    const int status = kStatuses[data[1] % (sizeof kStatuses / sizeof kStatuses[0])];
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    answer(status, body);
    // An answer that leads to the next request is an outcome too.
    if (s_outcomes + static_cast<int>(web().pending.size()) != 1) {
        std::abort();
    }
    if (auth::GetSavedAccountToken().empty() && data[0] % 8 == 7) {
        std::abort();
    }
    checkUrlDecoding(body);
    return 0;
}
