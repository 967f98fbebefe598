#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Ref;

// Holds one reference per `autorelease` call until `clear`, which the director runs after drawing
// at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    bool contains(const Ref* object) const;
    std::size_t size() const;

    // Releases every held reference; objects autoreleased by destructors during the drain are
    // released in the same drain.
    void clear();

private:
    AutoreleasePool() = default;

    // Guards m_objects.
    mutable std::mutex m_mutex;
    std::vector<Ref*> m_objects;
};

} // namespace engine
