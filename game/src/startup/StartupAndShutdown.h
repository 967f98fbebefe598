#pragma once

#include "base/port/InstalledPort.h"

#include <memory>
#include <vector>

namespace jqv {

// Brings up the process's singletons before the application's launch, in one fixed order; the
// process ends without the orderly shut-down, which is only offered and takes them down in the
// reverse order.
class StartupAndShutdown {
public:
    using Ports = std::vector<std::unique_ptr<PortInstallation>>;

    // One step of the start-up: `up` brings its singletons up and installs its ports into the list
    // it is given, `down` ends the singletons once the step's ports are off again; a step that
    // leaves nothing to end has no `down`.
    struct Step {
        const char* name;
        void (*up)(Ports& ports);
        void (*down)();
    };

    StartupAndShutdown() = delete;

    static void startup();
    static void shutdown();

    // What `startup` runs, in order; `shutdown` runs it backwards.
    static const std::vector<Step>& startupSteps();
    // One step of `startupSteps` (an element of that table), brought up or down as `startup` and
    // `shutdown` do it.
    static void bringUp(const Step& step);
    static void bringDown(const Step& step);

private:
    // The ports `step` installed and has not taken off again.
    static Ports& portsOf(const Step& step);
};

} // namespace jqv
