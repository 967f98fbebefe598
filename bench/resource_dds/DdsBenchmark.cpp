// DDS decoding on the loader thread: reading (with the BGRA swizzle) and down-scaling a 1024 x 1024
// texture, against a plain copy of the same bytes as the floor.
#include "game/testing/resource/DdsFileWriter.h"

#include "resource/dds/DdsLoader.h"
#include "resource/resources/DdsImageImpl.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Gives 4 MiB of pixels at four bytes each and 2 MiB at two bytes each.
constexpr std::uint32_t kSide = 1024;

// Swaps the first and third channel masks of the RGBA layout, so blue comes first in memory and
// loading has to reorder the channels.
std::vector<unsigned char> bgra8File()
{
    DdsFileWriter file = DdsFileWriter::rgba8(kSide, kSide);
    file.masks[0] = 0xFF0000;
    file.masks[2] = 0xFF;
    file.pixels = countingBytes(4u * kSide * kSide);
    return file.bytes();
}

std::vector<unsigned char> packed16File(std::initializer_list<std::uint32_t> masks)
{
    DdsFileWriter file = DdsFileWriter::packed16(kSide, kSide, masks);
    file.pixels = countingBytes(2u * kSide * kSide, 7);
    return file.bytes();
}

// Copies the whole file, header included, so its byte count equals the one BM_LoadBgra8 reports.
void BM_MemcpyFloor(benchmark::State& state)
{
    const std::vector<unsigned char> source = bgra8File();
    std::vector<unsigned char> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_MemcpyFloor);

void BM_LoadBgra8(benchmark::State& state)
{
    const std::vector<unsigned char> file = bgra8File();
    for (auto _ : state) {
        benchmark::DoNotOptimize(jqv::dds::LoadFromMemory(file));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LoadBgra8);

// Each iteration decodes into a new image object. Throughput counts the bytes of the input file,
// not those of the scaled result.
void decodeAtHalf(benchmark::State& state, std::vector<unsigned char> file)
{
    for (auto _ : state) {
        jqv::texture_resource_detail::DdsImageImpl image;
        benchmark::DoNotOptimize(image.loadImageData(file, 0.5f));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_DecodeRgba4444AtHalf(benchmark::State& state)
{
    // Four bits per channel: the first mask covers bits 8 to 11 and the last, for alpha, bits 12
    // to 15.
    decodeAtHalf(state, packed16File({0xF00, 0xF0, 0xF, 0xF000}));
}
BENCHMARK(BM_DecodeRgba4444AtHalf);

void BM_DecodeRgb5a1AtHalf(benchmark::State& state)
{
    // Five bits for each colour, from bit 10, bit 5 and bit 0, with bit 15 left for alpha.
    decodeAtHalf(state, packed16File({0x7C00, 0x3E0, 0x1F, 0x8000}));
}
BENCHMARK(BM_DecodeRgb5a1AtHalf);

} // namespace

BENCHMARK_MAIN();
