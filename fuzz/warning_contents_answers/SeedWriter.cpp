// Writes the seed corpus of the warning contents fuzz target: the account's character as the tests
// answer it, for both notices, and refusals.
//   warning_contents_answers_seeds fuzz/warning_contents_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The first byte: the notice in its lowest bit (0: the ban, 1: the allowed login), the status above
// it as an index into the target's table (0: 200, 2: 204, 7: 500, 9: a failed exchange).
std::vector<unsigned char> answer(std::uint8_t notice, std::uint8_t status, const std::string& body)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(notice | (status << 1))};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"ban_named", answer(0, 0, R"([{"name":"Brannoc","level":"31"}])")},
         {"allowed_login_named", answer(1, 0, R"([{"name":"Ysolde","level":"7","hunter_rank":2}])")},
         {"name_not_text", answer(0, 0, R"([{"name":12}])")},
         {"not_a_list", answer(1, 0, R"({"name":"Brannoc"})")},
         {"empty_list", answer(0, 0, "[]")},
         {"no_content", answer(1, 2, "")},
         {"refused", answer(0, 7, R"([{"name":"Brannoc"}])")},
         {"failed_exchange", answer(1, 9, "")},
         {"cut_off", answer(0, 0, R"([{"name":"Bran)")}});
}
