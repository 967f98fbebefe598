#pragma once

#include <pthread.h>

namespace tavol {
namespace foundation {

// The library's one lock type. Always recursive, so a thread that holds it may
// lock it again (handlers re-enter their scheduler, for example).
class Mutex {
public:
    Mutex();
    virtual ~Mutex();

    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock();
    void unlock();

private:
    pthread_mutex_t m_mutex;
    pthread_mutexattr_t m_attribute;
};

} // namespace foundation
} // namespace tavol
