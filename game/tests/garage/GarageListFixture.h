/*
 * Builds the items that garage list tests work on and starts the tables and storage around them. A
 * ListedItem states an item in plain numbers; itemOf turns it into an ItemOne, and working and
 * accomplishedOf wrap such an item in the two garage forms, so one description can feed both kinds
 * of list. The fixture fills a package with the label files, starts the resource manager on it and
 * then loads the tables. These are reached through static calls, so its destructor ends them again
 * after each test.
 */
#pragma once

#include "../resource/ResourceManagerFixture.h"

#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemOne.h"
#include "garage/GarageItemSortTable.h"
#include "garage/WorkingGarageItemOne.h"
#include "garage/accomplished/AccomplishedItem.h"
#include "item/ItemOne.h"
#include "item/category/CategoryTable.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <memory>
#include <string>
#include <vector>

namespace garagetest {

// Only "all" has a path, so the set holds labels both with and without an image.
constexpr const char* kFilterLabels = R"({"garage_filter_type_labels": {
  "all": {"line": "All", "selected": "All items", "path": "gui/garage/filter/all.png"},
  "element_fire": {"line": "", "selected": ""},
  "element_water": {"line": "Water", "selected": "Water"},
  "currentjobequip": {"line": "Job", "selected": "My job"}
}})";

// The two directions of a sort share their "selected" text and differ only in "line", so a check
// of the direction has to read "line".
constexpr const char* kSortLabels = R"({"garage_sort_type_labels": {
  "rarity_less": {"line": "Rarity up", "selected": "Rarity"},
  "rarity_greater": {"line": "Rarity down", "selected": "Rarity"},
  "skillid_less": {"line": "Skill up", "selected": "Skill"},
  "skillid_greater": {"line": "Skill down", "selected": "Skill"}
}})";

// Id 1 is the default category of a ListedItem; an item of category 7 or 8 has to ask for it.
constexpr const char* kCategories = R"([
    {"id": 1, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 7, "attributes": ["fusion_material_grow"], "caption": "Grow"},
    {"id": 8, "attributes": ["fusion_material_extend"], "caption": "Extend"}
])";

// One listed item, as a garage working item and as an accomplished item.
struct ListedItem {
    // Every argument has a default and the constructor is not explicit, so a braced list of
    // leading values is enough: {5, 2} is item 5 at step 2 in category 1.
    ListedItem(unsigned itemId = 1, unsigned step = 0, std::uint32_t category = 1, std::int32_t element = 0,
               std::uint32_t job = 0, std::int32_t rarity = 0,
               std::vector<std::pair<unsigned, int>> skills = {})
        : itemId(itemId), step(step), category(category), element(element), job(job), rarity(rarity),
          skills(std::move(skills))
    {
    }

    unsigned itemId = 1;
    unsigned step = 0;
    std::uint32_t category = 1;
    std::int32_t element = 0;
    std::uint32_t job = 0;
    std::int32_t rarity = 0;
    std::vector<std::pair<unsigned, int>> skills;
};

// Each call makes a new source and a new item, so two items built from the same description share
// no state.
inline std::shared_ptr<jqv::ItemOne> itemOf(const ListedItem& listed)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(listed.itemId);
    pSrc->category = listed.category;
    pSrc->element = listed.element;
    pSrc->job = listed.job;
    pSrc->rarity = listed.rarity;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    // The step also goes into the garage ids built below; both take it from the same field, so the
    // item and its id agree.
    pItem->levelCapStep = listed.step;
    for (const auto& [skillId, level] : listed.skills) {
        jqv::SkillOne skill;
        skill.skillID = jqv::MultiID(skillId);
        skill.level = level;
        pItem->nativeSkills.push_back(skill);
    }
    return pItem;
}

inline std::shared_ptr<jqv::garage::WorkingGarageItemOne> working(const ListedItem& listed)
{
    const jqv::garage::GarageItemOne kind{
        1, jqv::garage::GarageItemID(jqv::MultiID(listed.itemId), listed.step), itemOf(listed)};
    return std::make_shared<jqv::garage::WorkingGarageItemOne>(kind);
}

inline std::shared_ptr<jqv::accomplished_item_garage::AccomplishedItem>
accomplishedOf(const ListedItem& listed)
{
    // Every accomplished item gets the same single uid 1, so tests must tell them apart by id and
    // step, not by uid.
    return std::make_shared<jqv::accomplished_item_garage::AccomplishedItem>(
        jqv::accomplished_item_garage::AccomplishedItemID(jqv::MultiID(listed.itemId), listed.step),
        itemOf(listed), std::vector<jqv::uidItemUID>{1});
}

// The label tables, the category table and an account's local storage.
class GarageListFixture : public resourcetest::ResourceManagerFixture {
protected:
    GarageListFixture()
    {
        resourcetest::StorageContents package;
        package.file("json_resource/garage_filter_type_labels.json", kFilterLabels);
        package.file("json_resource/garage_sort_type_labels.json", kSortLabels);
        // The package must hold both label files before this call, since the label tables are read
        // from them next.
        startWith(package);
        jqv::LocalizeText::initialize({"./json_resource/garage_filter_type_labels.json",
                                       "./json_resource/garage_sort_type_labels.json"});
        jqv::item::category::CategoryTable::readJson(kCategories);
        // The storage lies under the fixture's own file path, and it is configured and initialized
        // before an account is loaded.
        jqv::LocalStorageUserAccessor::configure(m_files.path() + "/data", "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
    }

    ~GarageListFixture() override
    {
        // The base class is destroyed after this body, so the resource manager fixture still
        // stands while the tables end.
        jqv::LocalStorageUserAccessor::clear();
        jqv::garage::GarageItemSortTable::terminate();
        jqv::garage::GarageItemFilterTable::terminate();
        jqv::item::category::CategoryTable::terminate();
        jqv::LocalizeText::terminate();
    }
};

} // namespace garagetest
