/*
 * Checks the chosen materials for ones worth a warning and, if there are some, asks the player
 * with a Yes/No pop-up. An empty text is the signal for no warning: the window function then
 * returns false without using the callback, which leaves the next step to its caller. A null
 * inventory takes the same path.
 */
#include "item_fusion/FusionConfirmWarning.h"

#include "item/FilterFusion.h"
#include "item/WorkingItemInventory.h"
#include "item_fusion/FusionRules.h"
#include "system/localize/LocalizeText.h"

namespace jqv::fusion {
namespace {

constexpr const char* kTable = "fusion_texts";
// Compared with a strict greater-than: rarity 3 gives no warning, rarity 4 does.
constexpr int kHighRarity = 3;
constexpr int kSkillMaterialWarningCount = 2;

// The table's keys begin with its name.
std::string text(const char* key)
{
    // For example, "fusion_confirm_warring.sr_rarity" is looked up as
    // "fusion_texts.fusion_confirm_warring.sr_rarity".
    return LocalizeText::get(kTable, std::string(kTable) + "." + key).string_value();
}

} // namespace

std::string createConfirmWarningText(const WorkingItemInventory& inventory,
                                     const std::vector<uidItemUID>& materials)
{
    bool highRarity = false;
    int skillMaterials = 0;
    const FilterFusionSkillGrowMaterialCategory isSkillMaterial;
    for (const uidItemUID& uid : materials) {
        const WorkingItemInventory::InfoPtr pInfo = inventory.findItemInfo(getSearchBoxTypes(), uid);
        // An item not found in the searched boxes is skipped and counts toward neither warning.
        if (!pInfo) {
            continue;
        }
        highRarity = highRarity || pInfo->rarity > kHighRarity;
        if (isSkillMaterial(pInfo)) {
            ++skillMaterials;
        }
    }
    std::string message;
    if (highRarity) {
        message += text("fusion_confirm_warring.sr_rarity");
    }
    if (skillMaterials >= kSkillMaterialWarningCount) {
        message += text("fusion_confirm_warring.skill_material");
    }
    // The opening and closing sentences must not be added to an empty message, or the caller's
    // empty test would always fail. Two skill materials of rarity 3 give start, skill_material and
    // end; one more material of rarity 4 puts sr_rarity before skill_material.
    if (message.empty()) {
        return message;
    }
    return text("fusion_confirm_warring.start_sentence") + message +
           text("fusion_confirm_warring.end_sentence");
}

bool fusionConfirmWarringWindow(const std::shared_ptr<WorkingItemInventory>& pInventory,
                                const std::vector<uidItemUID>& materials,
                                const NotifyWindow::Callback& callback)
{
    const std::string warning = pInventory ? createConfirmWarningText(*pInventory, materials) : std::string();
    if (warning.empty()) {
        return false;
    }
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_YesNo;
    NotifyWindow::PopUpMessage(warning, parameter, callback);
    return true;
}

} // namespace jqv::fusion
