#pragma once

#include "base/port/FeaturePorts.h"

#include <string>

namespace jqv {

// The developer options of the command line, which the start-up parses above the toolkit.
class CommandLinePort {
public:
    static constexpr const char* kName = "CommandLinePort";

    virtual ~CommandLinePort() = default;

    // Whether the option was given; without the start-up no option is.
    virtual bool exist(const std::string& name)
    {
        static_cast<void>(name);
        FeaturePorts::logNotWired(kName, __func__);
        return false;
    }
    // The value of the option; empty when it was not given.
    virtual std::string getText(const std::string& name)
    {
        static_cast<void>(name);
        FeaturePorts::logNotWired(kName, __func__);
        return {};
    }
};

} // namespace jqv
