#include "game/testing/field/FieldMapFixture.h"
#include "testing/login/LocalLoginWorld.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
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

// The field the character logs in to.
constexpr int kFieldAreaID = 7;

// Puts the fixture map's files into the client's patch directory, listed as a finished patch lists
// them, so that the field the server warps the character to can be loaded.
void installFieldMap(const std::string& cacheDirectory)
{
    std::ofstream list(cacheDirectory + "/filelist.txt");
    std::filesystem::create_directories(cacheDirectory + "/patch");
    for (const auto& [name, bytes] : testkit::FieldMapFixture::files()) {
        const std::filesystem::path path = std::filesystem::path(cacheDirectory) / "patch" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        list << "0123abcd " << bytes.size() << " ./" << name << " 1400000000\n";
    }
    const std::ofstream emptyPackList(cacheDirectory + "/patch/binfilelist.txt");
    list << "0123abcd 0 ./binfilelist.txt 1400000000\n";
}

} // namespace

// Serves a login on 127.0.0.1 for the desktop client: prints the host entry URL to use and, given
// the client's cache directory, puts the patch list hash and the field's map there as a finished
// patch would. The character that logs in is warped to the field.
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
        installFieldMap(cacheDirectory);
    }
    world.setFieldWarp(kFieldAreaID, testkit::FieldMapFixture::mapFileID().toString());
    std::cout << world.hostEntryUrl() << std::endl;
    while (!g_stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
