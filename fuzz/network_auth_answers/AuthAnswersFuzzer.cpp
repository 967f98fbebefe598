// Answers one web request of the authentication or the hand-over code with arbitrary bytes, or gives
// the game server's answer to the account login those bytes as its arguments through the real
// session, on its own or to the login executor's authentication: the first byte picks the request,
// the second the HTTP status, the rest is the body. Every web answer ends in exactly one outcome (an
// event or a callback), the login answer in at most one, every failure carries its detail and ends
// the executor's run (a refused or suspended account through its warning, any other through a
// pop-up), a used code never leaves the account without a token, and the body's URL decoding reads
// back what URL encoding wrote.
#include "base/object/CCCapsule.h"
#include "network/LoginServices.h"
#include "network/NetworkSession.h"
#include "network/authentication/AuthErrorInfo.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/authentication/revcode/RevCode.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Login.h"
#include "network/port/WarningReceiveInfo.h"
#include "network/webapi/WebApi.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/QuietHarness.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace auth = jqv::authentication;
using auth::revcode::RequestResult;

// Keeps the web requests for the run to answer and records the screens a login run shows, each
// closed at once; nothing leaves the process.
class PendingWeb : public jqv::LoginServices {
public:
    bool callWebApi(jqv::webapi::ApiType, jqv::webapi::RequestType, const std::string&,
                    const std::vector<jqv::webapi::Parameter>&, jqv::webapi::Callback callback) override
    {
        pending.push_back(std::move(callback));
        return true;
    }
    void popUpMessage(const std::string&, int, PopUpClosed onClosed) override
    {
        ++popUps;
        onClosed(kOkButton);
    }
    void openWarningWindow(const jqv::WarningReceiveInfo& info, std::function<void()> onClosed) override
    {
        warnings.push_back(info);
        onClosed();
    }
    void sendAnalyticsEvent(const std::string&, const AnalyticsValues&) override {}

    std::deque<jqv::webapi::Callback> pending;
    int popUps = 0;
    std::vector<jqv::WarningReceiveInfo> warnings;
};

// What every input shares: the frames, the web that keeps the requests, and a host that
// authenticates through the web. Made once and never destroyed, so no port outlives what it points
// to at the process's end.
struct Process {
    fuzzsupport::QuietHarness harness;
    PendingWeb* pWeb = nullptr;

    Process()
    {
        auto installed = std::make_unique<PendingWeb>();
        pWeb = installed.get();
        jqv::FeaturePorts::install<jqv::LoginServices>(std::move(installed));
        if (!jqv::HostEntry::loadHostEntryFromText(
                R"({"world":[{"name":"w1","worldnumber":[1],"authentication":true}]})", "w1")) {
            std::abort();
        }
    }
};

Process& process()
{
    static Process* const s_pProcess = new Process();
    return *s_pProcess;
}

PendingWeb& web()
{
    return *process().pWeb;
}

int s_outcomes = 0;
int s_failures = 0;
auth::AuthErrorInfo s_lastFailure;

void countOutcome(engine::Ref*)
{
    ++s_outcomes;
}

// A failure says why: its detail comes with it.
void countFailure(engine::Ref* pDetail)
{
    const auto* pError = dynamic_cast<jqv::CCCapsule<auth::AuthErrorInfo>*>(pDetail);
    if (!pError) {
        std::abort();
    }
    s_lastFailure = pError->getValue();
    ++s_failures;
    ++s_outcomes;
}

const auth::EventType kOutcomeEvents[] = {auth::EventType::Complete, auth::EventType::RequireAgreement,
                                          auth::EventType::Error, auth::EventType::QueldaAccountSuccess,
                                          auth::EventType::QueldaAccountError};

// The authentication of one input: started with no saved token, world or code, and ended after the
// input with its listeners and requests gone, so no input sees what an earlier one left.
struct Login {
    Login()
    {
        auth::Initialize();
        auth::ResetAccountToken();
        auth::ResetWorldID();
        auth::ResetRevCode();
        for (const auth::EventType type : kOutcomeEvents) {
            auth::AddEventListener(type, &s_outcomes,
                                   type == auth::EventType::Error ? countFailure : countOutcome);
        }
    }
    ~Login()
    {
        for (const auth::EventType type : kOutcomeEvents) {
            auth::RemoveEventListener(type, &s_outcomes);
        }
        jqv::login::terminate();
        auth::Terminate();
        web().pending.clear();
        web().popUps = 0;
        web().warnings.clear();
        engine::AutoreleasePool::getInstance().clear();
    }
    Login(const Login&) = delete;
    Login& operator=(const Login&) = delete;
};

const int kStatuses[] = {200, 400, 403, 404, 500, 503, 0, -1};
constexpr std::uint8_t kRequests = 10;
constexpr std::uint8_t kLoginAnswer = 8;
constexpr std::uint8_t kExecutorLoginAnswer = 9;
// The run's end takes a frame for the failure's screen and one for the exit's.
constexpr int kRunFrames = 8;
constexpr int kRefusedAccount = 3;
constexpr int kSuspendedAccount = 4;

// The game server's answer to the account login, with the bytes as its result, session token and
// expiry, through the session the game receives it on.
void receiveLoginAnswer(const std::string& arguments)
{
    static jqv::NetworkSession s_session(nullptr);
    const std::uint32_t id =
        GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response;
    std::vector<std::uint8_t> message(sizeof id + arguments.size());
    std::memcpy(message.data(), &id, sizeof id);
    std::memcpy(message.data() + sizeof id, arguments.data(), arguments.size());
    fuzzsupport::dispatch(s_session, message.data(), message.size());
}

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The login executor's authentication, waiting on its account's registration, hears the game
// server's login answer. A failure ends the run with its screen and the exit's pop-up: a refused or
// suspended account's warning with the server's message, any other failure's pop-up.
void receiveLoginAnswerInRun(const std::string& arguments)
{
    PendingWeb& screens = web();
    require(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(jqv::login::Context()));
    process().harness.step();
    require(screens.pending.size() == 1);
    receiveLoginAnswer(arguments);
    for (int frame = 0; frame < kRunFrames && jqv::login::isExecuting(); ++frame) {
        process().harness.step();
    }
    if (s_failures == 0) {
        require(screens.warnings.empty());
        return;
    }
    require(!jqv::login::isExecuting());
    const bool warned = s_lastFailure.code == kRefusedAccount || s_lastFailure.code == kSuspendedAccount;
    require(screens.warnings.size() == (warned ? 1u : 0u) && screens.popUps == (warned ? 1 : 2));
    if (warned) {
        require(screens.warnings.front().kind == static_cast<std::uint32_t>(s_lastFailure.code));
        require(screens.warnings.front().message == s_lastFailure.message);
    }
}

void ask(std::uint8_t request)
{
    const auto onCode = [](RequestResult, const auth::revcode::RevCode&) { ++s_outcomes; };
    switch (request % kRequests) {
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
    // The harness goes first: the authentication keeps its values in its data folder.
    PendingWeb& requests = web();
    const Login login;
    s_outcomes = 0;
    s_failures = 0;
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (data[0] % kRequests == kExecutorLoginAnswer) {
        receiveLoginAnswerInRun(body);
        return 0;
    }
    if (data[0] % kRequests == kLoginAnswer) {
        receiveLoginAnswer(body);
        // A refused session token asks for a new one; the client version's refusal ends nothing.
        if (s_outcomes + static_cast<int>(requests.pending.size()) > 1) {
            std::abort();
        }
        return 0;
    }
    ask(data[0]);
    if (requests.pending.size() != 1) {
        std::abort();
    }
    const jqv::webapi::Callback answer = std::move(requests.pending.front());
    requests.pending.clear();
    const int status = kStatuses[data[1] % (sizeof kStatuses / sizeof kStatuses[0])];
    answer(status, body);
    // An answer that leads to the next request is an outcome too.
    if (s_outcomes + static_cast<int>(requests.pending.size()) != 1) {
        std::abort();
    }
    if (auth::GetSavedAccountToken().empty() && data[0] % kRequests == 7) {
        std::abort();
    }
    checkUrlDecoding(body);
    return 0;
}
