/*
 * Computes shortest path costs over a terrain's tile graph in three ways, so that the results can
 * be held against each other. The constructor copies the tiles' links and step costs once, and
 * `distance` and `breadthFirstDistances` work on that copy, while `searchTiles` reads the terrain
 * anew on each call. `distance` also reuses one member array as scratch space, so calls on the
 * same object must not overlap.
 */
#include "game/testing/field/DijkstraOracle.h"

#include "field/pathfinding/Node.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

#include <deque>
#include <functional>
#include <queue>
#include <utility>

namespace testkit {

DijkstraOracle::DijkstraOracle(const jqv::field::FieldTerrain& terrain) : m_links(terrain.entities().size())
{
    // A tile's position in `m_links` is its terrain index, so an index without a tile keeps an
    // empty list instead of being dropped, and link slots without a node are passed over.
    for (std::uint32_t index = 0; index < m_links.size(); ++index) {
        const jqv::field::FieldTile* pTile = terrain.tileAt(index);
        if (!pTile) {
            continue;
        }
        for (int slot = 0; slot < pTile->getLinkNodeNum(); ++slot) {
            if (const auto pNode = pTile->getLinkNode(slot)) {
                m_links[index].emplace_back(pNode->getID(), pTile->calculateLinkNodeCost(*pNode));
            }
        }
    }
    m_distances.resize(m_links.size());
}

float DijkstraOracle::distance(std::uint32_t start, std::uint32_t goal)
{
    using Entry = std::pair<float, std::uint32_t>;
    // Costs left by the previous call would block relaxation in this one, so the array is reset
    // before each search.
    std::fill(m_distances.begin(), m_distances.end(), kUnreachable);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    m_distances[start] = 0.0f;
    open.emplace(0.0f, start);
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // The heap yields the cheapest entry first, so with no negative steps the goal's first
        // appearance already carries its final cost.
        if (index == goal) {
            return cost;
        }
        // The queue cannot lower an entry's cost, so a better route pushes a second one. If a tile
        // was queued at 5 and then at 4, the 4 is expanded first and the 5 is dropped here.
        if (cost > m_distances[index]) {
            continue;
        }
        for (const auto& [next, step] : m_links[index]) {
            if (cost + step < m_distances[next]) {
                m_distances[next] = cost + step;
                open.emplace(cost + step, next);
            }
        }
    }
    return kUnreachable;
}

float DijkstraOracle::searchTiles(const jqv::field::FieldTerrain& terrain, std::uint32_t start,
                                  std::uint32_t goal, std::vector<float>& distances)
{
    using Entry = std::pair<float, std::uint32_t>;
    // `assign` both sizes and clears the caller's array, and a vector passed again keeps its
    // capacity.
    distances.assign(terrain.entities().size(), kUnreachable);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    distances[start] = 0.0f;
    open.emplace(0.0f, start);
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        if (index == goal) {
            return cost;
        }
        if (cost > distances[index]) {
            continue;
        }
        const jqv::field::FieldTile* pTile = terrain.tileAt(index);
        for (int slot = 0; slot < pTile->getLinkNodeNum(); ++slot) {
            const auto pNode = pTile->getLinkNode(slot);
            if (!pNode) {
                continue;
            }
            const float next = cost + pTile->calculateLinkNodeCost(*pNode);
            if (next < distances[pNode->getID()]) {
                distances[pNode->getID()] = next;
                open.emplace(next, pNode->getID());
            }
        }
    }
    return kUnreachable;
}

std::vector<float> DijkstraOracle::breadthFirstDistances(std::uint32_t start) const
{
    // Vertices: the tiles, then one midpoint per diagonal link.
    std::vector<std::vector<std::uint32_t>> edges(m_links.size());
    for (std::uint32_t index = 0; index < m_links.size(); ++index) {
        for (const auto& [next, step] : m_links[index]) {
            // A step of exactly 1 stays one edge and every other step becomes two, so the totals
            // match `distance` where those other links cost 2.
            if (step == 1.0f) {
                edges[index].push_back(next);
            } else {
                // The new vertex's number is the size before the push: with 6 tiles, the first
                // midpoint is vertex 6.
                const auto midpoint = static_cast<std::uint32_t>(edges.size());
                edges.push_back({next});
                edges[index].push_back(midpoint);
            }
        }
    }
    std::vector<float> distances(edges.size(), kUnreachable);
    std::deque<std::uint32_t> queue{start};
    distances[start] = 0.0f;
    while (!queue.empty()) {
        const std::uint32_t vertex = queue.front();
        queue.pop_front();
        for (const std::uint32_t next : edges[vertex]) {
            if (distances[next] == kUnreachable) {
                distances[next] = distances[vertex] + 1.0f;
                queue.push_back(next);
            }
        }
    }
    // Midpoints were numbered after the tiles, so shrinking to the tile count leaves tile
    // distances only.
    distances.resize(m_links.size());
    return distances;
}

} // namespace testkit
