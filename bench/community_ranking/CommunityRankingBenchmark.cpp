// A ranking answer of 10, 100 and 500 records read into its record (parse, records, the sort by rank,
// local time and the update time text) against the floor of parsing the same body alone. The update
// time format comes from a loaded "ranking_texts" table, as in the game.
#include "base/json11/Json.h"
#include "community/character/detail/CharacterRankingInfo.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const kTablePath = "json_resource/ranking_texts.json";

void loadTexts(const testkit::TemporaryDirectory& root)
{
    const std::string table = R"({"ranking_texts":{"updatetime_text":"Updated %d/%d %02d:%02d"}})";
    engine::FileUtils::getInstance().setPackageRoot(root.path());
    root.writeFile("binfilelist.txt", "");
    root.writeFile(kTablePath, table);
    root.writeFile("filelist.txt", "0123abcd " + std::to_string(table.size()) + " ./" + kTablePath +
                                       " 1400000000\n0123abcd 0 ./binfilelist.txt 1400000000\n");
    jqv::ResourceManager::initialize();
    jqv::LocalizeText::initialize({std::string("./") + kTablePath});
}

std::string rankingAnswer(int records)
{
    std::string body = R"({"page":3,"duration":"week","updated":1700000000,"ranking":[)";
    for (int i = 0; i < records; ++i) {
        // Ranks arrive out of order, as the sort must put them right.
        const int rank = (i * 7919) % records + 1;
        body += std::string(i == 0 ? "" : ",") + R"({"rank":)" + std::to_string(rank) + R"(,"score":)" +
                std::to_string(100000 - rank) +
                R"(,"summary_type":"","score_kind":"overall","char":{"base":{"cuid":")" +
                std::to_string(21474836480 + i) + R"(","partyuid":"77","name":"Hunter)" + std::to_string(i) +
                R"(","joblevel":30,"overallpower":1234,"logouttime":1700000000,"logintime":1700000100,)"
                R"("jobid":12,"appearinfo":{"sex":0,"body":1,"eye":2,"eyecolor":3,"hair":4,"haircolor":5,)"
                R"("skincolor":6,"shape":7,"scale":8,"motionObjectName":"man"}}}})";
    }
    return body + "]}";
}

void BM_RankingAnswerParseFloor(benchmark::State& state)
{
    const std::string body = rankingAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(json11::Json::parse(body, error));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RankingAnswer(benchmark::State& state)
{
    const testkit::TemporaryDirectory root("bench-ranking");
    loadTexts(root);
    const std::string body = rankingAnswer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        const json11::Json answer = json11::Json::parse(body, error);
        jqv::CharacterRankingInfo info(answer);
        benchmark::DoNotOptimize(info.m_records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::string error;
    const jqv::CharacterRankingInfo last(json11::Json::parse(body, error));
    // 1 when the texts were read: the measured reading formatted the update time.
    state.counters["update_text_read"] = last.m_updateTimeText.rfind("Updated", 0) == 0 ? 1 : 0;
    jqv::LocalizeText::terminate();
}

BENCHMARK(BM_RankingAnswerParseFloor)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankingAnswer)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
