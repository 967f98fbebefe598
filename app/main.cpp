#include "DesktopActivity.h"
#include "InputScript.h"
#include "ProgramOptions.h"

#include "base/logging/Log.h"

#include "engine/log/Log.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::atomic<bool> g_stopRequested{false};
// The signal that stopped the program, 0 while none has.
std::atomic<int> g_stopSignal{0};

// A second signal of the kind ends the program at once, should the clean stop hang.
void requestStop(int signal)
{
    std::signal(signal, SIG_DFL);
    g_stopSignal = signal;
    g_stopRequested = true;
}

// Ends the process as the signal would have, once the run has stopped cleanly, so that a shell sees
// an interrupted program.
[[noreturn]] void endAsSignalled(int signal)
{
    std::fprintf(stderr, "vardel: %s\n", signal == SIGINT ? "interrupted (SIGINT)" : "terminated (SIGTERM)");
    std::fflush(nullptr);
    std::raise(signal);
    std::_Exit(128 + signal);
}

} // namespace

// The desktop client: starts the game as the Android activity would and runs its frames.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    vardel::ProgramOptions options;
    std::string error;
    if (!vardel::ProgramOptions::parse(arguments, options, error)) {
        std::cerr << "vardel: " << error << "\n" << vardel::ProgramOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << vardel::ProgramOptions::usage() << "\n" << vardel::InputScript::form();
        return 0;
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    vardel::DesktopActivity activity(options);
    // Each line, also each line of a record of several, carries the number of frames drawn before it,
    // so that it can be matched to a screenshot.
    engine::setLogSink([&activity](const std::string& record) {
        const std::string prefix = "[frame " + std::to_string(activity.framesRun()) + "] ";
        std::string lines = prefix;
        for (char character : record) {
            lines += character;
            if (character == '\n') {
                lines += prefix;
            }
        }
        std::fprintf(stderr, "%s\n", lines.c_str());
    });
    const int code = activity.run(g_stopRequested);
    // The process ends as the platform ends an app's: the game's singletons are never torn down.
    jqv::log::pause();
    std::cout.flush();
    std::fflush(nullptr);
    if (const int signal = g_stopSignal.load(); signal != 0) {
        endAsSignalled(signal);
    }
    std::_Exit(code);
}
