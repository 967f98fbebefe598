// Writes the seed corpus of the login's character detail fuzz target: the answer the login tests
// give, answers that are not a character's detail, and one cut off.
//   login_character_detail_seeds fuzz/login_character_detail/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

} // namespace

int main(int argc, char** argv)
{
    const std::string detail =
        R"({"header":{"target":"101","owner":"101"},"body":{"detail":{"cuid":"101","level":45,"job":3,)"
        R"("name":"Own","hunterrank":9,"rank":4,"profile":"hello","system_number":1,"playercode":123456789,)"
        R"("party":{"skill":"","leader_cuid":"0","uid":"0","size":0},"status":{"overall":1234}},)"
        R"("extra":{"clan_name":"","friend":{"favorite":1},"quest":[{"issueduid":"5","id":2}]}}})";
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"detail", bytes(detail)},
         {"detail_cut_off", bytes(detail.substr(0, detail.size() / 2))},
         {"header_only", bytes(R"({"header":{"target":"101","owner":"101"}})")},
         {"wrong_types", bytes(R"({"header":{"target":1},"body":{"detail":{"system_number":"1",)"
                               R"("playercode":1e300,"level":-1,"name":7}}})")},
         {"not_json", bytes("not json")},
         {"empty", {}}});
}
