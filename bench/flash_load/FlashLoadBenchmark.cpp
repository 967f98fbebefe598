// Loading a flash document of 200 layers × 50 tweened frames as the loader thread does (parse,
// conversion, checks, keyframes) next to protobuf's parse of the same bytes alone.
#include "flash/linkage/LinkageTbl.h"
#include "flash/resource/FlashResource.h"
#include "flash/resource/FlashResourceDocument.h"
#include "flash/resource/qxan.data.pb.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kLayers = 200;
constexpr int kFrames = 50;

const std::vector<unsigned char>& documentBytes()
{
    static const std::vector<unsigned char> s_bytes =
        testkit::serialize(testkit::tweenedDocument(kLayers, kFrames));
    return s_bytes;
}

void BM_FlashResourceLoad(benchmark::State& state)
{
    jqv::LinkageTbl::init();
    const std::vector<unsigned char>& bytes = documentBytes();
    for (auto _ : state) {
        std::vector<unsigned char> copy = bytes;
        jqv::FlashResource resource(jqv::StorageType::Package, "bench.qxan", "bench.qxan");
        if (!resource.loading(copy)) {
            state.SkipWithError("the document was refused");
            break;
        }
        benchmark::DoNotOptimize(resource.getDocument().getMovieClip().getLayers().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    jqv::LinkageTbl::term();
}
BENCHMARK(BM_FlashResourceLoad)->Unit(benchmark::kMillisecond);

// The floor: the same copy of the bytes and protobuf's parse of them, nothing more.
void BM_ProtobufParseAlone(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = documentBytes();
    for (auto _ : state) {
        std::vector<unsigned char> copy = bytes;
        qxan::data::Document document;
        if (!document.ParseFromArray(copy.data(), static_cast<int>(copy.size()))) {
            state.SkipWithError("the document does not parse");
            break;
        }
        benchmark::DoNotOptimize(document.movieclip().layers_size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ProtobufParseAlone)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
