/*
 * Measures the project's own SHA-1, SHA-256 and SHA-512 against OpenSSL's on the same 16 MiB of
 * pseudo-random data. Both sides take the data through feedInPieces, so the splitting and the
 * indirect calls cost them the same. ownDigest and openSslDigest hold the timing loops, and the
 * small functions below them just choose the algorithm. Throughput is reported in bytes of input.
 */
#include "resource/patch/sha2.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

const std::vector<unsigned char>& randomData()
{
    // Filled once, on first use, and shared by all the benchmarks. The fixed seed gives the same
    // bytes in each run, and the low eight bits of each random number are kept.
    static const std::vector<unsigned char> data = [] {
        std::mt19937 random(7);
        std::vector<unsigned char> bytes(std::size_t(16) << 20);
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(random());
        }
        return bytes;
    }();
    return data;
}

// Fed in the 16 KiB pieces a transfer hands over.
void feedInPieces(const std::vector<unsigned char>& data,
                  const std::function<void(const unsigned char*, unsigned)>& feed)
{
    constexpr std::size_t kPiece = 16384;
    for (std::size_t offset = 0; offset < data.size(); offset += kPiece) {
        // The last piece may be shorter: 20000 bytes would go as 16384 and 3616. The 16 MiB used
        // here split evenly into 1024 pieces, and empty data makes no call.
        feed(data.data() + offset, static_cast<unsigned>(std::min(kPiece, data.size() - offset)));
    }
}

void ownDigest(benchmark::State& state, sha2::SHA_TYPE type)
{
    const auto& data = randomData();
    for (auto _ : state) {
        // A new object for each iteration, started with Init, fed, and closed with End before the
        // hash is read. Reading the hash is part of the measured time.
        sha2 digest;
        digest.Init(type);
        feedInPieces(
            data, [&digest](const unsigned char* bytes, unsigned length) { digest.Update(bytes, length); });
        digest.End();
        benchmark::DoNotOptimize(digest.HexHash());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

void openSslDigest(benchmark::State& state, const EVP_MD* algorithm)
{
    const auto& data = randomData();
    // Allocated once, outside the timing, and reused: EVP_DigestInit_ex starts a new digest on it
    // in each iteration. It must be freed after the loop.
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    for (auto _ : state) {
        // EVP_MAX_MD_SIZE is enough for the longest digest OpenSSL produces, so one buffer serves
        // all three algorithms.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestInit_ex(context, algorithm, nullptr);
        feedInPieces(data, [context](const unsigned char* bytes, unsigned size) {
            EVP_DigestUpdate(context, bytes, size);
        });
        EVP_DigestFinal_ex(context, digest, &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(context);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

void BM_Sha1Own(benchmark::State& state)
{
    ownDigest(state, sha2::kSha1);
}
void BM_Sha1OpenSsl(benchmark::State& state)
{
    openSslDigest(state, EVP_sha1());
}
void BM_Sha256Own(benchmark::State& state)
{
    ownDigest(state, sha2::kSha256);
}
void BM_Sha256OpenSsl(benchmark::State& state)
{
    openSslDigest(state, EVP_sha256());
}
void BM_Sha512Own(benchmark::State& state)
{
    ownDigest(state, sha2::kSha512);
}
void BM_Sha512OpenSsl(benchmark::State& state)
{
    openSslDigest(state, EVP_sha512());
}

// Registered in pairs, so the report shows each own digest directly above its OpenSSL counterpart.
BENCHMARK(BM_Sha1Own)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha1OpenSsl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha256Own)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha256OpenSsl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha512Own)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sha512OpenSsl)->Unit(benchmark::kMillisecond);

} // namespace
