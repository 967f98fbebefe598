// Writes the equipment seed of the community answers fuzz target: the character detail's equipment
// answer with a weapon group and a protector group (a sword, an armour, a bangle and an item of an
// unknown category), then the same view's failed, empty and broken answers, and the friend and party
// lists given an answer of the equipment's shape. Each step is a selector byte, a status byte, a
// two-byte length and the body.
//   community_answers_seeds fuzz/community_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <vector>

namespace {

// The selectors and status indexes the target reads.
constexpr unsigned char kFriendAnswer = 12;
constexpr unsigned char kPartyAnswer = 133;
constexpr unsigned char kEquipmentAnswer = 10;
constexpr unsigned char kOk = 0;
constexpr unsigned char kNotFound = 5;

std::string item(int category, const std::string& uid)
{
    const std::string element = R"({"strength": 1, "resistance": 2})";
    return R"({"id": "001_002_00003", "icon_id": "001_002_003", "name": "Item", "ruby": "item", "rarelity": 4, )"
           R"("category": )" +
           std::to_string(category) + R"(, "element": "FIRE", "where_to_equip": 9, "uid": ")" + uid +
           R"(", "quantity": 1, "level": 5, "level_cap": 20, "level_cap_step": 1, "exp": 0, )"
           R"("core_uniform_bonus": 1.0, "status": {"vitality": 1, "hit_rate": 2, "avoidance_rate": 3, )"
           R"("critical_hit_rate": 4, "physical": {"strength": 5, "diffense": 6}, "magical": {"strength": 7, )"
           R"("defence": 8}, "elemental": {"fire": )" +
           element + R"(, "water": )" + element + R"(, "wind": )" + element + R"(, "earth": )" + element +
           R"(, "light": )" + element + R"(, "dark": )" + element +
           R"(}}, "cores": [], "skills": {"native": [], "distributable": "none", "rewritable": []}})";
}

void step(std::vector<unsigned char>& bytes, unsigned char selector, unsigned char status,
          const std::string& body)
{
    bytes.push_back(selector);
    bytes.push_back(status);
    bytes.push_back(static_cast<unsigned char>(body.size() & 0xFF));
    bytes.push_back(static_cast<unsigned char>(body.size() >> 8));
    bytes.insert(bytes.end(), body.begin(), body.end());
}

std::vector<unsigned char> equipment()
{
    const std::string answer = R"([{"body":[)" + item(101, "51") + R"(]},{"body":[)" + item(201, "61") + "," +
                               item(302, "62") + "," + item(950, "63") + "]}]";
    const std::string empty = R"([{"body":[]}])";
    std::vector<unsigned char> bytes;
    step(bytes, kEquipmentAnswer, kOk, answer);
    step(bytes, kFriendAnswer, kOk, empty);
    step(bytes, kPartyAnswer, kOk, empty);
    step(bytes, kEquipmentAnswer, kNotFound, empty);
    step(bytes, kEquipmentAnswer, kOk, empty);
    step(bytes, kEquipmentAnswer, kOk, "{bad");
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, {{"equipment", equipment()}});
}
