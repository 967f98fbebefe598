#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace jqv::field {
class FieldTerrain;
} // namespace jqv::field

namespace testkit {

// Shortest-path distances over a built terrain's tile graph, by an independent loop over the same
// links and step costs: std::priority_queue with lazy deletion.
class DijkstraOracle {
public:
    static constexpr float kUnreachable = std::numeric_limits<float>::infinity();

    explicit DijkstraOracle(const jqv::field::FieldTerrain& terrain);

    // The cost from `start` to `goal` (tile indices), kUnreachable when there is no path. Stops at
    // the goal, as a tap's search does.
    float distance(std::uint32_t start, std::uint32_t goal);
    // Every tile's distance from `start`, splitting each diagonal link into two unit steps through
    // a midpoint and walking breadth first: a second opinion on `distance`.
    std::vector<float> breadthFirstDistances(std::uint32_t start) const;
    // The same search asking the tiles for their links as it goes, as the A* search does; `distances`
    // is scratch space, sized on first use.
    static float searchTiles(const jqv::field::FieldTerrain& terrain, std::uint32_t start, std::uint32_t goal,
                             std::vector<float>& distances);
    std::size_t getTileCount() const { return m_links.size(); }
    // The links of a tile: the neighbour's index and the step's cost.
    const std::vector<std::pair<std::uint32_t, float>>& links(std::uint32_t index) const
    {
        return m_links[index];
    }

private:
    std::vector<std::vector<std::pair<std::uint32_t, float>>> m_links;
    std::vector<float> m_distances;
};

} // namespace testkit
