/*
 * Builds the layout scripts of the equipment select pages and starts them over the detail window's
 * fixture. The free functions return script text, which startPages hands to the fixture as files
 * before the detail window starts; only then are the item boxes announced. A test fills the boxes
 * next and calls dataSet, which creates the working inventory on first use and shares it from then
 * on. The item managers live from constructor to destructor, so the inventory must be gone before
 * they end.
 */
#pragma once

#include "../detail/DetailWindowFixture.h"

#include "../../pvp/PvPSetFixture.h"
#include "character/OwnManager.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/port/ItemNoticePort.h"

#include "engine/base/AutoreleasePool.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace selecttest {

using equipmenttest::button;
using equipmenttest::group;
using equipmenttest::image;
using equipmenttest::label;
using equipmenttest::layout;
using equipmenttest::root;

constexpr std::uint64_t kOwner = 7;
constexpr std::uint32_t kAllJobs = 0xFFFFFFFFU;

inline std::string iconFrame(const std::string& name)
{
    return group(name, {group("IconFrame")});
}

// The skipped name leaves one part out, so that a test can see how a page starts without it. The
// name has to match an entry exactly: a misspelt one removes nothing and the page gets all ten
// parts.
inline std::string armorLayout(const std::string& skipped = "")
{
    std::vector<std::string> parts;
    // A vector of pairs, not a map, keeps the parts in the written order when they become children
    // of the root.
    const std::vector<std::pair<std::string, std::string>> named = {
        {"Weapons", iconFrame("Weapons")},
        {"Protectors", iconFrame("Protectors")},
        {"Accessorys", iconFrame("Accessorys")},
        {"item_box_count", group("item_box_count", {label("text")})},
        {"EquipmentListButton", button("EquipmentListButton")},
        {"FavoriteListButton", button("FavoriteListButton")},
        {"PvPFavoriteListButton", button("PvPFavoriteListButton")},
        {"sixth_sense_select_button", button("sixth_sense_select_button")},
        {"sixth_sense_equipped_item_frame", group("sixth_sense_equipped_item_frame")},
        {"group_equip_cost", group("group_equip_cost")}};
    for (const auto& [name, part] : named) {
        if (name != skipped) {
            parts.push_back(part);
        }
    }
    return layout(root(parts, 720, 600));
}

inline std::string auxiliaryLayout()
{
    // Closes the table of one tab. The bar takes 480 to 540 of the root's 600, and the grid's 552
    // over 6 columns leaves 92 for each.
    const std::string tab = " }";
    return layout(root({"{ guiType = gui.kGUI_GridView, name = \"iconGridView\", isEnabledContentSize = "
                        "true, contentSize = {552, "
                        "460}, columnMax = 6 }",
                        button("DettachAllButton"),
                        "{ guiType = gui.kGUI_TabBar, name = \"auxiliary_tab_bar\", position = {0, 480}, "
                        "contentSize = {552, 60}, children = {"
                        "{ guiType = gui.kGUI_Tab, name = \"all_tab\"" +
                            tab + ", { guiType = gui.kGUI_Tab, name = \"protector_tab\"" + tab +
                            ", { guiType = gui.kGUI_Tab, name = \"accessory_tab\"" + tab + " } }"},
                       720, 600));
}

// Without the show button the rest of the layout stays the same; startPages takes the default,
// which has it.
inline std::string jobLayout(bool withShowButton = true)
{
    std::vector<std::string> parts = {
        group("JobMainPanel",
              {label("JobNameValue"), group("LevelFrame", {label("LevelValue"), label("LevelCapValue")}),
               group("ExpFrame", {label("ExpValue"), label("ExpNextValue")}), button("ChangeJobButton"),
               group("EquipmentCategoryIconListFrame"), image("JobIcon"), group("ExpGaugeFrame")}),
        "{ guiType = gui.kGUI_ScrollArea, name = \"AbilityList\" }"};
    if (withShowButton) {
        parts.push_back(button("ShowJobAbilityButton"));
    }
    return layout(root(parts, 720, 600));
}

inline std::string shapeLayout()
{
    return layout(root({iconFrame("Shapes")}, 720, 300));
}

inline std::string gaugeLayout()
{
    return layout(root({image("ExpBar"), label("ExpRemainValue")}, 300, 20));
}

// The yes/no questions asked, answered by the test.
class Questions final : public jqv::ItemNoticePort {
public:
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override
    {
        // Text and answer are added in the same call, so texts[i] belongs to answers[i]. Nothing
        // is answered until the test calls answers[i] with true or false.
        texts.push_back(text);
        answers.push_back(answered);
    }

    std::vector<std::string> texts;
    std::vector<std::function<void(bool)>> answers;
};

// The select pages' layouts over the detail window's fixture, owned boxes of one character and a
// working inventory that follows them.
class SelectPagesFixture : public detailtest::DetailWindowFixture {
protected:
    SelectPagesFixture()
    {
        // Both managers must exist before boxes are received, so they start here and not in
        // startPages.
        jqv::OwnManager::initialize();
        jqv::ItemBoxManager::initialize();
    }

    ~SelectPagesFixture() override
    {
        // As a member the inventory would outlive this body and be released after the managers it
        // works with, so it is dropped by hand first. The managers then end in the reverse of
        // their starting order.
        m_pInventory.reset();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
        engine::AutoreleasePool::getInstance().clear();
    }

    void startPages(const std::string& armor = armorLayout())
    {
        // A test that needs another armour page passes its own script; the other four files are
        // fixed.
        m_extra.file("gui/Equipment/equipment_select_armor.lua", armor)
            .file("gui/Equipment/equipment_select_auxiliary.lua", auxiliaryLayout())
            .file("gui/Equipment/equipment_select_job.lua", jobLayout())
            .file("gui/Equipment/equipment_select_shape.lua", shapeLayout())
            .file("gui/Equipment/equipment_exp_gauge.lua", gaugeLayout());
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(),
                    R"({"equipment_texts": {"detach_auxiliary_text": "Detach every item?"}})");
        // The boxes are announced for the owner before one of them gets its capacity, here 50 of
        // 100 for the inventory.
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 50, 100);
    }

    // Items of the box; for the weapon box also its order.
    static void fill(jqv::e_ItemBoxType type, std::vector<std::shared_ptr<jqv::ItemOne>> items)
    {
        for (const auto& pItem : items) {
            // Opens the item to every job, so no test item is turned away for its job. This
            // changes the caller's own item, which is shared and not copied.
            pItem->src->job = kAllJobs;
        }
        jqv::ItemBoxManager::receiveItemInfo(kOwner, type, std::move(items));
    }

    std::shared_ptr<jqv::EquipmentBuilder::DataSet>
    dataSet(jqv::EquipmentBuilder::DataSetCategory category = jqv::EquipmentBuilder::DataSetCategory::kNormal)
    {
        // Later calls reuse the inventory, so a change made through one data set is seen by the
        // next, whatever its category.
        if (!m_pInventory) {
            m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
                std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
        }
        return jqv::EquipmentBuilder::createDataSet(category, m_pInventory, nullptr, nullptr, 3);
    }

    // Needs an earlier dataSet call, since the inventory pointer is null until then.
    jqv::WorkingItemBox& working(jqv::e_ItemBoxType type) { return *m_pInventory->getWorkingItemBox(type); }

    std::shared_ptr<jqv::WorkingItemInventory> m_pInventory;
    std::shared_ptr<jqv::item::PvPEquipmentSet> m_pPvPSet = pvptest::editedSet();
};

} // namespace selecttest
