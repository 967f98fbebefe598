/*
 * Runs a path search over linked nodes, first on small hand-made graphs and then against a
 * Dijkstra oracle on random terrains. In the hand-made graphs a vertex and its shared node come
 * into being at first mention, and the search reads links and costs through the vertex's INodeInfo
 * overrides. The ids of a path arrive in a vector from start to goal, and a failed search leaves
 * that vector as it was. Several tests reuse one search object, so its counter carries over from
 * call to call.
 */
#include "field/pathfinding/SimpleAStar.h"
#include "field/pathfinding/INodeInfo.h"
#include "field/pathfinding/Node.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "game/testing/field/DijkstraOracle.h"
#include "game/testing/field/GridTerrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

using jqv::pathfinding::INodeInfo;
using jqv::pathfinding::Node;
using jqv::pathfinding::SimpleAStar;

// A hand-made graph: each vertex lists its links by slot (-1 for an empty slot) with their costs.
class HandGraph {
public:
    // The node gets a raw pointer to its vertex, and the vertex keeps a reference to its graph. A
    // vertex must therefore keep its address, which is why the graph holds each one through a
    // unique_ptr.
    class Vertex final : public INodeInfo {
    public:
        Vertex(HandGraph& graph, std::uint32_t id) : m_graph(graph), m_pNode(std::make_shared<Node>(this, id))
        {
        }

        int getLinkNodeNum() const override { return static_cast<int>(m_links.size()); }
        std::shared_ptr<Node> getLinkNode(int slot) const override
        {
            // The slot is not range-checked here, so callers must stay below getLinkNodeNum().
            const int to = m_links[static_cast<std::size_t>(slot)].first;
            return to < 0 ? nullptr : m_graph.node(to);
        }
        float calculateLinkNodeCost(const Node& to) const override
        {
            // The first link to the wanted id decides, so of two links to the same vertex the cost
            // of the later one is not seen.
            for (const auto& [id, cost] : m_links) {
                if (id == static_cast<int>(to.getID())) {
                    return cost;
                }
            }
            // Answer for a node that is not linked from here, far above the link costs of these
            // tests, which reach 5 at most.
            return 100.0f;
        }
        // An estimate of zero cannot exceed the real remaining cost, so the order of the search
        // rests on the summed link costs alone.
        float calculateHeuristic(const Node&) const override { return 0.0f; }
        jqv::Coord getCoord() const override { return jqv::Coord(); }
        jqv::Vector3 getNodePos() const override { return jqv::Vector3(); }

        HandGraph& m_graph;
        std::shared_ptr<Node> m_pNode;
        std::vector<std::pair<int, float>> m_links;
    };

    HandGraph& link(std::uint32_t from, int to, float cost)
    {
        vertex(from).m_links.emplace_back(to, cost);
        if (to >= 0) {
            // Makes the target now, even if it lists no links of its own; otherwise node() would
            // add it in the middle of a search.
            vertex(static_cast<std::uint32_t>(to));
        }
        return *this;
    }
    const std::shared_ptr<Node>& node(int id) { return vertex(static_cast<std::uint32_t>(id)).m_pNode; }

private:
    Vertex& vertex(std::uint32_t id)
    {
        // For a new id, operator[] inserts an empty pointer, which the check below then fills.
        auto& pVertex = m_vertices[id];
        if (!pVertex) {
            pVertex = std::make_unique<Vertex>(*this, id);
        }
        return *pVertex;
    }

    std::map<std::uint32_t, std::unique_ptr<Vertex>> m_vertices;
};

TEST(SimpleAStarTest, OfEqualRoutesTheOneOfferedFirstIsKept)
{
    // 0 -> 1 -> 3 and 0 -> 2 -> 3, both of cost 2; 1 is offered first (slot 0).
    HandGraph graph;
    graph.link(0, 1, 1).link(0, 2, 1).link(1, 3, 1).link(2, 3, 1);
    SimpleAStar search;
    std::vector<int> ids;
    ASSERT_TRUE(search.findPath(graph.node(0), graph.node(3), ids));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 3}));

    // Offering 2 before 1 turns the result round, so slot order settles the tie and not the lower
    // id.
    HandGraph swapped;
    swapped.link(0, 2, 1).link(0, 1, 1).link(1, 3, 1).link(2, 3, 1);
    ASSERT_TRUE(search.findPath(swapped.node(0), swapped.node(3), ids));
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 3}));
}

// Vertex 3 is offered first at cost 5, then reached again through 1 and 2 at 1 + 1 + 1 = 3, so its
// parent has to change. The link from 3 back to 0 tempts the search to give the start a parent,
// which would spoil the walk back from the goal.
TEST(SimpleAStarTest, ACheaperRouteFoundLaterReplacesAnOpenOne)
{
    HandGraph graph;
    graph.link(0, 3, 5).link(0, -1, 0).link(0, 1, 1).link(1, 2, 1).link(2, 3, 1).link(3, 0, 1);
    SimpleAStar search;
    std::vector<int> ids;
    ASSERT_TRUE(search.findPath(graph.node(0), graph.node(3), ids));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}))
        << "the empty slot is skipped, the start never re-parented";
}

TEST(SimpleAStarTest, TheStartIsTheGoal)
{
    HandGraph graph;
    graph.link(0, 1, 1);
    SimpleAStar search;
    // Old content shows that success replaces the vector and does not append to it.
    std::vector<int> ids{7, 7};
    ASSERT_TRUE(search.findPath(graph.node(0), graph.node(0), ids));
    EXPECT_EQ(ids, (std::vector<int>{0}));
}

TEST(SimpleAStarTest, AnEmptyEndFailsWithoutASearch)
{
    HandGraph graph;
    graph.link(0, 1, 1);
    SimpleAStar search;
    std::vector<int> ids{9};
    EXPECT_FALSE(search.findPath(nullptr, graph.node(1), ids));
    EXPECT_FALSE(search.findPath(graph.node(0), nullptr, ids));
    EXPECT_EQ(search.getSearchCounter(), 0u);
    EXPECT_EQ(ids, (std::vector<int>{9}));
    // The counter goes from 0 to 1 on this first real search, so the two calls with an empty end
    // returned before counting.
    EXPECT_TRUE(search.findPath(graph.node(0), graph.node(1), ids));
    EXPECT_EQ(search.getSearchCounter(), 1u);
}

// Links run one way: 2 leads to 0, but nothing leads to 2, so the search runs dry after 0 and 1.
TEST(SimpleAStarTest, AnUnreachableGoalLeavesTheIds)
{
    HandGraph graph;
    graph.link(0, 1, 1).link(1, 0, 1).link(2, 0, 1);
    SimpleAStar search;
    std::vector<int> ids{4, 5};
    EXPECT_FALSE(search.findPath(graph.node(0), graph.node(2), ids));
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
}

// Without an info object a node answers with defaults: no links, a null link node and a cost of 1.
// The search from it therefore has nowhere to go.
TEST(SimpleAStarTest, ANodeWithoutInfoHasNoLinksAndCostsOne)
{
    const auto pLone = std::make_shared<Node>(nullptr, 5);
    const auto pOther = std::make_shared<Node>(nullptr, 6);
    EXPECT_EQ(pLone->getLinkNodeNum(), 0);
    EXPECT_EQ(pLone->getLinkNode(0), nullptr);
    EXPECT_EQ(pLone->calculateLinkNodeCost(*pOther), 1.0f);
    SimpleAStar search;
    std::vector<int> ids;
    EXPECT_FALSE(search.findPath(pLone, pOther, ids));
}

TEST(SimpleAStarTest, AWrappedCounterSkipsTheStampOfFreshNodes)
{
    HandGraph graph;
    graph.link(0, 1, 1);
    SimpleAStar search;
    // One more than 0xFFFFFFFF wraps to 0 in 32 bits. The counter is expected to read 1
    // afterwards, because 0 is the stamp of a node that no search has touched.
    search.setSearchCounter(0xFFFFFFFFu);
    std::vector<int> ids;
    ASSERT_TRUE(search.findPath(graph.node(0), graph.node(1), ids));
    EXPECT_EQ(search.getSearchCounter(), 1u);
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
}

// Adds up the cost of each step as told by the tile it leaves. A path of one id costs 0, and the
// ids must name tiles of this terrain, as the lookups are not checked.
float pathCost(const jqv::field::FieldTerrain& terrain, const std::vector<int>& ids)
{
    float cost = 0.0f;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        const auto* pFrom = terrain.tileAt(static_cast<std::uint32_t>(ids[i - 1]));
        cost += pFrom->calculateLinkNodeCost(*terrain.tileAt(static_cast<std::uint32_t>(ids[i]))->getNode());
    }
    return cost;
}

// Judges a step by the oracle's links, not by those the tiles report to the search.
bool isLink(const testkit::DijkstraOracle& oracle, int from, int to)
{
    const auto& links = oracle.links(static_cast<std::uint32_t>(from));
    return std::any_of(links.begin(), links.end(),
                       [to](const auto& link) { return link.first == static_cast<std::uint32_t>(to); });
}

// Tries 60 maps with 25 pairs each, 1500 searches in all, and compares reachability and cost with
// the oracle. Costs are compared and not routes, since several routes can be equally cheap.
TEST(SimpleAStarTest, MatchesADijkstraOracleOnGeneratedMaps)
{
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> side(1, 40);
    SimpleAStar search;
    int found = 0;
    int missed = 0;
    for (int map = 0; map < 60; ++map) {
        // Cycles through three shares of prohibited cells, so each is used on 20 maps.
        const double prohibited = std::vector<double>{0.0, 0.2, 0.4}[static_cast<std::size_t>(map % 3)];
        const int width = side(random);
        const int height = side(random);
        const auto pTerrain =
            testkit::makeTerrain(width, height, testkit::randomCells(random, width, height, prohibited));
        testkit::DijkstraOracle oracle(*pTerrain);
        // Both bounds are inclusive, hence the - 1; a 1 x 1 map can only yield tile 0.
        std::uniform_int_distribution<std::uint32_t> tile(0, static_cast<std::uint32_t>(width * height - 1));
        for (int pair = 0; pair < 25; ++pair) {
            const std::uint32_t start = tile(random);
            // The first pair of each map has equal ends, so that case does not depend on luck.
            const std::uint32_t goal = pair == 0 ? start : tile(random);
            const float expected = oracle.distance(start, goal);
            // The oracle's two ways of measuring must agree before its answer is worth comparing
            // with.
            EXPECT_EQ(oracle.breadthFirstDistances(start)[goal], expected);
            std::vector<int> ids{-1};
            const bool reached =
                search.findPath(pTerrain->tileAt(start)->getNode(), pTerrain->tileAt(goal)->getNode(), ids);
            ASSERT_EQ(reached, expected != testkit::DijkstraOracle::kUnreachable)
                << "map " << map << " from " << start << " to " << goal;
            if (!reached) {
                EXPECT_EQ(ids, (std::vector<int>{-1}));
                ++missed;
                continue;
            }
            ++found;
            EXPECT_EQ(pathCost(*pTerrain, ids), expected);
            EXPECT_EQ(ids.front(), static_cast<int>(start));
            EXPECT_EQ(ids.back(), static_cast<int>(goal));
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "no tile twice";
            for (std::size_t i = 1; i < ids.size(); ++i) {
                EXPECT_TRUE(isLink(oracle, ids[i - 1], ids[i]));
            }
            std::vector<int> again;
            ASSERT_TRUE(search.findPath(pTerrain->tileAt(start)->getNode(), pTerrain->tileAt(goal)->getNode(),
                                        again));
            EXPECT_EQ(again, ids) << "the nodes' stale state changes nothing";
        }
    }
    // Keeps the test from passing emptily: both outcomes must turn up often enough among the 1500
    // pairs.
    EXPECT_GT(found, 100);
    EXPECT_GT(missed, 10);
}

} // namespace
