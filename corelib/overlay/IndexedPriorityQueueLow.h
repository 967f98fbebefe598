#pragma once

#include "corelib/memory/Containers.h"

namespace tavol {

// A binary min-heap of keys ordered by a cost map that the owner keeps and updates; a key's
// cost may only fall while it is queued (changePriority then moves it up).
template <class Key, class Cost> class IndexedPriorityQueueLow {
public:
    IndexedPriorityQueueLow(const tavol::map<Key, Cost>& costs, unsigned int capacity) : m_costs(costs)
    {
        m_heap.reserve(capacity + 1);
        m_heap.push_back(Key());
    }

    bool empty() const { return m_heap.size() <= 1; }

    void insert(Key key)
    {
        m_heap.push_back(key);
        m_positions[key] = static_cast<unsigned int>(m_heap.size() - 1);
        moveUp(static_cast<unsigned int>(m_heap.size() - 1));
    }

    Key pop()
    {
        const Key top = m_heap[1];
        swapAt(1, static_cast<unsigned int>(m_heap.size() - 1));
        m_heap.pop_back();
        m_positions.erase(top);
        if (!empty()) {
            moveDown(1);
        }
        return top;
    }

    void changePriority(Key key)
    {
        const auto found = m_positions.find(key);
        if (found != m_positions.end()) {
            moveUp(found->second);
        }
    }

private:
    Cost costAt(unsigned int position) const { return m_costs.at(m_heap[position]); }

    void swapAt(unsigned int a, unsigned int b)
    {
        std::swap(m_heap[a], m_heap[b]);
        m_positions[m_heap[a]] = a;
        m_positions[m_heap[b]] = b;
    }

    void moveUp(unsigned int position)
    {
        while (position > 1 && costAt(position / 2) > costAt(position)) {
            swapAt(position / 2, position);
            position /= 2;
        }
    }

    void moveDown(unsigned int position)
    {
        const unsigned int size = static_cast<unsigned int>(m_heap.size() - 1);
        while (2 * position <= size) {
            unsigned int child = 2 * position;
            if (child < size && costAt(child) > costAt(child + 1)) {
                ++child;
            }
            if (!(costAt(position) > costAt(child))) {
                break;
            }
            swapAt(position, child);
            position = child;
        }
    }

    const tavol::map<Key, Cost>& m_costs;
    tavol::vector<Key> m_heap;
    tavol::map<Key, unsigned int> m_positions;
};

} // namespace tavol
