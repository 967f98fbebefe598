// Writes the seed corpus of the room selection answers fuzz target: the rooms' community flags as the
// room selection tests answer them, with hostile room identities and refusals.
//   quest_room_select_answers_seeds fuzz/quest_room_select_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The first byte: the status's index in the target's table in its low half (0: 200, 5: 404, 9: a
// failed exchange), above it the number of occupied rooms.
std::vector<unsigned char> answer(std::uint8_t status, std::uint8_t occupied, const std::string& body)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(occupied << 4 | status)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string flags = R"([{"fielduid":"9000","flag":1},{"fielduid":"9001","flag":6},)"
                              R"({"fielduid":"9003","flag":7}])";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"flags", answer(0, 3, flags)},
         {"flags_one_room", answer(0, 0, flags)},
         {"hostile_rooms", answer(0, 2,
                                  R"([{"fielduid":"-1","flag":1},{"fielduid":"18446744073709551616"},)"
                                  R"({"fielduid":9000,"flag":"1"},{"fielduid":"0x2328","flag":1e300},7])")},
         {"not_an_array", answer(0, 1, R"({"fielduid":"9000","flag":1})")},
         {"refused", answer(5, 3, flags)},
         {"failed_exchange", answer(9, 1, "")},
         {"cut_off", answer(0, 3, R"([{"fielduid":"90)")}});
}
