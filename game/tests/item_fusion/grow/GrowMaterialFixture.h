#pragma once

#include "../FusionFixture.h"
#include "GrowMaterialLayout.h"

#include "character/OwnManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSrcOne.h"
#include "item/port/FusionBonusParamPort.h"
#include "item_fusion/FusionBonusParamReader.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The grow material select's layout and an owned inventory of weapons, fresh materials and skill grow
// materials spread over the fusion boxes.
namespace growtest {

constexpr jqv::item::category::ID kSword = 101;
constexpr jqv::item::category::ID kArmour = 201;
constexpr jqv::item::category::ID kGrowMaterial = 902;
constexpr jqv::item::category::ID kSkillMaterial = 903;
constexpr std::uint32_t kSkillId = 0x010203;

// One owned item: its master record and the values the fusion rules read.
struct Owned {
    // NOLINTNEXTLINE(google-explicit-constructor): a list of items reads best as braced UIDs.
    Owned(jqv::uidItemUID uid, jqv::item::category::ID category = kGrowMaterial, int rarity = 1,
          int level = 1, std::uint32_t exp = 0, jqv::e_ItemBoxType box = jqv::ITEM_BOX_TYPE_INVENTORY,
          bool isProtected = false)
        : uid(uid), category(category), rarity(rarity), level(level), exp(exp), box(box),
          isProtected(isProtected)
    {
    }

    jqv::uidItemUID uid;
    jqv::item::category::ID category;
    int rarity;
    int level;
    std::uint32_t exp;
    jqv::e_ItemBoxType box;
    bool isProtected;
    std::uint32_t fusedExp = 10;
    // A skill grow material: the kinds it raises, its ratio and the level up to which it works.
    std::vector<jqv::SkillSlotKind> targets;
    float ratio = 0.0F;
    std::uint32_t levelRestriction = 10;
    // Skills the item carries, by id (level 1 of 5, native slot).
    std::vector<std::uint32_t> skills;
    // Skills in the distributable slot, by id.
    std::vector<std::uint32_t> distributable;
    // The level of every skill the item carries.
    int skillLevel = 1;
    int levelCap = 50;
    std::uint32_t region = 9;
};

inline jqv::SkillOne skill(std::uint32_t id, int level = 1, int maxLevel = 5,
                           jqv::SkillSlotKind kind = jqv::SkillSlotKind::kNative)
{
    jqv::SkillOne one;
    one.skillID = jqv::MultiID(id);
    one.level = level;
    one.maxLevel = maxLevel;
    one.slotKind = kind;
    return one;
}

inline std::shared_ptr<jqv::ItemOne> ownedItem(const Owned& owned)
{
    auto pItem =
        equipmenttest::item(owned.uid, owned.category, static_cast<int>(100 + owned.uid), owned.rarity);
    const std::shared_ptr<jqv::ItemSrcOne>& pSrc = pItem->src;
    pSrc->equipRegion = owned.region;
    pSrc->skillMaterialTargetRestrictions = owned.targets;
    pSrc->skillMaterialLevelingRatio = owned.ratio;
    pSrc->skillMaterialLevelRestriction = owned.levelRestriction;
    pSrc->skillMaterialRarityRestriction = 9;
    pItem->level = owned.level;
    pItem->levelCap = static_cast<std::uint32_t>(owned.levelCap);
    pItem->exp = owned.exp;
    pItem->fusedExp = owned.fusedExp;
    pItem->isProtected = owned.isProtected;
    for (const std::uint32_t id : owned.skills) {
        pItem->skills.push_back(skill(id, owned.skillLevel));
        pItem->nativeSkills.push_back(skill(id, owned.skillLevel));
    }
    for (const std::uint32_t id : owned.distributable) {
        const jqv::SkillOne one = skill(id, owned.skillLevel, 5, jqv::SkillSlotKind::kDistributable);
        pItem->skills.push_back(one);
        pItem->distributableSkills.push_back(one);
    }
    return pItem;
}

// The fusion fixture with the material select's layout, local storage and the own character.
class GrowMaterialFixture : public fusiontest::FusionFixture {
protected:
    GrowMaterialFixture()
    {
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        jqv::OwnManager::initialize();
    }

    ~GrowMaterialFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        if (jqv::ItemBoxManager::isInitialized()) {
            jqv::ItemBoxManager::terminate();
        }
        jqv::OwnManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
    }

    void startGrow(const std::string& layout = materialSelect())
    {
        m_extra.file("gui/fusion/grow/guiFusionGrowMaterialSelect.lua", layout);
        m_fusionTexts = R"({"fusion_texts": {
            "fusion_error": {"mes101": "[protect failed]"},
            "fusion_recommend_warning": "[nothing to pick]", "fusion_recommend_warning2": "[ten chosen]",
            "fusion_confirm_warring": {"start_sentence": "[start]", "sr_rarity": "[rarity]",
                                       "skill_material": "[skill]", "end_sentence": "[end]"},
            "fusion_result": {"subject": {"system": "S-system ", "poro": "S-poro "},
                              "detail": {"unknown": "D-unknown ", "not_enough": "D-not_enough "},
                              "attach_end": "[fin]", "getExp": "EXP +%u"}}})";
        startFusion();
    }

    // The owned boxes hold the items, and a listening working inventory follows them.
    void own(const std::vector<Owned>& items)
    {
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(
            1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON, jqv::ITEM_BOX_TYPE_PROTECTOR});
        std::map<jqv::e_ItemBoxType, std::vector<std::shared_ptr<jqv::ItemOne>>> boxes;
        for (const Owned& owned : items) {
            boxes[owned.box].push_back(ownedItem(owned));
        }
        for (auto& box : boxes) {
            jqv::ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
        m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
    }

    testkit::TemporaryDirectory m_data;
    testkit::ScopedPort<jqv::FusionBonusParamPort> m_reader{std::make_unique<jqv::FusionBonusParamReader>()};
};

} // namespace growtest
