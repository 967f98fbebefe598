// Arbitrary bytes as a sequence of steps of one battle: a received message of the game protocol
// through the dispatcher into the game's real session, with the start-up's battle adapters installed
// and the battle scene on the stage; frames; a tap on the screen; or the battle scene's end. The client
// is logged in to a scripted game server that answers nothing, so the battle's requests go out. Each
// input's battle ends with the scene, and no bout, per-frame callback or touch listener outlives it.
#include "../../game/tests/battle/OneBattleFixture.h"

#include "battle/BattleProtocolProcessor.h"
#include "network/NetworkManager.h"
#include "network/NetworkSession.h"
#include "startup/BattleLinks.h"
#include "system/utility/ReleaseObjectPool.h"

#include "engine/log/Log.h"
#include "engine/loop/Director.h"
#include "fuzz/support/ReceivedProcedure.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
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

// The one-battle tests' package, tables and windows, and the login to the scripted server.
class BattleStage {
public:
    explicit BattleStage(engine::testing::Harness& harness) : m_harness(harness)
    {
        // Refusals of fuzzed messages would fill the run's output.
        engine::setLogSink([](const std::string&) {});
        static const testkit::TemporaryDirectory s_package("fuzz-battle-package");
        onebattle::battleFiles().writeTo(s_package, "", "");
        engine::FileUtils::getInstance().setPackageRoot(s_package.path());
        jqv::schedule::Synchronizer::initialize();
        jqv::ResourceManager::initialize();
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        jqv::MotionTbl::initialize("./");
        battleProduction::BattleProductionBox::initialize("./");
        jqv::SoundManager::initialize();
        jqv::LocalizeText::initialize({std::string("./") + onebattle::kTextTableFile});
        jqv::SceneManager::initialize(&harness.scene());
        jqv::BattleLinks::install();
        jqv::FeaturePorts::install<jqv::OwnPort>(std::make_unique<jqv::OwnPort>());
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(onebattle::kPlayer);
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        m_pHudRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        harness.scene().addChild(m_pHudRoot.get(), 1);
        jqv::HUDLayoutManager::linkToRender(m_pHudRoot);
        jqv::gui::WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(harness.director().getVisibleSize());
        harness.scene().addChild(m_pWindows.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        m_server.logIn();
        // A run whose requests cannot go out would not test what it says.
        require(jqv::NetworkManager::getGmCl() != nullptr);
    }

    ~BattleStage()
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowManager::terminate();
        jqv::HUDLayoutManager::terminate();
        jqv::LayoutLayers::terminate();
        m_pHudRoot->removeFromParent();
        jqv::BattleLinks::uninstall();
        jqv::SceneManager::terminate();
        jqv::SoundManager::terminate();
        jqv::LocalizeText::terminate();
        m_harness.scene().removeAllChildren();
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        battleProduction::BattleProductionBox::terminate();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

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

private:
    engine::testing::Harness& m_harness;
    GameServerFixture m_server{m_harness};
    std::shared_ptr<jqv::gui::Component> m_pHudRoot;
    std::shared_ptr<jqv::gui::Window> m_pWindows;
    engine::RefPtr<jqv::ReleaseScene_Battle> m_pScene;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    static engine::testing::Harness harness;
    static jqv::NetworkSession session(nullptr);
    // The stage, with its login, goes before the session and the harness it runs on.
    static BattleStage* s_pStage = [] {
        auto* pStage = new BattleStage(harness);
        std::atexit([] { delete s_pStage; });
        return pStage;
    }();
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
    return 0;
}
