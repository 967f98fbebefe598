// Arbitrary bytes as the mercenary web API's list of mercenaries for a quest, to the selection window
// that asks for it as it opens; then the first row is chosen, or the window is closed. The first byte
// picks the status (its low half) and the choice (bit 4), the rest is the body. The window always
// leaves its loading state and hands back at most one choice or cancel.
#include "../../game/tests/field_window/mercenary/MercenarySelectFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"

#include "engine/base/AutoreleasePool.h"
#include "fuzz/support/AnsweredWeb.h"
#include "fuzz/support/PlayedSounds.h"
#include "fuzz/support/QuietLog.h"
#include "fuzz/support/ScriptGarbage.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using jqv::MercenarySelect;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The mercenary selection tests' stage, kept for the run.
class MercenaryStage : public MercenarySelectFixture {
public:
    MercenaryStage() { fuzzsupport::quietLog(); }
    void TestBody() override {}

    using MercenarySelectFixture::harness;
    using MercenarySelectFixture::m_calls;
    using MercenarySelectFixture::param;
};

MercenaryStage& stage()
{
    static MercenaryStage* const s_pStage = [] {
        auto* pStage = new MercenaryStage();
        // The stage goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    return *s_pStage;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    MercenaryStage& shared = stage();
    shared.m_calls.clear();
    fuzzsupport::answerEveryRequest(fuzzsupport::answerStatus(pData[0] & 0x0F),
                                    std::string(reinterpret_cast<const char*>(pData) + 1, size - 1));
    MercenarySelect::createOrOpen(shared.param(77));
    shared.harness().step(4);
    const std::shared_ptr<MercenarySelect> pWindow = jqv::gui::WindowManager::searchWindow<MercenarySelect>();
    require(pWindow != nullptr && pWindow->getState() != MercenarySelect::kState_Loading);
    const bool choose = (pData[0] & 0x10) != 0 && !pWindow->getRows().empty();
    jqv::gui::Button* pButton = choose ? pWindow->getRows().front()->getButton() : pWindow->getCloseButton();
    pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    shared.harness().runFor(0.5);
    require(shared.m_calls.size() <= 1);
    jqv::gui::WindowManager::terminateAllWindowSync();
    fuzzsupport::answerEveryRequest(404, std::string());
    shared.harness().step();
    engine::AutoreleasePool::getInstance().clear();
    fuzzsupport::collectScriptGarbage();
    fuzzsupport::forgetPlayedSounds();
    return 0;
}
