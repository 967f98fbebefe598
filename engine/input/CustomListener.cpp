#include "engine/input/CustomListener.h"

namespace engine {

CustomListener* CustomListener::create(const std::string& eventName,
                                       std::function<void(CustomEvent*)> callback)
{
    return finishCreate(new CustomListener(eventName, std::move(callback)), true);
}

void CustomListener::call(CustomEvent* event) const
{
    if (m_callback) {
        m_callback(event);
    }
}

} // namespace engine
