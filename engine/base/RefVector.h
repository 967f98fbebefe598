#pragma once

#include "engine/base/RefPtr.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// An ordered list that shares ownership of its elements: each one is held by a RefPtr for as long as
// it is in the list. The plain pointers are offered alongside for reading, in the same order.
template <class T> class RefVector {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    const std::vector<T*>& get() const { return m_pointers; }
    const_iterator begin() const { return m_pointers.begin(); }
    const_iterator end() const { return m_pointers.end(); }
    std::size_t size() const { return m_pointers.size(); }
    bool empty() const { return m_pointers.empty(); }
    T* operator[](std::size_t index) const { return m_pointers[index]; }
    bool contains(const T* element) const
    {
        return std::find(m_pointers.begin(), m_pointers.end(), element) != m_pointers.end();
    }

    void pushBack(T* element)
    {
        m_owners.emplace_back(element);
        m_pointers.push_back(element);
    }
    // False when the element is not in the list.
    bool erase(const T* element)
    {
        const auto found = std::find(m_pointers.begin(), m_pointers.end(), element);
        if (found == m_pointers.end()) {
            return false;
        }
        const auto index = found - m_pointers.begin();
        m_pointers.erase(found);
        // Released last, so that the element may still be read while it goes.
        RefPtr<T> leaving = std::move(m_owners[static_cast<std::size_t>(index)]);
        m_owners.erase(m_owners.begin() + index);
        return true;
    }
    void clear()
    {
        m_pointers.clear();
        std::vector<RefPtr<T>> leaving;
        leaving.swap(m_owners);
    }
    // Stable sort of the elements; `less` compares plain pointers.
    template <class Less> void stableSort(Less less)
    {
        std::stable_sort(m_owners.begin(), m_owners.end(),
                         [&less](const RefPtr<T>& a, const RefPtr<T>& b) { return less(a.get(), b.get()); });
        for (std::size_t i = 0; i < m_owners.size(); ++i) {
            m_pointers[i] = m_owners[i].get();
        }
    }

private:
    std::vector<RefPtr<T>> m_owners;
    std::vector<T*> m_pointers;
};

} // namespace engine
