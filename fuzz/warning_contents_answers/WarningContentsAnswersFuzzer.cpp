// Arbitrary bytes as the account service's answer about the account's character, to the warning that
// names it: a ban or an allowed-login notice opened as the login opens it, through the start-up's
// login adapter. The first byte picks the notice (its lowest bit) and the status, the rest is the
// body. The notice opens, and shows the character's name exactly when a success answer's first
// element names it with a text; otherwise the name it opened with stays.
#include "../../game/tests/hud/warning/WarningStages.h"

#include "startup/adapters/network/NetworkLoginServices.h"

#include "base/json11/Json.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/QuietLog.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using jqv::gui::WindowManager;

// The answer takes a frame to arrive and one to be handed over.
constexpr int kAnswerFrames = 4;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The warning tests' stage over the front HUD, kept for the run.
class WarningContentsStage : public WarningOverFrontHudStage {
public:
    WarningContentsStage() { fuzzsupport::quietLog(); }
    void TestBody() override {}

    using WarningOverFrontHudStage::harness;
    using WarningOverFrontHudStage::part;
};

WarningContentsStage& stage()
{
    static WarningContentsStage* const s_pStage = [] {
        auto* pStage = new WarningContentsStage();
        // The stage goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

// The character's name a success answer shows, when its first element names it with a text.
std::optional<std::string> shownName(long status, const std::string& body)
{
    std::string error;
    const json11::Json answer = json11::Json::parse(body, error);
    if (status < 200 || status > 299 || !error.empty() || !answer[0]["name"].is_string()) {
        return std::nullopt;
    }
    return answer[0]["name"].string_value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    WarningContentsStage& shared = stage();
    const long status = fuzzsupport::answerStatus(pData[0] >> 1);
    const std::string body(reinterpret_cast<const char*>(pData) + 1, size - 1);
    fuzzsupport::answerEveryRequest(status, body);

    jqv::WarningReceiveInfo info;
    info.kind = (pData[0] & 1) == 0 ? 3 : 4;
    info.message = "Notice";
    int closed = 0;
    jqv::NetworkLoginServices().openWarningWindow(info, [&closed] { ++closed; });
    shared.harness().step();
    const std::shared_ptr<jqv::WarningWindow> pWindow = WindowManager::searchWindow<jqv::WarningWindow>();
    require(pWindow != nullptr && closed == 0);
    auto* pName = shared.part<jqv::gui::Label>(*pWindow, "characterNameLabel");
    require(pName != nullptr);
    const std::string opened = pName->getText();
    shared.harness().step(kAnswerFrames);
    require(pName->getText() == shownName(status, body).value_or(opened));

    WindowManager::terminateAllWindowSync();
    fuzzsupport::answerEveryRequest(404, std::string());
    shared.harness().step();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
