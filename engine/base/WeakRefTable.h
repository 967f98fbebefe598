#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

class Ref;

// The presence flags of the objects that have weak handles, kept beside the objects so that an
// object nobody watches pays nothing. An object's flag turns false when the object is destroyed.
// Any thread: the last release may come on a loader thread.
class WeakRefTable {
public:
    using Presence = std::shared_ptr<const std::atomic<bool>>;

    static WeakRefTable& getInstance();

    // The flag shared by every weak handle of the object; made on the first request.
    Presence presenceOf(const Ref* pObject);
    // Called by the object's destructor: clears its flag and forgets it.
    void objectGone(const Ref* pObject);

private:
    WeakRefTable() = default;

    // Guards m_flags.
    std::mutex m_mutex;
    std::unordered_map<const Ref*, std::shared_ptr<std::atomic<bool>>> m_flags;
    // The size of m_flags, read without the lock so that destroying an unwatched object is cheap.
    std::atomic<std::size_t> m_watched{0};
};

} // namespace engine
