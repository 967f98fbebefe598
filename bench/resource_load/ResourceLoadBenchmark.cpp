// Loading 1,000 small files through the resource manager (requests answered over frames, blocking
// loads, and members of one pack) next to plain POSIX reads of the same files.
#include "resource/ResourceManager.h"
#include "resource/resources/BinaryResource.h"

#include "engine/files/FileUtils.h"
#include "engine/loop/Director.h"
#include "game/testing/platform/ScopedApplication.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kFileCount = 1000;
constexpr std::size_t kFileSize = 512;
// Time step passed to the scheduler for each frame. The loop doesn't sleep, so frames follow one
// another as fast as they run.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// The index is padded to four digits: 7 gives data/file_0007.bin, which fits the 32 characters
// with room to spare.
std::string fileName(int index)
{
    char name[32];
    std::snprintf(name, sizeof(name), "data/file_%04d.bin", index);
    return name;
}

std::string memberName(int index)
{
    char name[32];
    std::snprintf(name, sizeof(name), "m_%04d.bin", index);
    return name;
}

// One line of filelist.txt. The size must match what is written to disk; the first and last fields
// are the same for all entries.
std::string listLine(const std::string& path, std::size_t size)
{
    return "0000 " + std::to_string(size) + " ./" + path + " 1400000000\n";
}

// Lowest byte first: 0x0201 becomes 01 02 00 00. The braces build the string from a list of
// characters, so zero bytes are kept.
std::string littleEndian32(std::uint32_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                       static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
}

// A package of 1,000 standalone files and one pack of 1,000 stored members.
class Package {
public:
    // Writes the files and both lists first, then sets the package root, creates the application
    // and initializes the manager, so the package is complete on disk before the manager starts.
    Package()
    {
        const std::string content(kFileSize, 'r');
        std::string fileList;
        std::string header = "[";
        std::string packData;
        std::string packLine = "pack/all.mbn";
        for (int i = 0; i < kFileCount; ++i) {
            m_paths.push_back(fileName(i));
            m_files.push_back(m_directory.writeFile(fileName(i), content));
            fileList += listLine(fileName(i), kFileSize);
            // The offset is taken before the content is appended and counts from the start of the
            // member data, not of the pack: member 0 is at 0, member 1 at 512, member 2 at 1024.
            header += std::string(i == 0 ? "" : ",") + "{\"name\":\"" + memberName(i) +
                      "\",\"size\":" + std::to_string(kFileSize) +
                      ",\"offset\":" + std::to_string(packData.size()) + "}";
            packData += content;
            packLine += "\t" + memberName(i);
            // Members are requested by the pack's path without its extension, followed by the
            // member's name.
            m_members.push_back("pack/all/" + memberName(i));
        }
        header += "]";
        // Two 32-bit words, the second being the header's length, then the header and the data.
        // Member i therefore begins at byte 8 + header.size() + 512 * i.
        const std::string pack = littleEndian32(0) + littleEndian32(header.size()) + header + packData;
        m_directory.writeFile("pack/all.mbn", pack);
        m_directory.writeFile("binfilelist.txt", packLine + "\n");
        // The extra 1 is the newline added when binfilelist.txt was written.
        fileList += listLine("pack/all.mbn", pack.size()) + listLine("binfilelist.txt", packLine.size() + 1);
        m_directory.writeFile("filelist.txt", fileList);

        engine::FileUtils::getInstance().setPackageRoot(m_directory.path());
        m_application.emplace(testkit::ScopedApplication::withCacheDirectory(m_directory.path() + "/cache/"));
        jqv::ResourceManager::initialize();
    }

    // Runs before the members are destroyed, so the manager ends while the application and the
    // files still exist.
    ~Package() { jqv::ResourceManager::terminate(); }

    const std::vector<std::string>& paths() const { return m_paths; }
    const std::vector<std::string>& files() const { return m_files; }
    const std::vector<std::string>& members() const { return m_members; }

private:
    // Declared first and so destroyed last, after the application whose cache lies inside it.
    testkit::TemporaryDirectory m_directory{"bench-resources"};
    std::vector<std::string> m_paths;
    std::vector<std::string> m_files;
    std::vector<std::string> m_members;
    // Optional because it can be created only in the constructor's body, once the package is
    // written.
    std::optional<testkit::ScopedApplication> m_application;
};

// Borrowed from main, which sets it just while the benchmarks run; package() must not be called
// outside that time.
Package* g_pPackage = nullptr;

Package& package()
{
    return *g_pPackage;
}

// Issues all requests, then runs frames until the answers are in. The list must hold kFileCount
// paths, as the wait compares against that number.
void requestAllAndRunFrames(benchmark::State& state, const std::vector<std::string>& paths)
{
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    for (auto _ : state) {
        // The callbacks hold a reference to this counter, so the iteration must not end before
        // they have run. Only non-null resources are counted.
        int answered = 0;
        for (const std::string& path : paths) {
            jqv::ResourceManager::load<jqv::BinaryResource>(
                path, [&answered](const std::shared_ptr<jqv::Resource>& resource) {
                    answered += resource ? 1 : 0;
                });
        }
        while (answered < kFileCount) {
            scheduler.update(kFrameSeconds);
        }
        // Unloading isn't timed. It keeps the next iteration from finding the resources of this
        // one still loaded.
        state.PauseTiming();
        jqv::ResourceManager::unloadAllResources();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

void BM_ManagerRequests(benchmark::State& state)
{
    requestAllAndRunFrames(state, package().paths());
}
// Wall-clock time includes waiting for the disk and for other threads, which this thread's CPU
// time would leave out.
BENCHMARK(BM_ManagerRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ManagerRequestsOfPackMembers(benchmark::State& state)
{
    requestAllAndRunFrames(state, package().members());
}
BENCHMARK(BM_ManagerRequestsOfPackMembers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ManagerBlockingLoads(benchmark::State& state)
{
    const std::vector<std::string>& paths = package().paths();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            benchmark::DoNotOptimize(jqv::ResourceManager::loadBlockWait<jqv::BinaryResource>(path));
        }
        state.PauseTiming();
        jqv::ResourceManager::unloadAllResources();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(BM_ManagerBlockingLoads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainReads(benchmark::State& state)
{
    // Uses the paths returned by writeFile, since these reads bypass the manager and its package
    // root.
    const std::vector<std::string>& files = package().files();
    std::vector<unsigned char> bytes(kFileSize);
    for (auto _ : state) {
        for (const std::string& file : files) {
            const int descriptor = ::open(file.c_str(), O_RDONLY);
            benchmark::DoNotOptimize(::read(descriptor, bytes.data(), bytes.size()));
            ::close(descriptor);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(BM_PlainReads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Initialize takes the benchmark library's own flags out of argv; an argument left over ends the
// program with 1 before a package is written.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    {
        // The inner block destroys the package, and with it terminates the resource manager,
        // before the Director is destroyed below.
        Package files;
        g_pPackage = &files;
        benchmark::RunSpecifiedBenchmarks();
        g_pPackage = nullptr;
    }
    engine::Director::destroyInstance();
    benchmark::Shutdown();
    return 0;
}
