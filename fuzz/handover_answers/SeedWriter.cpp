// Writes the seed corpus of the hand-over answers fuzz target: the owner answers of the hand-over
// tests to both windows, and refusals.
//   handover_answers_seeds fuzz/handover_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first byte: the window in its lowest bit (0: the agreement window, 1: the code input board),
// above it the status's index in the target's table (0: 200, 5: 404, 9: a failed exchange).
std::vector<unsigned char> answer(bool board, std::uint8_t status, const std::string& body)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(status << 1 | (board ? 1 : 0))};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string owner = R"([{"name":"Aria","hunter_rank":"12","level":"40"}])";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"agreement_owner", answer(false, 0, owner)},
         {"board_owner", answer(true, 0, owner)},
         {"board_numbers", answer(true, 0, R"([{"name":"Bram","hunter_rank":30,"level":77}])")},
         {"agreement_empty_list", answer(false, 0, "[]")},
         {"board_not_a_list", answer(true, 0, R"({"name":"Aria"})")},
         {"board_refused", answer(true, 5, owner)},
         {"agreement_failed_exchange", answer(false, 9, "")},
         {"agreement_cut_off", answer(false, 0, R"([{"name":"Ar)")}});
}
