// Writes the seed corpus of the mercenary selection answers fuzz target: the lists of the mercenary
// tests, chosen from and closed, and refusals.
//   mercenary_select_answers_seeds fuzz/mercenary_select_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint8_t kChooseFirstRow = 0x10;

// The first byte: the status's index in the target's table in its low half (0: 200, 7: 500, 9: a
// failed exchange), and whether the first row is chosen.
std::vector<unsigned char> answer(std::uint8_t first, const std::string& body)
{
    std::vector<unsigned char> bytes{first};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string two =
        R"({"list":{"header":{"listmax":2},"body":[{"name":"Aki","cuid":"18446744073709551615","updatetime":5,)"
        R"("jobid":3,"joblevel":12,"overallpower":3456,"appearinfo":{}},{"name":"Bo","cuid":"42","updatetime":6,)"
        R"("jobid":9,"joblevel":2,"overallpower":100,"appearinfo":{}}]}})";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"two_chosen", answer(kChooseFirstRow, two)},
         {"two_closed", answer(0, two)},
         {"bad_cuid",
          answer(kChooseFirstRow, R"({"list":{"body":[{"cuid":"1"},{"cuid":"18446744073709551616"}]}})")},
         {"not_objects",
          answer(kChooseFirstRow, R"({"list":{"header":{"listmax":"9"},"body":[7,{"cuid":"3"}]}})")},
         {"empty", answer(0, R"({"list":{"body":[]}})")},
         {"server_error", answer(7, "oops")},
         {"failed_exchange", answer(9, "")},
         {"cut_off", answer(0, R"({"list":{"body":[{"na)")}});
}
