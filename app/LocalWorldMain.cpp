#include "testing/login/LocalLoginWorld.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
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

// Serves a login on 127.0.0.1 for the desktop client: prints the host entry URL to use and, given
// the client's cache directory, puts the patch list hash there as a finished patch would.
int main(int argc, char** argv)
{
    std::string cacheDirectory;
    for (int index = 1; index + 1 < argc; index += 2) {
        if (std::string(argv[index]) == "--cache") {
            cacheDirectory = argv[index + 1];
        }
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    testkit::LocalLoginWorld world;
    if (!cacheDirectory.empty()) {
        std::ofstream(cacheDirectory + "/filelist.hash") << testkit::LocalLoginWorld::kPatchHash;
    }
    std::cout << world.hostEntryUrl() << std::endl;
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
