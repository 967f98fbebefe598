// Reads arbitrary text as a web-API item object. No exception leaves the conversions, every array
// is read only up to the protocol's maxima, and a result is either empty or fully filled.
#include "base/utility/JsonUtility.h"
#include "item/NetworkClient.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using jqv::item::NetworkClient;
    json11::Json json;
    if (!jqv::json::json11Parse(json, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    try {
        const std::optional<jqv::ItemOne> item = NetworkClient::toItemOne(json);
        if (item) {
            if (!item->src || item->coreDetails.size() > NetworkClient::kMaxJsonCores ||
                item->coreInfo.skills.size() > NetworkClient::kMaxJsonCoreSkills ||
                item->nativeSkills.size() > NetworkClient::kMaxJsonSkills ||
                item->distributableSkills.size() > NetworkClient::kMaxJsonSkills ||
                item->rewritableSkills.size() > NetworkClient::kMaxJsonSkills ||
                item->src->potentialPowerTable.size() > NetworkClient::kMaxJsonPotentialPowers) {
                std::abort();
            }
        }
        // An item converts only over a master record that converts.
        if (item && !NetworkClient::toItemSrcOne(json)) {
            std::abort();
        }
        const auto skills = NetworkClient::toSkillArray(json["skills"]);
        if (skills && skills->size() > NetworkClient::kMaxJsonSkills) {
            std::abort();
        }
        NetworkClient::toCoreSkill(json);
    } catch (...) {
        // Only toBasicStatus throws, by contract; every other conversion catches.
        std::abort();
    }
    try {
        NetworkClient::toBasicStatus(json);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
