#include "LocalWorldSetup.h"
#include "NumberText.h"

#include "testing/login/LocalLoginWorld.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_stopRequested{false};

void requestStop(int)
{
    g_stopRequested = true;
}

const char* usage()
{
    return "usage: vardel_local_world [options]\n"
           "Serves a login on 127.0.0.1 for the desktop client and prints the host entry URL to use.\n"
           "  --assets DIR          first write there what the program packages\n"
           "  --patch-delay MS      hold every patched file that many milliseconds\n"
           "  --deferred-delay MS   hold the deferred files (the field's map) that much longer\n"
           "  --new-account yes|no  list no character (default: no)\n"
           "  -h, --help            show this text\n";
}

bool parseMilliseconds(const std::string& text, std::chrono::milliseconds& value)
{
    std::uint32_t count = 0;
    if (!vardel::parseNumberText(text, count)) {
        return false;
    }
    value = std::chrono::milliseconds(count);
    return true;
}

struct Options {
    vardel::localworld::Settings settings;
    std::string assetsDirectory;
    bool help = false;
};

// False with `error` set when the arguments cannot be used.
bool parse(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = name + ": unknown option or missing value";
            return false;
        }
        const std::string& value = arguments[++i];
        bool good = true;
        if (name == "--assets") {
            options.assetsDirectory = value;
        } else if (name == "--patch-delay") {
            good = parseMilliseconds(value, options.settings.patchDelay);
        } else if (name == "--deferred-delay") {
            good = parseMilliseconds(value, options.settings.deferredDelay);
        } else if (name == "--new-account" && (value == "yes" || value == "no")) {
            options.settings.newAccount = value == "yes";
        } else {
            good = false;
        }
        if (!good) {
            error.assign(name).append(" ").append(value).append(": unknown option or bad value");
            return false;
        }
    }
    return true;
}

} // namespace

// Serves a login on 127.0.0.1 for the desktop client and prints the host entry URL to use: the
// patch the account login downloads, and the servers that log the character in and warp it to the
// field. Exits with 2 on options it cannot use and with 1 when the assets cannot be written.
int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "vardel_local_world: " << error << "\n" << usage();
        return 2;
    }
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    // The servers listen first: the packaged service host names their host entry.
    testkit::LocalLoginWorld world;
    if (!options.assetsDirectory.empty()) {
        try {
            vardel::localworld::writePackage(options.assetsDirectory, world.hostEntryUrl());
        } catch (const std::filesystem::filesystem_error& failure) {
            std::cerr << "vardel_local_world: cannot write the assets to " << options.assetsDirectory << ": "
                      << failure.code().message() << " (" << failure.path1().string() << ")\n";
            return 1;
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    vardel::localworld::serve(world, options.settings);
    std::cout << world.hostEntryUrl() << std::endl;
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
