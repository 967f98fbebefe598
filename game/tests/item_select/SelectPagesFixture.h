/*
 * Brings up what a select page needs: the managers, the layouts, the boxes of one owner and data
 * sets over a working inventory. A derived fixture calls startPages() first, then delivers
 * capacities and items, and then asks for a data set, which creates the inventory on first use.
 * Later data sets share that inventory, so a move made through it is seen by all of them. The
 * destructor takes things down in the reverse order.
 */
#pragma once

#include "../item_gui/detail/DetailWindowFixture.h"
#include "SelectLayouts.h"

#include "../item/pvp/PvPSetFixture.h"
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

constexpr std::uint64_t kOwner = 7;
constexpr std::uint32_t kAllJobs = 0xFFFFFFFFU;

// The yes/no questions asked, answered by the test.
class Questions final : public jqv::ItemNoticePort {
public:
    // Nothing is answered at once: the test calls the stored function with its choice when it is
    // ready. A question and its answer share the same index in the two vectors.
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override
    {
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
        jqv::OwnManager::initialize();
        jqv::ItemBoxManager::initialize();
    }

    ~SelectPagesFixture() override
    {
        // The inventory goes while the box manager it follows still exists. Members of derived
        // fixtures are destroyed before this body runs, so a data set held there has already let
        // go of it.
        m_pInventory.reset();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
        engine::AutoreleasePool::getInstance().clear();
    }

    // Only the armour layout can be varied by the caller; the other pages get their complete
    // layouts.
    void startPages(const std::string& armor = armorLayout())
    {
        m_extra.file("gui/Equipment/equipment_select_armor.lua", armor)
            .file("gui/Equipment/equipment_select_auxiliary.lua", auxiliaryLayout())
            .file("gui/Equipment/equipment_select_job.lua", jobLayout())
            .file("gui/Equipment/equipment_select_shape.lua", shapeLayout())
            .file("gui/Equipment/equipment_exp_gauge.lua", gaugeLayout());
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(),
                    R"({"equipment_texts": {"detach_auxiliary_text": "Detach every item?"}})");
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        // The capacity now comes before the upper limit: 50 slots out of at most 100.
        jqv::ItemBoxManager::receiveItemBoxCapacity(jqv::ITEM_BOX_TYPE_INVENTORY, 50, 100);
    }

    // Items of the box; for the weapon box also its order.
    static void fill(jqv::e_ItemBoxType type, std::vector<std::shared_ptr<jqv::ItemOne>> items)
    {
        // The items are shared with the caller, so the job mask is changed in the caller's objects
        // too. All bits are set, so no item is shut out because of the job.
        for (const auto& pItem : items) {
            pItem->src->job = kAllJobs;
        }
        jqv::ItemBoxManager::receiveItemInfo(kOwner, type, std::move(items));
    }

    // The first call creates the working inventory and later calls reuse it, whatever category
    // they ask for. Each set starts with job 3, the one the fake job ports know.
    std::shared_ptr<jqv::EquipmentBuilder::DataSet>
    dataSet(jqv::EquipmentBuilder::DataSetCategory category = jqv::EquipmentBuilder::DataSetCategory::kNormal)
    {
        if (!m_pInventory) {
            m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
                std::make_shared<jqv::ItemReturnStatusCalculator>(), true);
        }
        return jqv::EquipmentBuilder::createDataSet(category, m_pInventory, nullptr, nullptr, 3);
    }

    // Needs an earlier dataSet() call and a box of that type, since neither pointer is checked.
    jqv::WorkingItemBox& working(jqv::e_ItemBoxType type) { return *m_pInventory->getWorkingItemBox(type); }

    std::shared_ptr<jqv::WorkingItemInventory> m_pInventory;
    std::shared_ptr<jqv::item::PvPEquipmentSet> m_pPvPSet = pvptest::editedSet();
};

} // namespace selecttest
