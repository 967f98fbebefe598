#pragma once

namespace tavol {

// The route search's estimate of the cost left: none, which makes it Dijkstra's algorithm.
struct Heuristic {
    template <class Graph> static float calculate(const Graph&, short, short) { return 0.0f; }
};

} // namespace tavol
