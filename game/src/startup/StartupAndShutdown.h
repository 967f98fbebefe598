#pragma once

#include <vector>

namespace jqv {

// Brings up the process's singletons before the application's launch, in one fixed order; the
// process ends without the orderly shut-down, which is only offered.
class StartupAndShutdown {
public:
    struct Step {
        const char* name;
        void (*run)();
    };

    StartupAndShutdown() = delete;

    static void startup();
    static void shutdown();

    // What `startup` runs, in order.
    static const std::vector<Step>& startupSteps();
};

} // namespace jqv
