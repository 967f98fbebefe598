// Parse speed of the core library's JSON reader on a resource-like document,
// next to RapidJSON's DOM parser on the same bytes.
#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <string>

namespace {

// Builds one JSON text of at least 1 MiB and measures how many bytes per second two parsers get
// through on it. Both benchmarks take the text from document(), which builds it on the first call
// and keeps it, so the building stays out of the timed loops. Each iteration parses into a fresh
// value and destroys it again, so allocation and release count for both parsers. A parse error
// ends the run as skipped.
const std::size_t kDocumentSize = 1024 * 1024;

// An item table as the game's resources hold them: an array of records with
// numbers, texts, flags, a list and a nested object each.
std::string itemTableEntry(int id)
{
    char entry[512];
    // The fields follow from id, so the text is the same every run: id 1 gives price 37, rate
    // 1.01, stack 2 and tradable false. A record longer than 511 characters would be cut off and
    // the document would no longer parse.
    std::snprintf(entry, sizeof(entry),
                  "{\"id\": %d, \"name\": \"Item %d\", \"icon\": \"item/icon_%05d.png\", \"price\": %d, "
                  "\"rate\": %d.%02d, \"stack\": %d, \"tradable\": %s, \"tags\": [\"weapon\", \"rank%d\"], "
                  "\"status\": {\"attack\": %d, \"defense\": %d, \"hitRate\": %d.5}, "
                  "\"description\": \"A sturdy item, \\\"number\\\" %d.\\nUse it well.\"}",
                  id, id, id, (id * 37) % 100000, id % 10, id % 100, 1 + id % 99,
                  id % 2 == 0 ? "true" : "false", id % 7, id % 300, id % 150, id % 50, id);
    return entry;
}

const std::string& document()
{
    static const std::string text = [] {
        std::string table = "{\"version\": 3, \"items\": [\n";
        // The size is checked before a record is added, so the text ends a little above the limit.
        for (int id = 1; table.size() < kDocumentSize; ++id) {
            if (id > 1) {
                table += ",\n";
            }
            table += itemTableEntry(id);
        }
        table += "\n]}\n";
        return table;
    }();
    return text;
}

void TavolJsonParse(benchmark::State& state)
{
    // Converted once before the loop, so the copy into the library's string type is not timed.
    const tavol::string text(document().data(), document().size());
    for (auto _ : state) {
        tavol::JSON::Value value;
        tavol::string error;
        if (!tavol::JSON::parse(value, text, error)) {
            state.SkipWithError("the document does not parse");
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(TavolJsonParse)->Unit(benchmark::kMillisecond);

void RapidJsonParse(benchmark::State& state)
{
    const std::string& text = document();
    for (auto _ : state) {
        rapidjson::Document value;
        value.Parse(text.data(), text.size());
        if (value.HasParseError()) {
            state.SkipWithError("the document does not parse");
            break;
        }
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(RapidJsonParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
