#pragma once

#include <map>
#include <string>

namespace jqv::appsflyer {

// The install-analytics service as the game reaches it.
class IContract {
public:
    virtual void sendEvent(const char* name, const char* value) = 0;
    virtual void sendEvent(const char* name, const std::map<std::string, std::string>& values) = 0;
    virtual void start() = 0;
    virtual ~IContract() = default;
};

} // namespace jqv::appsflyer
