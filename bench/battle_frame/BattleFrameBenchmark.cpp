// One battle frame with 50 damage pop-ups and 64 drops in flight over a bout's field, and the same
// frame with 200 EP beads bouncing and drifting besides: their per-frame updates, actions and the
// field's drawing pass, next to one frame's time.
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/flash/TableFixtures.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/tests/gui/NumberSheets.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/schedule/Synchronizer.h"
#include "base/utility/ReleaseObjectPool.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSystem.h"
#include "battle/BoutEPBead.h"
#include "battle/BoutField.h"
#include "battle/BoutSkillEffectInfo.h"
#include "battle/BoutSystem.h"
#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectFactory.h"
#include "battle/DropEffect.h"
#include "battle/port/ItemDisplayPort.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/table/MotionTbl.h"
#include "resource/ResourceManager.h"

#include "bench/support/FrameBudget.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kPopUps = 50;
constexpr int kDrops = 64;
// Four hits' worth of beads; a wave pops within 1 s and drifts until 3 s, so all stay on the field.
constexpr int kBeads = 200;
constexpr float kBeadPopSpread = 0.02f;
// A drop lands and rests within about 1.5 s; a new wave then starts in flight.
constexpr int kWaveFrames = 90;
constexpr const char* kDropPath = "lotitem/drop.qxan";

std::string textOf(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string shadowPicture()
{
    constexpr int kWidth = 20;
    constexpr int kHeight = 10;
    const std::vector<std::uint8_t> pixels(4 * kWidth * kHeight, 128);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(kWidth, kHeight, pixels);
    return std::string(bytes.begin(), bytes.end());
}

std::string dropAnimation()
{
    qxan::data::Document document = testkit::flashDocument(16, 16, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "drop", 60);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 60, 30);
    return textOf(testkit::serialize(document));
}

std::string beadAnimation()
{
    qxan::data::Document document = testkit::flashDocument(16, 16, 30);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "bead", 30);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, 10, 30);
    testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 10, 20, 30).set_label("[loopFrame]");
    return textOf(testkit::serialize(document));
}

class OneDropAnimation : public jqv::ItemDisplayPort {
public:
    std::string createLotItemResourcePathDrop(int, std::uint32_t) const override { return kDropPath; }
};

// A bout of the battle singleton on the harness's stage, with the pop-ups' digits and plates, the
// drop animation and the shadow in its package.
struct BattleStage {
    engine::testing::Harness harness{engine::Size(960, 640)};
    testkit::TemporaryDirectory files{"bench-battle-frame"};
    std::optional<testkit::ScopedApplication> application;
    testkit::ScopedPort<jqv::ItemDisplayPort> dropPaths{std::make_unique<OneDropAnimation>()};
    engine::RefPtr<jqv::BoutSystem> pBout;
    engine::RefPtr<engine::Layer> pStage = engine::Layer::create();

    BattleStage()
    {
        engine::FileUtils::getInstance().setPackageRoot(files.path() + "/package");
        application.emplace(testkit::ScopedApplication::withCacheDirectory(files.path() + "/cache/"));
        jqv::schedule::Synchronizer::initialize();
        jqv::flash::Engine::initialize();
        motionTbl::data::Root motions;
        motions.set_version(1);
        testkit::addMotionType(motions, "B_STANDBY", 8);
        motions.add_paths("pc_standby");
        testkit::addMotionElement(testkit::addMotionObject(motions, "player", 0, 0, 1), 0, 0);
        resourcetest::StorageContents contents;
        contents.file("system/motion.tbl", textOf(testkit::serializeMessage(motions)))
            .file("gui/Battle/dam_num/dam_num.bss", numbersheets::sheetFile(numbersheets::digits()))
            .file("gui/Battle/dam_num/digits.dds", numbersheets::textureFile())
            .file("gui/Battle/dam_base_01_01.dds", numbersheets::textureFile())
            .file("battle/shadow.png", shadowPicture())
            .file(kDropPath, dropAnimation())
            .file(jqv::BoutEPBead::kAnimationPath, beadAnimation())
            .file(jqv::BoutEPBead::kTailPath, shadowPicture());
        contents.writeTo(files, "package/", "package/");
        jqv::ResourceManager::initialize();
        jqv::MotionTbl::initialize("./");
        pBout = jqv::BoutSystem::create(0x100000002ull, 1, 2, 0);
        jqv::BattleSystem::initialize(*pBout);
        pBout->activate();
        harness.scene().addChild(pStage.get());
        pBout->setBaseLayer(*pStage);
        jqv::BattleRandom::seed(11);
    }

    ~BattleStage()
    {
        harness.runFor(0.2);
        jqv::BattleSystem::deleteBout();
        jqv::BattleSystem::terminate();
        pBout->terminate();
        pBout = nullptr;
        pStage->removeFromParent(true);
        harness.scene().removeAllChildren();
        harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::schedule::Synchronizer::terminate();
    }

    std::size_t countIn(int priority) const
    {
        return pBout->getField()->getLayer(priority)->getChildren().size();
    }

    // The beads that have loaded and popped out, bouncing or drifting.
    std::size_t countMovingBeads() const
    {
        std::size_t moving = 0;
        for (engine::Node* pNode :
             pBout->getField()->getLayer(jqv::BoutEPBead::kDisplayPriority)->getChildren()) {
            const auto* pBead = dynamic_cast<const jqv::BoutEPBead*>(pNode);
            moving += pBead && pBead->getPlayer() && pBead->getPlayer()->isVisible() ? 1 : 0;
        }
        return moving;
    }

    // Tops the pop-ups up to their number, 0.02 s apart as a skill's hits come.
    void fillPopUps()
    {
        for (std::size_t i = countIn(jqv::DamageEffectBase::kDisplayPriority); i < kPopUps; ++i) {
            jqv::DamageEffectBase* pEffect = jqv::DamageEffectFactory::createDamageEffect(
                jqv::BoutSkillEffectInfo::DAMAGE, 1, 1, 1234, {}, 0, 0.02f * static_cast<float>(i % 10));
            pBout->getField()->addObject(jqv::DamageEffectBase::kDisplayPriority, pEffect);
            pEffect->setPosition(100.0f + 15.0f * static_cast<float>(i), 300.0f);
        }
    }

    // Clears the drops that came to rest and throws a new wave.
    void throwDrops()
    {
        engine::Node* pLayer = pBout->getField()->getLayer(jqv::DropEffect::kDisplayPriority);
        pLayer->removeAllChildren();
        for (int i = 0; i < kDrops; ++i) {
            jqv::DropEffect::create({5001002, 1, "Herb"}, 480.0f, 200.0f, 0.0f);
        }
    }

    // Clears the beads of the last wave and pops a new one out of four places, as four hits send them.
    void throwBeads()
    {
        pBout->getField()->getLayer(jqv::BoutEPBead::kDisplayPriority)->removeAllChildren();
        for (int i = 0; i < kBeads; ++i) {
            if (jqv::BoutEPBead* pBead =
                    jqv::BoutEPBead::create(kBeadPopSpread * static_cast<float>(i % 50))) {
                pBead->setPosition(200.0f + 100.0f * static_cast<float>(i % 4), 250.0f);
            }
        }
    }
};

// Frames of the battle's field with its pop-ups and drops, and with its beads when asked; waves of
// drops and beads are thrown outside the timing.
void runBattleFrames(benchmark::State& state, bool withBeads)
{
    BattleStage stage;
    stage.harness.runUntil([&] { return stage.pBout->isInitialized(); }, 600);
    int frame = 0;
    for (auto _ : state) {
        if (frame % kWaveFrames == 0) {
            state.PauseTiming();
            stage.throwDrops();
            if (withBeads) {
                stage.throwBeads();
            }
            stage.harness.step(2);
            state.ResumeTiming();
        }
        state.PauseTiming();
        stage.fillPopUps();
        state.ResumeTiming();
        stage.harness.step();
        ++frame;
    }
    state.counters["popups"] = static_cast<double>(stage.countIn(jqv::DamageEffectBase::kDisplayPriority));
    state.counters["drops"] = static_cast<double>(stage.countIn(jqv::DropEffect::kDisplayPriority));
    if (withBeads) {
        state.counters["beads"] = static_cast<double>(stage.countMovingBeads());
    }
}

void BM_BattleFramePopUpsAndDrops(benchmark::State& state)
{
    runBattleFrames(state, false);
}
BENCHMARK(BM_BattleFramePopUpsAndDrops)->Unit(benchmark::kMicrosecond);

void BM_BattleFramePopUpsDropsAndBeads(benchmark::State& state)
{
    runBattleFrames(state, true);
}
BENCHMARK(BM_BattleFramePopUpsDropsAndBeads)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
