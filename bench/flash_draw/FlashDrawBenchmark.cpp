// The flash renderer's batching of queued quads (one, two and alternating materials) against the
// floor of its work: a copy of 96 bytes a quad and an Eigen transform of its four vertices. Then a
// frame of 100 players over a 50-layer x 100-frame tree, sought and drawn, against the 16.7 ms frame,
// and the set-up of one such player.
// Draws go to the recording device, which also keeps a copy of every drawn vertex; quad_ns reads
// in nanoseconds (the counter prints it with a seconds suffix).
#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "flash/engine/EngineImpl.h"
#include "flash/engine/FlashEngine.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashMaterialList.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "resource/resources/TextureResource.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/render/Renderer.h"
#include "engine/testing/PictureFiles.h"

#include "bench/support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace {

using jqv::FlashQuad;
using jqv::FlashQuadCommand;

std::shared_ptr<jqv::TextureResource> texture(const char* name)
{
    return std::make_shared<jqv::TextureResource>(jqv::StorageType::Package, name, name);
}

std::shared_ptr<jqv::TextureResource> loadedTexture()
{
    auto pTexture = texture("bench.png");
    const std::vector<std::uint8_t> png =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(64, 255));
    std::vector<unsigned char> bytes(png.begin(), png.end());
    pTexture->initialize();
    pTexture->onLoadingAsync(bytes);
    pTexture->onLoadComplete(bytes);
    return pTexture;
}

FlashQuad unitQuad()
{
    FlashQuad quad{};
    quad[0].y = 1.0f;
    quad[2].x = 1.0f;
    quad[2].y = 1.0f;
    quad[3].x = 1.0f;
    return quad;
}

enum Materials { kOne = 0, kTwo = 1, kAlternating = 2 };

void BM_FlashRendererBatch(benchmark::State& state)
{
    const auto quads = static_cast<std::size_t>(state.range(0));
    const auto mode = static_cast<Materials>(state.range(1));
    jqv::FlashMaterialList materials;
    const auto a = materials.bind(texture("a.png"), jqv::FlashResource::BlendType{});
    const auto b = materials.bind(texture("b.png"), jqv::FlashResource::BlendType{});
    const FlashQuad quad = unitQuad();
    jqv::Transform transform = jqv::Transform::Identity();
    transform.translate(Eigen::Vector2f(3.0f, 4.0f));
    std::vector<FlashQuadCommand> commands(quads);
    for (std::size_t i = 0; i < quads; ++i) {
        const bool second = mode == kTwo ? i >= quads / 2 : (mode == kAlternating && i % 2 == 1);
        commands[i].setup(transform, &quad, second ? b : a);
    }
    jqv::FlashRenderer renderer(materials);
    engine::gfx::RecordingDevice device;
    engine::Renderer engineRenderer;
    std::size_t draws = 0;
    for (auto _ : state) {
        for (FlashQuadCommand& command : commands) {
            renderer.addCommand(&command);
        }
        renderer.draw(engineRenderer, engine::Mat4());
        device.beginFrame();
        engineRenderer.render(device);
        device.endFrame();
        draws = device.draws().size();
        engineRenderer.clear();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * quads));
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["quad_ns"] =
        benchmark::Counter(static_cast<double>(quads) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    jqv::FlashRenderer::terminate();
}
BENCHMARK(BM_FlashRendererBatch)
    ->ArgsProduct({{300, 1000, 5000}, {kOne, kTwo, kAlternating}})
    ->ArgNames({"quads", "materials"});

// The floor: each quad copied (96 bytes) and its four vertices mapped by an Eigen affine transform.
void BM_CopyAndTransformFloor(benchmark::State& state)
{
    const auto quads = static_cast<std::size_t>(state.range(0));
    const std::vector<FlashQuad> source(quads, unitQuad());
    std::vector<FlashQuad> target(quads);
    jqv::Transform transform = jqv::Transform::Identity();
    transform.translate(Eigen::Vector2f(3.0f, 4.0f));
    for (auto _ : state) {
        for (std::size_t i = 0; i < quads; ++i) {
            std::memcpy(&target[i], &source[i], sizeof(FlashQuad));
            for (engine::gfx::Vertex& vertex : target[i]) {
                const Eigen::Vector2f mapped = transform * Eigen::Vector2f(vertex.x, vertex.y);
                vertex.x = mapped.x();
                vertex.y = mapped.y();
            }
        }
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * quads));
    state.counters["quad_ns"] =
        benchmark::Counter(static_cast<double>(quads) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CopyAndTransformFloor)->Arg(300)->Arg(1000)->Arg(5000)->ArgName("quads");

std::shared_ptr<jqv::FlashResource> treeResource()
{
    std::vector<unsigned char> bytes = testkit::serialize(testkit::tweenedDocument(50, 100));
    auto pResource =
        std::make_shared<jqv::FlashResource>(jqv::StorageType::Package, "bench.qxan", "bench.qxan");
    return pResource->loading(bytes) ? pResource : nullptr;
}

// A player of the tree, every image dressed with the texture, playing from 0.
std::shared_ptr<jqv::FlashPlayer> treePlayer(const std::shared_ptr<jqv::FlashResource>& pResource,
                                             const std::shared_ptr<jqv::TextureResource>& pTexture)
{
    auto pPlayer = jqv::cc_make_shared(jqv::FlashPlayer::create(pResource, false));
    jqv::FlashPlayer* pRaw = pPlayer.get();
    pPlayer->setSpriteCreator([pRaw, pTexture](jqv::FlashImageInstance& instance) {
        instance.addSprite(0, jqv::FlashSprite::create(pRaw, pTexture));
    });
    pPlayer->play(0.0f);
    return pPlayer;
}

// The set-up of one player of the 50-layer x 100-frame tree: its nodes and 5,000 pooled sprites
// built, prepared and played, then torn down again.
void BM_BuildAndDrop50x100Player(benchmark::State& state)
{
    jqv::flash::Engine::initialize();
    const std::shared_ptr<jqv::FlashResource> pResource = treeResource();
    if (!pResource) {
        state.SkipWithError("the document was refused");
        return;
    }
    const std::shared_ptr<jqv::TextureResource> pTexture = loadedTexture();
    for (auto _ : state) {
        std::shared_ptr<jqv::FlashPlayer> pPlayer = treePlayer(pResource, pTexture);
        engine::AutoreleasePool::getInstance().clear();
        benchmark::DoNotOptimize(pPlayer.get());
        pPlayer.reset();
        jqv::flash::EngineImpl::s_instance->update(0.0f);
    }
    jqv::flash::Engine::terminate();
    jqv::FlashRenderer::terminate();
}
BENCHMARK(BM_BuildAndDrop50x100Player)->Unit(benchmark::kMillisecond);

// One frame of 100 players of one 50-layer x 100-frame document: each sought to its own time and
// drawn; the frame_ratio counter is the frame's time over 16.7 ms.
void BM_SeekAndDraw100Players(benchmark::State& state)
{
    constexpr int kPlayers = 100;
    jqv::flash::Engine::initialize();
    const std::shared_ptr<jqv::FlashResource> pResource = treeResource();
    if (!pResource) {
        state.SkipWithError("the document was refused");
        return;
    }
    const std::shared_ptr<jqv::TextureResource> pTexture = loadedTexture();
    std::vector<std::shared_ptr<jqv::FlashPlayer>> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(treePlayer(pResource, pTexture));
    }
    engine::AutoreleasePool::getInstance().clear();
    engine::gfx::RecordingDevice device;
    engine::Renderer renderer;
    float time = 0.0f;
    for (auto _ : state) {
        time += 1.0f / 60.0f;
        for (std::size_t i = 0; i < players.size(); ++i) {
            players[i]->seek(time + static_cast<float>(i) * 0.37f);
            players[i]->visit(renderer, engine::Mat4(), 0);
        }
        device.beginFrame();
        renderer.render(device);
        device.endFrame();
        renderer.clear();
        jqv::utility::ReleaseObjectPool::clear();
    }
    state.counters["frame_ratio"] =
        benchmark::Counter(benchsupport::kFrameSeconds,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["draws"] = static_cast<double>(device.draws().size());
    players.clear();
    jqv::flash::Engine::terminate();
    jqv::FlashRenderer::terminate();
}
BENCHMARK(BM_SeekAndDraw100Players)->Unit(benchmark::kMillisecond);

// The reference of the frame: the 16.7 ms a frame has at 60 frames a second.
} // namespace
BENCHMARK_MAIN();
