#include "engine/input/CustomEventListener.h"

namespace engine {

CustomEventListener* CustomEventListener::create(const std::string& eventName, Callback callback)
{
    return finishCreate(new CustomEventListener(eventName, std::move(callback)), true);
}

} // namespace engine
