/*
 * Works out what a job's abilities add to a character and to the weapons and protectors in a
 * working inventory, and shows the total in labels. init ties each frame name in a table to one
 * BasicStatus field through a selector, then calls refresh, which computes the total and has
 * updateValue write it to the bound frames. A frame missing from the layout is logged and left
 * out, and the others still work.
 */
#include "item_job_gui/JobAbilityDetailStatus.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/job/JobAbilityStatusChangeCalculator.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/status/JobAbilityStatusCalculator.h"
#include "item/status/StatusCalculator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "network/port/OwnPort.h"

#include <cstdio>
#include <utility>

namespace jqv {

using common::gmcl::BasicStatus;

namespace {

// The job's bit of an item's job mask; a job outside 0 to 31 has none.
bool jobMaskHas(std::uint32_t mask, int job)
{
    // The range is tested first because shifting by a negative count or by 32 and more is
    // undefined. With mask 0x0A, job 3 tests bit 8 and matches, while job 2 tests bit 4 and does
    // not.
    return job >= 0 && job < 32 && (mask & (1U << static_cast<unsigned>(job))) != 0;
}

struct FrameBinding {
    const char* name;
    std::int32_t BasicStatus::*field;
};

// Each name must match a group in the layout that contains a "diffValue" label. Showing another
// field takes a new row here and such a group.
constexpr FrameBinding kFrames[] = {
    {"AttackDiffFrame", &BasicStatus::attack},       {"MagicAttackDiffFrame", &BasicStatus::magicAttack},
    {"HitDiffFrame", &BasicStatus::hitRate},         {"HitPointDiffFrame", &BasicStatus::hitPoint},
    {"DefenseDiffFrame", &BasicStatus::defense},     {"MagicDefenseDiffFrame", &BasicStatus::magicDefense},
    {"AvoidanceDiffFrame", &BasicStatus::avoidRate}, {"CriticalDiffFrame", &BasicStatus::criticalRate},
    {"FireDiffFrame", &BasicStatus::fireAttack},     {"EarthDiffFrame", &BasicStatus::earthAttack},
    {"WaterDiffFrame", &BasicStatus::waterAttack},   {"LightDiffFrame", &BasicStatus::lightAttack},
    {"WindDiffFrame", &BasicStatus::windAttack},     {"DarkDiffFrame", &BasicStatus::darkAttack},
};

} // namespace

void JobAbilityDetailStatus::StatusParam::statusChangeCalculator(int job,
                                                                 const WorkingItemInventory* pInventory)
{
    if (job == -1) {
        return;
    }
    common::gmcl::CharacterStatusParameter parameter;
    // A job without an entry is not an error: the parameter keeps its defaults and the item sums
    // below still count.
    if (const std::shared_ptr<JobAbilityStatusChange> pEntry =
            JobAbilityStatusChangeTable::getInstance().getJobAbilityStatusChange(job)) {
        parameter.jobAbilityEnhancement = common::gmcl::JobAbilityStatusCalculator::calcEnhancement(
            {}, pEntry->getCharacterParameter().jobAbilityEnhancement);
    }
    const JobInfo* pRecord = JobInfoDictionary::find(job);
    if (!pRecord) {
        return;
    }
    const BasicStatus& base = pRecord->getBaseStatus();
    const BasicStatus character = common::gmcl::StatusCalculator::calcCharacterStatus(base, parameter);
    // The sums wrap in 32 bits as the server's do.
    BasicStatus change = WorkingBoxCalculator(pInventory, ITEM_BOX_TYPE_WEAPON, job);
    change += WorkingBoxCalculator(pInventory, ITEM_BOX_TYPE_PROTECTOR, job);
    // Subtracting the base leaves only what the abilities add. If attack is 100 in the base and
    // 110 after the calculation, this adds 10; with 5 from weapons and 2 from protectors the total
    // is 17.
    change += character - base;
    // Written only at the end, so the early returns above leave the old value whole. The cast is
    // needed because a StatusParam cannot be assigned from a plain BasicStatus.
    static_cast<BasicStatus&>(*this) = change;
}

// Adds up the gains of the box's items whose job mask includes the job. A null inventory or a
// missing box contributes nothing.
BasicStatus JobAbilityDetailStatus::WorkingBoxCalculator(const WorkingItemInventory* pInventory,
                                                         e_ItemBoxType boxType, int job)
{
    BasicStatus sum;
    const std::shared_ptr<WorkingItemBox> pBox =
        pInventory ? pInventory->getWorkingItemBox(boxType) : nullptr;
    if (!pBox) {
        return sum;
    }
    const std::uint64_t character = FeaturePorts::get<OwnPort>().getLoginCUID();
    for (const WorkingItemBox::InfoPtr& pInfo : pBox->getInfos()) {
        const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
        if (!pItem) {
            log::push(log::Item, log::Error,
                      "[JobAbilityDetailStatus][ERROR] Could not execute getItemOne in WorkingItemBox. "
                      "boxType = %d",
                      static_cast<int>(boxType));
            // One entry without an item does not stop the count; the rest of the box is still
            // added.
            continue;
        }
        if (!pItem->src || !jobMaskHas(pItem->src->job, job)) {
            continue;
        }
        // Looked up for each item because the enhancement depends on the item's category.
        const common::gmcl::JobAbilityStatusEnhancement enhancement =
            JobAbilityStatusChangeCalculator::calcItemStatusByJobAbilityEnhancement(character, job,
                                                                                    pItem->src->category);
        // Both status arguments are the source's base status, so the gain is worked out from that
        // and not from values held by the single item.
        sum += common::gmcl::JobAbilityStatusCalculator::calcItemStatusAdditional(
            pItem->src->baseStatus, pItem->src->baseStatus, enhancement);
    }
    return sum;
}

void JobAbilityDetailStatus::ValueFrame::setupParams(const BasicStatus& change) const
{
    // Positive values get an explicit plus, while negative ones bring their own sign: 7 gives
    // "+7", -7 gives "-7" and 0 gives "-". The longest text needs 12 of the 16 bytes.
    const int value = selector(change);
    char text[16];
    if (value == 0) {
        std::snprintf(text, sizeof(text), "-");
        pValue->setFontFillColor(EquipmentDetailWindow::s_normalTextColor, true);
    } else if (value > 0) {
        std::snprintf(text, sizeof(text), "+%d", value);
        pValue->setFontFillColor(EquipmentDetailWindow::s_diffGreaterColor, true);
    } else {
        std::snprintf(text, sizeof(text), "%d", value);
        pValue->setFontFillColor(EquipmentDetailWindow::s_diffLessColor, true);
    }
    pValue->setText(text);
    // Aligned after the text is set, since a new text can change the label's width.
    pFrame->setupAlign();
}

std::shared_ptr<JobAbilityDetailStatus> JobAbilityDetailStatus::create(gui::Group* pGroup, int job,
                                                                       const WorkingItemInventory* pInventory)
{
    auto pStatus = std::make_shared<JobAbilityDetailStatus>();
    return pStatus->init(pGroup, job, pInventory) ? pStatus : nullptr;
}

// Call this once per object: bindFrame appends, so a second call would bind every frame twice.
bool JobAbilityDetailStatus::init(gui::Group* pGroup, int job, const WorkingItemInventory* pInventory)
{
    for (const FrameBinding& binding : kFrames) {
        const auto field = binding.field;
        // The result is ignored on purpose of the loop: init succeeds even when frames are
        // missing, and a null group logs an error for each name and shows nothing.
        bindFrame(pGroup, binding.name, [field](const BasicStatus& status) { return status.*field; });
    }
    m_pGroup = pGroup;
    refresh(job, pInventory);
    return true;
}

// When the calculation keeps its previous value, as for job -1, the labels are simply written
// again with that value.
void JobAbilityDetailStatus::refresh(int job, const WorkingItemInventory* pInventory)
{
    m_change.statusChangeCalculator(job, pInventory);
    updateValue();
}

void JobAbilityDetailStatus::updateValue()
{
    for (const ValueFrame& frame : m_frames) {
        frame.setupParams(m_change);
    }
}

bool JobAbilityDetailStatus::bindFrame(gui::Group* pGroup, const std::string& name, Selector selector)
{
    auto* pFrame = pGroup ? pGroup->findChildComponentByName<gui::Group>(name) : nullptr;
    if (!pFrame) {
        log::push(log::Item, log::Error,
                  "[JobAbilityDetailStatus][ERROR] Failed to find pDiffFrame from "
                  "equipment_job_ability_detail.lua");
        return false;
    }
    auto* pValue = pFrame->findChildComponentByName<gui::LabelTTF>("diffValue");
    if (!pValue) {
        log::push(log::Item, log::Error,
                  "[JobAbilityDetailStatus][ERROR] Failed to find pDiffValue from "
                  "equipment_job_ability_detail.lua");
        return false;
    }
    // Calling an empty std::function throws, so a frame without a selector is not stored and
    // setupParams can call the selector unchecked.
    if (selector) {
        // The reference keeps the frame alive; the label is a bare pointer and stays valid only
        // while the frame holds it.
        m_frames.push_back(ValueFrame{engine::RefPtr<gui::Group>(pFrame), pValue, std::move(selector)});
    }
    return true;
}

} // namespace jqv
