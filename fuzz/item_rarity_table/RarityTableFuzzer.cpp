// Reads arbitrary text as the rarity file. The table is either sorted and unique with at most
// 1 000 records, or empty after a failure; every picture name kept is a relative resource path.
#include "base/utility/JsonUtility.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool keptPath(const std::string& path)
{
    return path.empty() || jqv::item::isRelativeResourcePath(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using jqv::ItemRarityInfoTable;
    json11::Json json;
    if (!jqv::json::json11Parse(json, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    const bool parsed = ItemRarityInfoTable::parse(json);
    const auto& infos = ItemRarityInfoTable::getInfos();
    if ((!parsed && !infos.empty()) || infos.size() > ItemRarityInfoTable::kMaxRarities) {
        std::abort();
    }
    for (std::size_t at = 0; at < infos.size(); ++at) {
        if ((at > 0 && infos[at - 1].id >= infos[at].id) || !keptPath(infos[at].frameImage) ||
            !keptPath(infos[at].record.backgroundImage) || !keptPath(infos[at].record.partsImage)) {
            std::abort();
        }
    }
    return 0;
}
