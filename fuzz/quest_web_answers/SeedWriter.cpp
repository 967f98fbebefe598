// Writes the seed corpus of the quest web answers fuzz target: the accepted-quest list and the recent
// starts of the quest tests, answered with success and with refusals.
//   quest_web_answers_seeds fuzz/quest_web_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The status byte: the join state's status in the low half, the recent starts' in the high half,
// both indexes into the target's table (0: 200, 5: 404, 9: a failed exchange).
std::vector<unsigned char> answer(std::uint8_t statuses, const std::string& body)
{
    std::vector<unsigned char> bytes{statuses};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string both =
        R"([{"questid":1001,"flag":1,"cuids":["101","18446744073709551615"]},)"
        R"({"questid":2001,"flag":6,"cuids":[]},{"questid":3001,"flag":7,"cuids":["5"]}])";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"flags_and_starts", answer(0x00, both)},
         {"refused", answer(0x55, both)},
         {"failed_exchange", answer(0x99, "")},
         {"duplicate_quest",
          answer(0x00, R"([{"questid":1001,"flag":1,"cuids":[]},{"questid":1001,"flag":0,"cuids":[]}])")},
         {"wrong_types", answer(0x00, R"([{"questid":"1001","flag":1e400,"cuids":[12]},7,null])")},
         {"bad_cuids", answer(0x00, R"([{"questid":1002,"cuids":["-1","99999999999999999999","0x10",""]}])")},
         {"not_an_array", answer(0x10, R"({"questid":1001,"flag":1})")},
         {"cut_off", answer(0x00, R"([{"questid":1001,"fl)")}});
}
