#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_objects.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

std::size_t AutoreleasePool::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_objects.size();
}

void AutoreleasePool::clear()
{
    for (;;) {
        std::vector<Ref*> draining;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            draining.swap(m_objects);
        }
        if (draining.empty()) {
            return;
        }
        for (Ref* object : draining) {
            object->release();
        }
    }
}

} // namespace engine
