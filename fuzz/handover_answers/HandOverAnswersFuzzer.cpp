// Arbitrary bytes as the account service's answer about the owner of a hand-over code, to the two
// windows that ask for it: the agreement window as it opens, and the code input board once the code
// it was given has been found. The first byte picks the window (its lowest bit) and the status, the
// rest is the body. The board is never left busy, and a 200 answer whose first element names the
// owner with texts shows that name.
#include "../../game/tests/hud/handover/HandOverFixture.h"

#include "hud/handover/AgreementWindow.h"
#include "hud/handover/HandOverCodeInputBoard.h"
#include "hud/handover/HandOverInputConfirmWindowS.h"
#include "hud/handover/HandOverInputWindowS.h"

#include "base/json11/Json.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/FakeTransport.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietLog.h"
#include "fuzz/support/ScriptGarbage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using jqv::gui::WindowManager;

constexpr int kSecondOfFrames = 60;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The hand-over tests' stage, kept for the run: the HUD, the window stack, the layouts and pictures,
// the host entry and the authentication with this device's account.
class HandOverStage : public HandOverFixture {
public:
    HandOverStage() { fuzzsupport::quietLog(); }
    void TestBody() override {}

    using HandOverFixture::harness;
    using HandOverFixture::kCode;
    using HandOverFixture::kToken;
};

HandOverStage& stage()
{
    static HandOverStage* const s_pStage = [] {
        auto* pStage = new HandOverStage();
        // The stage goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

// The existence check finds the code on world 2; every other request gets the input's answer.
void answerAccount(long status, const std::string& body)
{
    auto pWeb = std::make_unique<engine::testing::FakeTransport>();
    pWeb->setHandler([status, body](const engine::net::HttpExchange& exchange) {
        const std::string path = engine::net::urlWithoutQuery(exchange.url);
        if (path.size() >= 2 && path.compare(path.size() - 2, 2, "/c") == 0) {
            const std::string found = R"({"account_token":"tok/en+1=","world_number":2})";
            return engine::net::HttpResponse(true, 200, std::vector<char>(found.begin(), found.end()));
        }
        return engine::net::HttpResponse(status != 0, status, std::vector<char>(body.begin(), body.end()));
    });
    engine::net::HttpClient::getInstance()->setTransport(std::move(pWeb));
}

// The owner's name a 200 answer shows, when its first element names the owner with texts.
std::optional<std::string> shownOwner(long status, const std::string& body,
                                      const std::vector<const char*>& members)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (status != 200 || !error.empty() || !answer.is_array() || answer.array_items().empty()) {
        return std::nullopt;
    }
    for (const char* member : members) {
        if (!answer[0][member].is_string()) {
            return std::nullopt;
        }
    }
    return answer[0]["name"].string_value();
}

void openAgreement(long status, const std::string& body)
{
    WindowManager::createWindow<jqv::handover::AgreementWindow>(
        nullptr, std::string(HandOverStage::kCode),
        jqv::authentication::revcode::ExistenceInfo{HandOverStage::kToken, 2});
    stage().harness().step(6);
    const auto pWindow = WindowManager::searchWindow<jqv::handover::AgreementWindow>();
    require(pWindow != nullptr);
    if (const std::optional<std::string> owner = shownOwner(status, body, {"name", "hunter_rank"})) {
        require(pWindow->getNameLabel()->getText() == *owner);
    }
}

void confirmOnBoard(long status, const std::string& body)
{
    WindowManager::createWindow<jqv::HandOverCodeInputBoard>(nullptr);
    stage().harness().step(2);
    const auto pBoard = WindowManager::searchWindow<jqv::HandOverCodeInputBoard>();
    require(pBoard != nullptr);
    pBoard->getInputPage()->getTextInput()->setText(HandOverStage::kCode);
    pBoard->onTapConfirmCode(nullptr, nullptr);
    // Both answers and the flip to the confirm page take well under a second.
    for (int frame = 0; frame < kSecondOfFrames && pBoard->isBusy(); ++frame) {
        stage().harness().step();
    }
    require(!pBoard->isBusy());
    if (const std::optional<std::string> owner = shownOwner(status, body, {"name", "hunter_rank", "level"})) {
        require(pBoard->getConfirmPage() != nullptr && pBoard->getConfirmPage()->getNameText() == *owner);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    HandOverStage& shared = stage();
    const long status = fuzzsupport::answerStatus(pData[0] >> 1);
    const std::string body(reinterpret_cast<const char*>(pData) + 1, size - 1);
    answerAccount(status, body);
    if ((pData[0] & 1) == 0) {
        openAgreement(status, body);
    } else {
        confirmOnBoard(status, body);
    }
    WindowManager::terminateAllWindowSync();
    jqv::HostEntry::switchHost("w1");
    fuzzsupport::answerEveryRequest(404, std::string());
    shared.harness().step();
    engine::AutoreleasePool::getInstance().clear();
    fuzzsupport::collectScriptGarbage();
    return 0;
}
