#include "corelib/foundation/Mutex.h"

namespace tavol {
namespace foundation {

Mutex::Mutex()
{
    pthread_mutexattr_init(&m_attribute);
    pthread_mutexattr_settype(&m_attribute, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &m_attribute);
}

Mutex::~Mutex()
{
    pthread_mutex_destroy(&m_mutex);
    pthread_mutexattr_destroy(&m_attribute);
}

void Mutex::lock()
{
    pthread_mutex_lock(&m_mutex);
}

void Mutex::unlock()
{
    pthread_mutex_unlock(&m_mutex);
}

} // namespace foundation
} // namespace tavol
