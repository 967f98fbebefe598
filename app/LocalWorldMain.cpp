#include "LocalWorldSetup.h"

#include "testing/login/LocalLoginWorld.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace {

std::atomic<bool> g_stopRequested{false};

void requestStop(int)
{
    g_stopRequested = true;
}

} // namespace

// Serves a login on 127.0.0.1 for the desktop client and prints the host entry URL to use: the
// patch the account login downloads, and the servers that log the character in and warp it to the
// field. Given "--assets DIR", it first writes there what the program packages; "--patch-delay MS"
// holds every patched file that long, "--deferred-delay MS" the deferred ones (the field's map, which the
// loading scene downloads in the background) that much longer, and "--new-account yes" lists no
// character.
int main(int argc, char** argv)
{
    vardel::localworld::Settings settings;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string name = argv[index];
        const std::string value = argv[index + 1];
        if (name == "--assets") {
            vardel::localworld::writePackage(value);
        } else if (name == "--patch-delay") {
            settings.patchDelay = std::chrono::milliseconds(std::strtol(value.c_str(), nullptr, 10));
        } else if (name == "--deferred-delay") {
            settings.deferredDelay = std::chrono::milliseconds(std::strtol(value.c_str(), nullptr, 10));
        } else if (name == "--new-account") {
            settings.newAccount = value == "yes";
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    testkit::LocalLoginWorld world;
    vardel::localworld::serve(world, settings);
    std::cout << world.hostEntryUrl() << std::endl;
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
