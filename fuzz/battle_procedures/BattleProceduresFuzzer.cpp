// Arbitrary bytes as a sequence of steps of one battle: a received message of the game protocol
// through the dispatcher into the game's real session, with the start-up's battle adapters installed
// and the battle scene on the stage; frames; a tap on the screen; or the battle scene's end. The client
// is logged in to a scripted game server that answers nothing, so the battle's requests go out. Each
// input's battle ends with the scene, and no bout, per-frame callback or touch listener outlives it;
// nor does anything else the input made, so that the leak check runs after every input.
#include "../../game/tests/battle/OneBattleFixture.h"

#include "base/utility/ReleaseObjectPool.h"
#include "battle/BattleProtocolProcessor.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "startup/BattleLinks.h"

#include "corelib/foundation/TimeUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/loop/Director.h"
#include "fuzz/support/PlayedSounds.h"
#include "fuzz/support/QuietLog.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "fuzz/support/ScriptGarbage.h"
#include "fuzz/support/SleeplessMainThreadClock.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

enum Step : std::uint8_t { Receive, Frames, Tap, EndScene };
constexpr std::uint8_t kStepCount = 4;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool isPicture(const std::string& path)
{
    const std::string suffix = ".png";
    return path.size() > suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The one-battle tests' stage, kept for the run: their package, tables, windows and adapters with the
// start-up's battle links over them, and the login to the scripted server.
class BattleStage : public onebattle::OneBattleEndToEndTest {
public:
    BattleStage()
    {
        fuzzsupport::quietLog();
        // A run whose requests cannot go out would not test what it says.
        require(jqv::NetworkManager::getGmCl() != nullptr);
        // The battle's pictures, kept cached for the run: loaded anew by every input, each would leave
        // its memory behind in the manager's list of textures to rebuild after a GL context loss.
        for (const std::string& path : onebattle::battleFiles().paths()) {
            if (isPicture(path)) {
                m_pictures.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
            }
        }
    }
    void TestBody() override {}

    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    engine::testing::Harness& harness() { return m_harness; }

    void openScene()
    {
        m_pScene = jqv::ReleaseScene_Battle::create();
        m_harness.scene().addChild(m_pScene.get());
        m_pScene->onInitializeEnd(nullptr);
    }

    // The scene's end finishes the battle; what the battle made goes with it.
    void endScene()
    {
        std::vector<engine::RefPtr<jqv::BoutSystem>> bouts;
        if (jqv::BattleSystem::isInitialized()) {
            bouts.emplace_back(jqv::BattleSystem::getActiveBout());
            bouts.emplace_back(jqv::BattleSystem::getProtocolProcessor()->getLastBoutSystem());
        }
        m_pScene->onFinalizeEnd();
        m_pScene->removeFromParent(true);
        m_pScene = nullptr;
        jqv::BattleSystem::deleteBout();
        jqv::BattleSystem::terminate();
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        require(!jqv::BattleSystem::isInitialized());
        const engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
        for (const engine::RefPtr<jqv::BoutSystem>& pBout : bouts) {
            require(!pBout || (!scheduler.isUpdateScheduled(pBout.get()) && !pBout->getTouchListener()));
        }
    }

    // What an input left for later goes with it: the layouts' script garbage, the played sounds and
    // their record, the cached resources nothing holds and the server's record of what it was sent.
    void forgetInput()
    {
        engine::AutoreleasePool::getInstance().clear();
        fuzzsupport::collectScriptGarbage();
        fuzzsupport::forgetPlayedSounds();
        jqv::ResourceManager::unloadUnusedResources();
        m_server.peer().forgetReceived();
    }

private:
    jqv::BattleLinks m_links;
    std::vector<std::shared_ptr<jqv::TextureResource>> m_pictures;
};

} // namespace

// The entropic schedule weighs every feature an input reaches after every run, and one battle
// reaches tens of thousands: the plain schedule runs three times the inputs, and a flag given on
// the command line still has the last word.
extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    static std::string s_plainSchedule = "-entropic=0";
    static std::vector<char*> s_arguments(*pArgv, *pArgv + *pArgc);
    s_arguments.insert(s_arguments.begin() + 1, s_plainSchedule.data());
    s_arguments.push_back(nullptr);
    *pArgc = static_cast<int>(s_arguments.size()) - 1;
    *pArgv = s_arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    static jqv::NetworkSession session(nullptr);
    // The network pump's pacing would sleep through most of every frame; kept to the process's end,
    // after every thread that reads it.
    static auto* const s_pClock = new SleeplessMainThreadClock(tavol::foundation::TimeUtil::getElapsedTime());
    static BattleStage* const s_pStage = [] {
        tavol::foundation::TimeUtil::setTimeSource(s_pClock);
        auto* pStage = new BattleStage();
        // The stage, with its login, goes before the engine's registries it was built on.
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
    engine::testing::Harness& harness = s_pStage->harness();
    s_pStage->openScene();
    std::size_t at = 0;
    while (at + 3 <= size) {
        const auto step = static_cast<Step>(pData[at] % kStepCount);
        const std::size_t length =
            std::min<std::size_t>(pData[at + 1] | (std::size_t{pData[at + 2]} << 8U), size - at - 3);
        const std::uint8_t* pBody = pData + at + 3;
        at += 3 + length;
        const std::uint8_t first = length > 0 ? pBody[0] : 0;
        const std::uint8_t second = length > 1 ? pBody[1] : 0;
        switch (step) {
        case Receive:
            if (!fuzzsupport::isWarp(pBody, length)) {
                fuzzsupport::dispatch(session, pBody, length);
            }
            break;
        case Frames:
            harness.step(1 + first % 64);
            break;
        case Tap: {
            const engine::Size visible = harness.director().getVisibleSize();
            harness.tap(engine::Vec2(visible.width * first / 255.0f, visible.height * second / 255.0f));
            break;
        }
        case EndScene:
            s_pStage->endScene();
            s_pStage->openScene();
            break;
        }
    }
    harness.step();
    s_pStage->endScene();
    s_pStage->forgetInput();
    return 0;
}
