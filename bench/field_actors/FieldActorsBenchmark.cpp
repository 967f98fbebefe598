// One frame of 100 actors walking on a 64 x 64 map of mixed levels: every actor's mover steps it
// along its segment (a new straight walk starts when one ends), then the terrain fits every actor
// to the tile under it; next to one frame's time.
#include "field/FieldConstant.h"
#include "field/actor/Actor.h"
#include "field/move/MoveLinearInitializer.h"
#include "field/terrain/FieldTerrain.h"
#include "game/testing/field/GridTerrain.h"

#include "bench/support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 64;
constexpr int kActors = 100;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kSpeed = 200.0f;

struct Walkers {
    std::shared_ptr<jqv::field::FieldTerrain> pTerrain;
    std::vector<std::shared_ptr<jqv::Actor>> actors;
    std::mt19937 random{7};

    engine::Vec2 anyTileCentre()
    {
        std::uniform_int_distribution<int> coordinate(0, kSide - 1);
        return jqv::FieldConstant::coordToPosition(jqv::Coord(coordinate(random), coordinate(random)));
    }

    void walkOn(const std::shared_ptr<jqv::Actor>& pActor)
    {
        const jqv::Vector3 here = pActor->getPosition3();
        jqv::MoveLinearInitializer(pActor).moveTo(engine::Vec2(here.x, here.z), anyTileCentre(), kSpeed);
    }
};

Walkers walkers()
{
    Walkers made;
    std::mt19937 cells(3);
    made.pTerrain = testkit::makeTerrain(kSide, kSide, testkit::randomCells(cells, kSide, kSide, 0.0));
    for (int i = 0; i < kActors; ++i) {
        auto pActor = std::make_shared<jqv::Actor>();
        const engine::Vec2 start = made.anyTileCentre();
        pActor->setPosition3(jqv::Vector3(start.x, 0.0f, start.y));
        made.pTerrain->addActor(pActor);
        made.walkOn(pActor);
        made.actors.push_back(std::move(pActor));
    }
    return made;
}

void BM_HundredMovingActors(benchmark::State& state)
{
    Walkers made = walkers();
    for (auto _ : state) {
        for (const auto& pActor : made.actors) {
            if (!pActor->isMoving()) {
                made.walkOn(pActor);
            }
            pActor->update(kFrameSeconds);
        }
        made.pTerrain->update(kFrameSeconds);
    }
    state.counters["actors"] = kActors;
}
BENCHMARK(BM_HundredMovingActors)->Unit(benchmark::kMicrosecond);

// One frame's time, the budget the actors are measured against.
} // namespace

BENCHMARK_MAIN();
