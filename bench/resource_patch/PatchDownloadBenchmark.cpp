#include "resource/FileInfo.h"
#include "resource/patch/MemoryEfficientDownloader.h"

#include "testing/http/HttpServer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kFileBytes = std::size_t(64) << 20;

// One local server for every run, so both downloaders fetch the same URL.
testkit::HttpServer& server()
{
    static testkit::HttpServer instance;
    static const bool served = [] {
        testkit::HttpAnswer answer;
        answer.body.assign(kFileBytes, 'p');
        instance.answer("/patch/large.bin", answer);
        return true;
    }();
    (void)served;
    return instance;
}

std::string targetPath(const char* name)
{
    return "/tmp/bench_resource_patch_" + std::to_string(::getpid()) + "_" + name;
}

void BM_DownloadMemoryEfficient(benchmark::State& state)
{
    const std::string url = server().url("/patch/large.bin");
    const std::string path = targetPath("own");
    jqv::patcher::MemoryEfficientDownloader downloader;
    downloader.initialize();
    for (auto _ : state) {
        jqv::resource::internal::FileInfo entry;
        if (!downloader.request(url, path, &entry, false, jqv::patcher::Parameters())) {
            state.SkipWithError("download failed");
            break;
        }
    }
    downloader.terminate();
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}

// The command-line client writing the same body to a file, without hashing it.
void BM_DownloadCurlCommand(benchmark::State& state)
{
    const std::string path = targetPath("curl");
    const std::string command = "curl -s -o " + path + " " + server().url("/patch/large.bin");
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}

BENCHMARK(BM_DownloadMemoryEfficient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadCurlCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
BENCHMARK_MAIN();
