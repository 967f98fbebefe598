// The software device's fill rate: a 720 x 1280 frame of 1,000 sprites of 64 x 64 pixels, each sampled
// bilinearly and blended, against a plain copy of the same pixel bytes as the floor. The device
// benchmark reports `memcpy_ratio`, how many times longer the frame takes than that copy; the scene
// benchmark runs the same frame through the director (visit, batching, recording and raster).
#include "engine/gfx/SoftwareDevice.h"
#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Measures how fast 1,000 textured sprites are drawn in software, with a memcpy of equally many
// pixel bytes as the yardstick. Both drawing benchmarks use the same texture bytes and the same
// corners, one passing vertices straight to the device and the other building sprite nodes for the
// director to draw. Each times the copy just before its loop and divides its own time per frame by
// it, so the ratio compares two figures from the same run.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 1000;
constexpr int kSide = 64;
// 1000 * 64 * 64 = 4,096,000 pixels, or 16,384,000 bytes at four bytes each. Overlapping sprites
// count in full, so this is several times the 921,600 pixels of the frame itself.
constexpr std::size_t kPixelsPerFrame = static_cast<std::size_t>(kSprites) * kSide * kSide;

std::vector<std::uint8_t> spritePixels()
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSide) * kSide * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The values run through 0 to 250 in steps of 7, so the alpha bytes vary too; the first
        // pixel is 0, 7, 14, 21.
        pixels[i] = static_cast<std::uint8_t>(i * 7 % 251);
    }
    return pixels;
}

// The sprites' corners, fully inside the frame, at the same places every run.
std::vector<engine::Vec2> spriteCorners()
{
    std::mt19937 random(7);
    // Both ends are included: the largest x is 656, where a sprite ends exactly at 720.
    std::uniform_int_distribution<int> x(0, kWidth - kSide);
    std::uniform_int_distribution<int> y(0, kHeight - kSide);
    std::vector<engine::Vec2> corners;
    corners.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        corners.emplace_back(static_cast<float>(x(random)), static_cast<float>(y(random)));
    }
    return corners;
}

// Averages 20 copies. The target is already filled with zeros when the clock starts, and the two
// benchmark calls after each copy keep the compiler from dropping it.
double memcpySecondsPerFrame()
{
    const std::vector<std::uint8_t> source(kPixelsPerFrame * 4, 1);
    std::vector<std::uint8_t> target(source.size());
    constexpr int kRounds = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

void BM_MemcpySamePixels(benchmark::State& state)
{
    const std::vector<std::uint8_t> source(kPixelsPerFrame * 4, 1);
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kPixelsPerFrame), benchmark::Counter::kIsRate);
}

void BM_SoftwareDeviceFrame(benchmark::State& state)
{
    engine::gfx::SoftwareDevice device(kWidth, kHeight);
    const std::vector<std::uint8_t> pixels = spritePixels();
    device.uploadTexture(1, {engine::PixelFormat::RGBA8888, kSide, kSide, pixels.data()});
    std::vector<engine::gfx::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const engine::Vec2& corner : spriteCorners()) {
        // Indices are 16 bits wide and each sprite takes four vertices. A thousand sprites end at
        // index 3999; more than 16384 would wrap around.
        const auto first = static_cast<std::uint16_t>(vertices.size());
        const float left = corner.x, bottom = corner.y, right = left + kSide, top = bottom + kSide;
        // The order is bottom left, bottom right, top left, top right. The last two numbers are
        // texture coordinates, with 1 at the bottom edge, so the first pixel row lands at the top.
        vertices.push_back({left, bottom, 0, 255, 255, 255, 255, 0, 1});
        vertices.push_back({right, bottom, 0, 255, 255, 255, 255, 1, 1});
        vertices.push_back({left, top, 0, 255, 255, 255, 255, 0, 0});
        vertices.push_back({right, top, 0, 255, 255, 255, 255, 1, 0});
        // Two triangles, 0-1-2 and 2-1-3, which share the diagonal and run in the same direction.
        for (const std::uint16_t offset : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<std::uint16_t>(first + offset));
        }
    }
    const double floor = memcpySecondsPerFrame();
    // The ratio needs the seconds per frame inside this function, so the loop is timed a second
    // time here, after all the set-up.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        device.beginFrame();
        device.setProgram(engine::gfx::Program::TextureColor);
        device.setTexture(1);
        device.setBlendFunc(engine::gfx::BlendFunc::kStraightAlpha);
        device.drawIndexed(engine::gfx::Primitive::Triangles, vertices.data(), vertices.size(),
                           indices.data(), indices.size(), engine::Mat4());
        device.endFrame();
        benchmark::DoNotOptimize(device.screenPixel(0, 0));
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    state.counters["pixels_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kPixelsPerFrame), benchmark::Counter::kIsRate);
    // A frame of 8 ms against a copy of 2 ms would report 4.
    state.counters["memcpy_ratio"] = perFrame / floor;
}

void BM_SpriteSceneFrame(benchmark::State& state)
{
    engine::testing::Harness harness(engine::Size(kWidth, kHeight));
    harness.usePixels();
    const std::vector<std::uint8_t> pixels = spritePixels();
    engine::Texture* texture =
        engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888, kSide,
                                        kSide, engine::Size(kSide, kSide));
    for (const engine::Vec2& corner : spriteCorners()) {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        // Makes the position mean the lower left corner, so the sprites cover the same squares as
        // in the device benchmark. A centred anchor would shift each by 32 pixels and push some
        // over the edge.
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(corner);
        harness.scene().addChild(sprite);
    }
    // Taken after the scene is built, so that only drawing falls between the two clock readings
    // below.
    const double floor = memcpySecondsPerFrame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        harness.director().drawScene();
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(state.iterations());
    state.counters["pixels_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kPixelsPerFrame), benchmark::Counter::kIsRate);
    state.counters["memcpy_ratio"] = perFrame / floor;
}

} // namespace

BENCHMARK(BM_MemcpySamePixels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareDeviceFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteSceneFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
