// Arbitrary bytes as the community web API's character detail that the login asks for once the game
// server has logged its character in, read by the start-up's login services: the login executor's
// authentication over a session to a scripted game server, with the character list and the character
// login answer received by the game. The answer's status is not looked at, so the whole input is its
// body. The login has ended before the answer, the detail of the logged-in character is asked for
// once, and the own character takes a hunter ID only from the numbers of the answer's detail. Each
// input frees what it made, so that the leak check runs after every input.
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/login/AuthenticationBehavior.h"
#include "network/login/Login.h"
#include "network/port/OwnPort.h"
#include "startup/adapters/network/NetworkLoginServices.h"

#include "base/json11/Json.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/QuietHarness.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureWriter.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr std::int32_t kCharacter = 101;
constexpr std::int32_t kCharacterLoginSucceeded = 1;
constexpr int kStatusOk = 200;
// Enough for the login to end once its character is in.
constexpr int kEndFrames = 8;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The start-up's login services with the web requests kept for the input to answer and the pop-ups
// closed at once; nothing leaves the process.
class KeptWebLoginServices : public jqv::NetworkLoginServices {
public:
    struct Request {
        std::string path;
        std::vector<jqv::webapi::Parameter> params;
        jqv::webapi::Callback callback;
    };

    bool callWebApi(jqv::webapi::ApiType, jqv::webapi::RequestType, const std::string& path,
                    const std::vector<jqv::webapi::Parameter>& params,
                    jqv::webapi::Callback callback) override
    {
        requests.push_back({path, params, std::move(callback)});
        return true;
    }
    void popUpMessage(const std::string&, int, PopUpClosed onClosed) override { onClosed(kOkButton); }

    std::vector<Request> requests;
};

// Kept for the run: the session to the scripted game server, the own character and a host that
// authenticates through the web.
class LoginStage {
public:
    LoginStage()
    {
        jqv::OwnManager::initialize();
        require(jqv::HostEntry::loadHostEntryFromText(
            R"({"world":[{"name":"w1","worldnumber":[1],"authentication":true}]})", "w1"));
        m_server.login();
        // A run whose character login cannot go out would not reach the answer.
        require(jqv::NetworkManager::getGmCl() != nullptr);
    }

    ~LoginStage() { jqv::OwnManager::terminate(); }
    LoginStage(const LoginStage&) = delete;
    LoginStage& operator=(const LoginStage&) = delete;

    engine::testing::Harness& harness() { return m_harness; }
    KeptWebLoginServices& services() { return static_cast<KeptWebLoginServices&>(*m_services); }
    // The server's record of what the login sent it, which would otherwise grow with every input.
    void forgetSent() { m_server.peer().forgetReceived(); }

private:
    fuzzsupport::QuietHarness m_harness;
    testkit::LoggedInGame m_server{m_harness};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::LoginServices> m_services{std::make_unique<KeptWebLoginServices>()};
};

LoginStage& stage()
{
    static LoginStage* const s_pStage = [] {
        auto* pStage = new LoginStage();
        // The stage, with its session, goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

// A message of the game server, received by the game's session.
void receive(const testkit::GameProcedureWriter& procedure)
{
    static jqv::NetworkSession s_session(nullptr);
    const std::string& bytes = procedure.bytes();
    fuzzsupport::dispatch(s_session, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The authentication's run up to its character logged in: the account's own requests go unanswered,
// the game server lists one character and logs it in.
void logInCharacter()
{
    require(jqv::login::getExecutor().start<jqv::login::AuthenticationBehavior>(jqv::login::Context()));
    stage().harness().step();
    stage().services().requests.clear();
    receive(testkit::GameProcedureWriter(Ids::FUNCTION_ID_S_GMCL_CHAR_LIST)
                .i32(0)
                .i32(1)
                .u32(1)
                .i32(0)
                .i32(0)
                .i32(kCharacter)
                .i32(0)
                .i32(0)
                .i32(0));
    receive(testkit::GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ_Response)
                .i32(kCharacterLoginSucceeded)
                .i32(0)
                .i32(kCharacter));
    for (int frame = 0; frame < kEndFrames && jqv::login::isExecuting(); ++frame) {
        stage().harness().step();
    }
    require(!jqv::login::isExecuting());
}

// The own character's hunter ID is still none, or the answer's detail gives both its numbers.
void checkHunterID(const std::string& body)
{
    const jqv::HunterID& own = jqv::OwnManager::getInstance()->getHunterID();
    if (own == jqv::HunterID()) {
        return;
    }
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    const json11::Json& detail = answer["body"]["detail"];
    require(error.empty() && detail["system_number"].is_number() && detail["playercode"].is_number());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    KeptWebLoginServices& services = stage().services();
    jqv::authentication::Initialize();
    jqv::OwnManager::getInstance()->setHunterID(jqv::HunterID());
    logInCharacter();
    require(services.requests.size() == 1 && services.requests.front().path == "char_detail");
    const std::string id = std::to_string(kCharacter);
    for (const jqv::webapi::Parameter& parameter : services.requests.front().params) {
        require(parameter.value == id);
    }
    const jqv::webapi::Callback answer = std::move(services.requests.front().callback);
    services.requests.clear();
    const std::string body(reinterpret_cast<const char*>(pData), size);
    answer(kStatusOk, body);
    checkHunterID(body);
    jqv::login::terminate();
    jqv::authentication::Terminate();
    services.requests.clear();
    stage().forgetSent();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
