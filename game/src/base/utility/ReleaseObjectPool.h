#pragma once

#include <vector>

namespace engine {
class Ref;
}

namespace jqv::utility {

// Keeps one extra reference to engine objects removed in the middle of a traversal and drops it at
// the start of the next frame, right after the game clock. Main thread only.
class ReleaseObjectPool {
public:
    static constexpr int kUpdatePriority = -2147483647;

    // Retains the object; the pool comes into being with the first push. A null object is logged.
    static void push(engine::Ref* pObject);
    // Releases until nothing is left (objects pushed while releasing too) and deletes the pool.
    static void clear();

    virtual ~ReleaseObjectPool();
    ReleaseObjectPool(const ReleaseObjectPool&) = delete;
    ReleaseObjectPool& operator=(const ReleaseObjectPool&) = delete;

    // Releases what was pushed since the previous flip, in push order.
    void flip();
    void update(float delta);

private:
    static constexpr std::size_t kReservedEntries = 128;

    ReleaseObjectPool();
    // The pool outlives a director that is replaced (as between tests) and follows the current one.
    void scheduleOnCurrentDirector();

    std::vector<engine::Ref*> m_current;
    std::vector<engine::Ref*> m_other;

    static ReleaseObjectPool* s_pInstance;
};

} // namespace jqv::utility
