#pragma once

#include <string>

namespace jqv::push_notification {

// What the register-device event publishes.
struct RegisterDeviceResult {
    bool success = false;
    std::string deviceID;
};

} // namespace jqv::push_notification
