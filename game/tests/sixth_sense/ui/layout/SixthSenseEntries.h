#pragma once

#include "../../ModelRecords.h"

#include "sixth_sense/ItemSet.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/ListSharedData.h"
#include "sixth_sense/SrcItem.h"

#include <memory>
#include <string>
#include <vector>

namespace sixthsenseview {

// One list entry: the set of the id at the level holding the item id * 10 (a sword of rarity 3 and
// fire, with one skill "Flame"), its source naming that item for rarity 3 and element 4 with the
// background 9, in the list context of the shared data.
inline jqv::sixth_sense::ListItem entry(jqv::sixth_sense::ID id, jqv::sixth_sense::Level level,
                                        const std::shared_ptr<jqv::sixth_sense::ListSharedData>& pShared,
                                        const std::vector<GmClProto::sixth_sense_ability_t>& abilities = {})
{
    auto pSet = std::make_shared<jqv::sixth_sense::ItemSet>(id);
    pSet->setLevel(level);
    GmClProto::sixth_sense_status_t record = sixthsensetest::status(static_cast<int>(id * 10), id, "Blade");
    record.iIconID = 1002003;
    record.iCategory = 101;
    record.iRarelity = 3;
    record.element.value = sixthsensetest::elementCode(4);
    GmClProto::sixth_sense_skill_t skill;
    skill.skill.skill_id = 77;
    skill.skill.strName = "Flame";
    record.skills.add(skill);
    GmClProto::sixth_sense_status_list list;
    list.add(record);
    pSet->visit(list);
    auto pSource =
        jqv::sixth_sense::makeSrcItem(sixthsensetest::source(id, {{id * 10, 3, 4, true}}, {}, abilities));
    jqv::sixth_sense::ListItem item(pSet);
    item.join(pSource, pShared);
    return item;
}

inline std::shared_ptr<jqv::sixth_sense::ListSharedData> shared(jqv::sixth_sense::Rarity rarity,
                                                                jqv::sixth_sense::Element element)
{
    auto pShared = std::make_shared<jqv::sixth_sense::ListSharedData>();
    pShared->rarity = rarity;
    pShared->element = element;
    return pShared;
}

} // namespace sixthsenseview
