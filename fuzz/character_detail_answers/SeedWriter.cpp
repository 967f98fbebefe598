// Writes the seed corpus of the character detail answers fuzz target: the ranking answers and the own
// record of the character detail tests, to each page, and refusals.
//   character_detail_answers_seeds fuzz/character_detail_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

enum Page : std::uint8_t { RankingPage, MainPageRank, RankingList, HomePage };

// The first byte: the page in its two lowest bits, above them the status's index in the target's
// table (0: 200, 5: 404, 9: a failed exchange).
std::vector<unsigned char> answer(Page page, std::uint8_t status, const std::string& body)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(status << 2 | page)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::string entry(int rank, const std::string& cuid, int score, const std::string& summary)
{
    return R"({"rank":)" + std::to_string(rank) + R"(,"score":)" + std::to_string(score) +
           R"(,"summary_type":")" + summary + R"(","score_kind":"","char":{"base":{"cuid":")" + cuid +
           R"(","name":"N1","partyuid":"5","joblevel":3}}})";
}

std::string ranking(const std::string& entries)
{
    return R"({"page":0,"duration":"week","updated":1700000000,"ranking":[)" + entries + "]}";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string own = "21474836487";
    const std::string cards = ranking(entry(1, "1", 900, "ranktop") + "," + entry(12, own, 500, "myself") +
                                      "," + entry(40, "9", 100, "rookie"));
    const std::string detail =
        R"({"header":{"target":"7","owner":"7"},"body":{"detail":{"cuid":"7","level":45,"job":3,)"
        R"("name":"Own","hunterrank":9,"rank":4,"profile":"hello","system_number":1,"playercode":123456789,)"
        R"("party":{"skill":"","leader_cuid":"0","uid":"0","size":0},"status":{"overall":1234}},)"
        R"("extra":{"clan_name":"","friend":null,"quest":[]}}})";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"pick_up_cards", answer(RankingPage, 0, cards)},
         {"pick_up_refused", answer(RankingPage, 5, cards)},
         {"own_rank", answer(MainPageRank, 0, ranking(entry(12, own, 4321, "myself")))},
         {"own_rank_unranked", answer(MainPageRank, 0, ranking(entry(0, own, 4321, "myself")))},
         {"list_page", answer(RankingList, 0, ranking(entry(1, "1", 5, "") + "," + entry(2, own, 4, "")))},
         {"list_hostile",
          answer(RankingList, 0, R"({"page":-1,"updated":1e300,"ranking":[{"rank":"x"},7]})")},
         {"home_record", answer(HomePage, 0, detail)},
         {"home_failed_exchange", answer(HomePage, 9, "")},
         {"cut_off", answer(RankingPage, 0, R"({"page":0,"ranking":[{"ra)")}});
}
