#include "platform/android/location/IContract.h"

namespace jqv::location {

void IContract::pushEvent(const LocationEventQue& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_incoming.push_back(record);
}

void IContract::dispatchEvent()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
        if (!lock.owns_lock() || m_incoming.empty()) {
            return;
        }
        m_processing.swap(m_incoming);
    }
    while (!m_processing.empty()) {
        const LocationEventQue record = m_processing.front();
        m_processing.pop_front();
        fetchLocationRequestCallbackFunction(record.code, record.latitude, record.longitude);
    }
}

void IContract::update(float)
{
    dispatchEvent();
}

void IContract::fetchLocationRequestCallbackFunction(ResultCode code, float latitude, float longitude)
{
    if (m_callback) {
        // A copy: the callback may install another one.
        const LocationCallback callback = m_callback;
        callback(code, LatLng{latitude, longitude});
    }
}

} // namespace jqv::location
