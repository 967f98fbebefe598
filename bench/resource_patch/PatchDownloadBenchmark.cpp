/*
 * Times two ways of bringing the same 64 MiB body from a local server to disk along with a SHA-1:
 * the in-process downloader, and the curl command followed by a separate hash of the finished
 * file. Both cases take the URL from one shared server and write to a temporary path of their own,
 * which they remove at the end. Each counts the same bytes per iteration, so their throughput rows
 * compare directly.
 */
#include "resource/FileInfo.h"
#include "resource/patch/MemoryEfficientDownloader.h"

#include "testing/http/HttpServer.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kFileBytes = std::size_t(64) << 20;

// One local server for every run, so both downloaders fetch the same URL.
testkit::HttpServer& server()
{
    static testkit::HttpServer instance;
    // The initializer of a function-local static runs once, so the body is built and registered on
    // the first call, after the server declared above it exists.
    static const bool served = [] {
        testkit::HttpAnswer answer;
        answer.body.assign(kFileBytes, 'p');
        instance.answer("/patch/large.bin", answer);
        return true;
    }();
    (void)served;
    return instance;
}

// The process id keeps concurrent runs apart and the name keeps the two cases apart: process 4242
// with "own" gives /tmp/bench_resource_patch_4242_own.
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
            // Leaving by break instead of return still reaches terminate and the removal of the
            // file below.
            state.SkipWithError("download failed");
            break;
        }
    }
    downloader.terminate();
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}

// One SHA-1 pass over the file, as the downloader hashes what it writes; false when it cannot be read.
bool sha1OfFile(const std::string& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pFile(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!pFile) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> pContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(pContext.get(), EVP_sha1(), nullptr);
    std::vector<unsigned char> chunk(std::size_t(1) << 20);
    std::size_t read = 0;
    // A 1 MiB chunk takes the 64 MiB body in 64 full reads. fread returns 0 at the end and on an
    // error alike, so the ferror test at the end tells them apart.
    while ((read = std::fread(chunk.data(), 1, chunk.size(), pFile.get())) > 0) {
        EVP_DigestUpdate(pContext.get(), chunk.data(), read);
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(pContext.get(), digest.data(), &length);
    benchmark::DoNotOptimize(digest.data());
    return std::ferror(pFile.get()) == 0;
}

// The command-line client writing the same body to a file, then one SHA-1 pass over it.
void BM_DownloadCurlCommandThenSha1(benchmark::State& state)
{
    const std::string path = targetPath("curl");
    const std::string command = "curl -s -o " + path + " " + server().url("/patch/large.bin");
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0 || !sha1OfFile(path)) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}

// Real time is the measure because curl works in a child process, whose CPU time is not counted
// for the benchmark's own thread.
BENCHMARK(BM_DownloadMemoryEfficient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadCurlCommandThenSha1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
BENCHMARK_MAIN();
