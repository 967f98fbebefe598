// The tap's path search corner to corner on an open 256 x 256 map and on a maze, next to a Dijkstra
// search with std::priority_queue over the same tile graph; and the drawer's build of a 256 x 256
// map (3 chips a cell, a 6-corner structure on every tenth cell) next to one frame and next to its
// floor, a stable sort of the same (key, polygon) pairs and a copy of the vertex bytes.
#include "field/drawer/FieldTerrainDrawer.h"
#include "field/entity/FieldBlock.h"
#include "field/entity/FieldStructure.h"
#include "field/pathfinding/SimpleAStar.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "game/testing/field/DijkstraOracle.h"
#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/field/GridTerrain.h"
#include "resource/ResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/gfx/Vertex.h"
#include "engine/loop/Director.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/files/TemporaryDirectory.h"

#include "bench/support/FrameBudget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Times two jobs on square maps of kSide cells a side: finding a path and building the drawer's
// nodes. The search benchmarks hand a Search, which holds its terrain together with the two end
// ids, to one runner per algorithm, so both algorithms get the same map and the same ends. The
// drawer benchmarks both start from drawnMap, and main keeps a Sheets alive around the whole run.
// Maps are made before the timed loops, so their cost stays out of the results.
constexpr int kSide = 256;
constexpr int kChipsPerCell = 3;

const jqv::MultiID kMapID(1, 2, 3);

struct Search {
    std::shared_ptr<jqv::field::FieldTerrain> pTerrain;
    std::uint32_t start = 0;
    std::uint32_t goal = 0;
};

Search openSearch()
{
    // Ids run from 0, so the goal is 256 * 256 - 1 = 65535, the last tile.
    return Search{testkit::makeFlatTerrain(kSide, kSide), 0, kSide * kSide - 1};
}

// The snake through every column ends on the last open column's far end.
Search mazeSearch()
{
    // With ids counted column by column, (256 - 2) * 256 + 255 = 65279 is cell 255 of column 254.
    return Search{testkit::makeTerrain(kSide, kSide, testkit::mazeCells(kSide, kSide)), 0,
                  static_cast<std::uint32_t>((kSide - 2) * kSide + kSide - 1)};
}

void runAStar(benchmark::State& state, const Search& search)
{
    jqv::pathfinding::SimpleAStar astar;
    // Declared outside the loop because the tiles counter reads its size afterwards; it shows what
    // the last search left there.
    std::vector<int> ids;
    const auto& pStart = search.pTerrain->tileAt(search.start)->getNode();
    const auto& pGoal = search.pTerrain->tileAt(search.goal)->getNode();
    for (auto _ : state) {
        const bool found = astar.findPath(pStart, pGoal, ids);
        benchmark::DoNotOptimize(found);
    }
    state.counters["tiles"] = static_cast<double>(ids.size());
}

void runDijkstra(benchmark::State& state, const Search& search)
{
    std::vector<float> distances;
    float cost = 0.0f;
    for (auto _ : state) {
        // The cost is stored on each pass so that the last one can be reported beside the time.
        cost = testkit::DijkstraOracle::searchTiles(*search.pTerrain, search.start, search.goal, distances);
        benchmark::DoNotOptimize(cost);
    }
    state.counters["cost"] = cost;
}

void BM_AStarOpenCornerToCorner(benchmark::State& state)
{
    runAStar(state, openSearch());
}
BENCHMARK(BM_AStarOpenCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_DijkstraOpenCornerToCorner(benchmark::State& state)
{
    runDijkstra(state, openSearch());
}
BENCHMARK(BM_DijkstraOpenCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_AStarMazeCornerToCorner(benchmark::State& state)
{
    runAStar(state, mazeSearch());
}
BENCHMARK(BM_AStarMazeCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_DijkstraMazeCornerToCorner(benchmark::State& state)
{
    runDijkstra(state, mazeSearch());
}
BENCHMARK(BM_DijkstraMazeCornerToCorner)->Unit(benchmark::kMillisecond);

std::vector<jqv::field::FieldVertex> quad(float x, float y)
{
    // A diamond 88 wide and 44 high around (x, y), its corners listed in order round the outline.
    // These half sizes match the 44 and 22 steps in drawnMap, so neighbouring cells share an edge.
    return {
        {x - 44, y, 0.1f, 0.1f}, {x, y + 22, 0.4f, 0.1f}, {x + 44, y, 0.4f, 0.4f}, {x, y - 22, 0.1f, 0.4f}};
}

std::vector<jqv::field::FieldVertex> hexagon(float x, float y)
{
    // The corners go round the outline from the base at y to the top at y + 60; the widest part,
    // 60 across, is at y + 30.
    return {{x - 20, y, 0.6f, 0.1f},      {x + 20, y, 0.9f, 0.1f},      {x + 30, y + 30, 0.9f, 0.3f},
            {x + 20, y + 60, 0.9f, 0.4f}, {x - 20, y + 60, 0.6f, 0.4f}, {x - 30, y + 30, 0.6f, 0.3f}};
}

std::shared_ptr<jqv::field::FieldTerrain> drawnMap()
{
    jqv::InfoChipBin chip;
    chip.bytes[0] = 1;
    chip.bytes[24] = 1;
    jqv::InfoObjectBin object;
    object.bytes[0] = 2;
    object.bytes[24] = 2;
    object.bytes[25] = 1;
    object.bytes[26] = 1;
    auto pTerrain = jqv::field::FieldTerrain::create();
    pTerrain->setMapFileID(kMapID);
    pTerrain->setSize(jqv::Coord(kSide, kSide));
    for (std::uint32_t x = 0; x < kSide; ++x) {
        for (std::uint32_t y = 0; y < kSide; ++y) {
            auto pTile = std::make_unique<jqv::field::FieldTile>();
            // Scatters the depths over 0 to 49 so that they do not arrive in order: x = 3, y = 5
            // gives (21 + 65) % 50 = 36. With so few values over 65536 cells, many chips share a
            // depth.
            const std::uint32_t depth = (x * 7 + y * 13) % 50;
            pTile->setupParam(x * kSide + y, x, y, depth, false, 1);
            // Each coordinate is cast before the subtraction, since the unsigned x - y would wrap
            // round whenever y is greater than x. Cell (2, 1) lands at cx = 44, cy = -88.
            const float cx = 44.0f * static_cast<float>(x) - 44.0f * static_cast<float>(y);
            const float cy = -22.0f - 22.0f * static_cast<float>(x + y);
            for (int k = 0; k < kChipsPerCell; ++k) {
                auto pBlock = std::make_unique<jqv::FieldBlock>();
                pBlock->setupParam(x, y, static_cast<std::uint32_t>(k), depth + static_cast<std::uint32_t>(k),
                                   1.0f);
                // Each further chip is raised by 22, half a diamond's height, so the third one
                // sits 44 above the first.
                pBlock->setChip(
                    std::make_unique<jqv::FieldChip>(chip, quad(cx, cy + 22.0f * static_cast<float>(k))));
                pTile->addEntity(std::move(pBlock));
            }
            // Ids 0, 10, 20 up to 65530 match, which makes 6554 structures.
            if ((x * kSide + y) % 10 == 0) {
                auto pStructure = std::make_unique<jqv::FieldStructure>();
                // The cell's own chips reach depth + 2 at most, so depth + 5 keeps the structure's
                // value above all of them.
                pStructure->setupParam(object, x, y, kChipsPerCell, depth + 5, 100, hexagon(cx, cy));
                pTile->addEntity(std::move(pStructure));
            }
            // The move leaves pTile empty, so the blocks and the structure have to be attached
            // before this.
            pTerrain->addEntity(std::move(pTile));
        }
    }
    pTerrain->build();
    return pTerrain;
}

// The two sheets in a package of their own, so that the drawer's nodes can be made.
class Sheets {
public:
    Sheets()
    {
        std::string fileList;
        for (const std::string& name : {testkit::FieldMapFixture::chipTextureName(),
                                        testkit::FieldMapFixture::structureTextureName()}) {
            const std::vector<unsigned char> png = testkit::FieldMapFixture::sheet();
            m_directory.writeFile(name, std::string(png.begin(), png.end()));
            // The size comes from the bytes just written, so the list entry agrees with the file.
            fileList += "0000 " + std::to_string(png.size()) + " ./" + name + " 1400000000\n";
        }
        m_directory.writeFile("binfilelist.txt", "");
        // The size of 0 matches the empty binfilelist.txt written just above.
        m_directory.writeFile("filelist.txt", fileList + "0000 0 ./binfilelist.txt 1400000000\n");
        engine::FileUtils::getInstance().setPackageRoot(m_directory.path());
        m_application.emplace(testkit::ScopedApplication::withCacheDirectory(m_directory.path() + "/cache/"));
        jqv::ResourceManager::initialize();
    }

    // Runs before the members are destroyed, so the application still exists while the manager
    // shuts down.
    ~Sheets() { jqv::ResourceManager::terminate(); }

private:
    testkit::TemporaryDirectory m_directory{"bench-field"};
    // Optional so that it can be made in the constructor's body, after the files are written and
    // the package root is set. Being declared after the directory, it is destroyed first.
    std::optional<testkit::ScopedApplication> m_application;
};

void BM_DrawerBuild256(benchmark::State& state)
{
    const auto pTerrain = drawnMap();
    std::size_t vertices = 0;
    for (auto _ : state) {
        // A new drawer on every pass, so its creation and destruction are timed along with the
        // build.
        auto pDrawer = jqv::field::FieldTerrainDrawer::create();
        pDrawer->build(*pTerrain);
        // Holds the number of batches in the chip node, despite the variable's name, and is read
        // here because the drawer does not outlive the pass.
        vertices = pDrawer->getChipNode()->getBatches().size();
        benchmark::DoNotOptimize(pDrawer.get());
    }
    state.counters["chip_batches"] = static_cast<double>(vertices);
}
BENCHMARK(BM_DrawerBuild256)->Unit(benchmark::kMillisecond);

// One frame's time, the budget the build is measured against.
void BM_DrawerBuildFloor256(benchmark::State& state)
{
    const auto pTerrain = drawnMap();
    struct Pair {
        float key;
        // Points into a block owned by the terrain, so pTerrain has to outlive every Pair.
        const std::vector<jqv::field::FieldVertex>* pVertices;
    };
    std::vector<Pair> chips;
    for (const auto& pEntity : pTerrain->entities()) {
        for (const auto& pChild : *pEntity->getEntities()) {
            // The type check is what makes the cast below valid; structures are left out of the
            // floor.
            if (pChild->getEntityType() == jqv::IFieldEntity::kEntityBlock) {
                const auto& block = static_cast<const jqv::FieldBlock&>(*pChild);
                chips.push_back(
                    Pair{static_cast<float>(block.getDepthOrder()) * 0.05f, &block.getChip()->getVertices()});
            }
        }
    }
    // Six vertices for each four-cornered chip, as two triangles: 196608 chips give 1179648
    // vertices.
    const std::size_t vertexCount = chips.size() * 6;
    const std::vector<engine::gfx::Vertex> source(vertexCount);
    std::vector<engine::gfx::Vertex> target(vertexCount);
    for (auto _ : state) {
        // Sorts a fresh copy each time, as a second sort of the same vector would meet input
        // already in order. The copy is part of the measured time.
        std::vector<Pair> sorted = chips;
        // Chips with equal keys stay in the order in which the terrain listed them.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Pair& a, const Pair& b) { return a.key < b.key; });
        std::memcpy(target.data(), source.data(), vertexCount * sizeof(engine::gfx::Vertex));
        benchmark::DoNotOptimize(sorted.data());
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_DrawerBuildFloor256)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Takes the flags it knows out of argv, so whatever remains is reported as unknown and ends
    // the program before any file is written.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    {
        // The inner scope destroys the sheets and their application before the director is
        // destroyed below.
        Sheets sheets;
        benchmark::RunSpecifiedBenchmarks();
    }
    engine::Director::destroyInstance();
    benchmark::Shutdown();
    return 0;
}
