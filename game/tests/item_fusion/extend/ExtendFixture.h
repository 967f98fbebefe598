/*
 * Prepares everything the extend windows read: layouts and pictures, the category table, local
 * storage, the own character and the owned items. The constructor sets up storage and the
 * character, startExtend() brings up the fixture with its files, and ownItems() fills the boxes
 * and builds m_pInventory. openMaterials() passes that inventory to the window, so ownItems() has
 * to come first. The free functions supply layouts, part names and sample items, and translate
 * between uids and list rows.
 */
#pragma once

#include "../FusionFixture.h"
#include "../grow/BaseSelectLayout.h"
#include "ExtendLayouts.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSrcOne.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/extend/FusionExtendConfirm.h"
#include "item_fusion/extend/FusionExtendMaterialSelect.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "protocol/login_social_field/t_ObjectParamOne.h"
#include "testing/files/TemporaryDirectory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The extend windows' layouts and an owned inventory of bases, their fusion group partners and extend
// materials spread over the fusion boxes.
namespace extendtest {

using fusiontest::Layout;

// These ids must match the entries of kCategories, which is where their attributes come from.
constexpr jqv::item::category::ID kSword = 101;
constexpr jqv::item::category::ID kArmour = 201;
constexpr jqv::item::category::ID kRing = 301;
constexpr jqv::item::category::ID kWeaponExtend = 905;

// An extend material carries the attribute of the kind it serves: 904 goes with protectors and 905
// with weapons. There is no such material for accessories.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 904, "attributes": ["protector", "fusion_material_extend"], "caption": "Extend"},
    {"id": 905, "attributes": ["weapon", "fusion_material_extend"], "caption": "Weapon extend"}
])";

// One owned item and the values the extension rules read.
struct Owned {
    // The one field without a default. Items are written as positional lists, so the field order
    // is part of the interface: {1, kSword, 2, 7} is uid 1, a sword, rarity 2, group 7, and the
    // rest keeps its defaults. Inserting a field in the middle would silently shift the values of
    // the existing lists.
    jqv::uidItemUID uid;
    jqv::item::category::ID category = kSword;
    int rarity = 1;
    std::uint32_t group = 0;
    jqv::e_ItemBoxType box = jqv::ITEM_BOX_TYPE_INVENTORY;
    bool isProtected = false;
    bool available = true;
    std::uint32_t region = 9;
    int level = 5;
    int levelCap = 50;
};

// Each name can be given to a Layout to leave that part out, so the spelling has to match
// materialSelect(). That layout also holds groupItemListSetting and ListScroll, which are not
// listed here.
inline std::vector<std::string> materialSelectParts()
{
    return {"btnReturn",       "tabBarItemList", "tabWeapon",         "tabProtector",      "tabAuxiliary",
            "btnSort",         "btnFilter",      "imageViewMode",     "btnViewModeSwitch", "imageTitle",
            "groupSortChange", "baseItem",       "equipment_scroller"};
}

// Has to match the names in confirm(). The layout's panelBack and groupSampleItem are not in this
// list.
inline std::vector<std::string> confirmParts()
{
    return {"btnYes",    "btnNo",      "labelAfterMoney", "labelBeforeMoney",    "groupBaseItem",
            "groupBase", "imageArrow", "imageArrowFront", "groupMaterialItemOne"};
}

// Sizes are chosen to fit: groupBase is 640 wide at x 40, which leaves 40 on either side of the
// 720 root, and panelBack at (320, 450) is centred in it.
inline std::string confirm(const Layout& l = Layout())
{
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized(
            "kGUI_Group", "groupBase", 640, 900, ", position = {40, 100}, anchor = {0, 0}",
            {l.part("kGUI_Image9Slice", "panelBack",
                    std::string(", resource = \"") + detailtest::kPicture +
                        "\", isEnabledContentSize = true, contentSize = {640, 900}, position = {320, 450}"),
             l.sized("kGUI_Group", "groupBaseItem", 600, 200, ", position = {320, 760}"),
             l.sized("kGUI_Group", "groupSampleItem", 300, 300, ", position = {470, 420}"),
             l.sized("kGUI_Group", "groupMaterialItemOne", 300, 120, ", position = {170, 420}"),
             l.part("kGUI_Image", "imageArrow",
                    std::string(", resource = \"") + detailtest::kPicture + "\", position = {320, 420}"),
             l.image("imageArrowFront"), l.label("labelBeforeMoney", ", position = {200, 200}"),
             l.label("labelAfterMoney", ", position = {440, 200}"),
             l.button("btnYes", ", position = {440, 80}"), l.button("btnNo", ", position = {200, 80}")})}));
}

// A board list's callback object for the row of the item.
inline engine::RefPtr<engine::Ref> cell(const jqv::EquipmentBoardList& list, jqv::uidItemUID uid)
{
    // The board is held by a shared pointer, while the callback takes an engine::Ref, hence the
    // capsule around it. A uid without a board gives an empty reference.
    for (const auto& pBoard : list.getBoards()) {
        if (pBoard->getItemUID() == uid) {
            return engine::RefPtr<engine::Ref>(
                jqv::CCCapsule<std::shared_ptr<jqv::EquipmentBoardOne>>::create(pBoard));
        }
    }
    return engine::RefPtr<engine::Ref>();
}

// Reads the display items, not the boards that cell() searches, and keeps their order, so tests
// can check sorting and filtering.
inline std::vector<jqv::uidItemUID> rows(const jqv::EquipmentBoardList& list)
{
    std::vector<jqv::uidItemUID> uids;
    for (const auto& pInfo : list.getDisplayItems()) {
        uids.push_back(pInfo->uid);
    }
    return uids;
}

// The fusion fixture with the extend layouts, local storage and the own character.
class ExtendFixture : public fusiontest::FusionFixture {
protected:
    // m_data is already constructed when this body runs, so its directory can serve as the storage
    // path. The account is loaded only once the storage is configured and initialized.
    ExtendFixture()
    {
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        jqv::OwnManager::initialize();
    }

    ~ExtendFixture() override
    {
        // Windows go first because they were given the inventory. The inventory goes next, before
        // the boxes it listens to.
        jqv::gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        // A test that never called ownItems() has no box manager to terminate.
        if (jqv::ItemBoxManager::isInitialized()) {
            jqv::ItemBoxManager::terminate();
        }
        jqv::OwnManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
    }

    // Each layout can be replaced on its own, for instance by confirm(Layout("btnYes")) to open
    // the confirmation without that button.
    void startExtend(const std::string& baseSelect = growtest::baseSelectLayout(),
                     const std::string& materials = materialSelect(),
                     const std::string& confirmation = confirm())
    {
        // The files are added ahead of startFusion(), as are the notice files; startNotices()
        // follows it.
        m_extra.file(jqv::FusionExtendBaseSelect::kLayoutFile, baseSelect);
        m_extra.file(jqv::FusionExtendMaterialSelect::kLayoutFile, materials);
        m_extra.file(jqv::FusionExtendConfirm::kLayoutFile, confirmation);
        // A bare root is all that this layout holds, so the drop-down list has no parts of its own
        // here.
        m_extra.file("gui/common_base/dropdown/DropDownList.lua",
                     Layout::script(Layout().sized("kGUI_Group", "root", 640, 900)));
        for (const char* mode : {"01", "03", "04", "05"}) {
            m_extra.file(std::string("gui/Equipment/soubi_cange_name") + mode + ".png",
                         png(6, 6, engine::Color4B(20, 20, 120, 255)));
        }
        addNoticeFiles();
        startFusion();
        startNotices();
        jqv::item::category::CategoryTable::readJson(kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
    }

    // The owned boxes hold the items, and a listening working inventory follows them.
    void ownItems(const std::vector<Owned>& items)
    {
        jqv::ItemBoxManager::initialize();
        // Only these two boxes are announced, so an Owned must name one of them.
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON});
        // Grouped by box first, so that a box receives its whole content in one call. A box
        // without items receives none.
        std::map<jqv::e_ItemBoxType, std::vector<std::shared_ptr<jqv::ItemOne>>> boxes;
        for (const Owned& owned : items) {
            // Adding the uid keeps this argument distinct for items with distinct uids: uid 3
            // gives 1002006.
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            pItem->src->equipRegion = owned.region;
            // Follows the rarity, so sorting by this priority orders the items as their rarities
            // do.
            pItem->src->raritySortPriority = owned.rarity;
            pItem->src->job = 1;
            pItem->fusionGroupID = owned.group;
            pItem->isProtected = owned.isProtected;
            pItem->availableForFusionTarget = owned.available;
            pItem->level = owned.level;
            pItem->levelCap = static_cast<std::uint32_t>(owned.levelCap);
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            jqv::ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
        // Created after the boxes are filled, and replaced when a test calls ownItems() again.
        m_pInventory = std::make_shared<jqv::WorkingItemInventory>(
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
    }

    // The base is named by uid and should be one of the items given to ownItems(). The area has
    // the size of the layout's root, 720 by 1104. The window is looked up only after settle().
    std::shared_ptr<jqv::FusionExtendMaterialSelect> openMaterials(jqv::uidItemUID base)
    {
        jqv::FusionExtendMaterialSelect::createOrOpen(
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), m_pInventory, base,
            std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>());
        settle();
        return stacked<jqv::FusionExtendMaterialSelect>();
    }

    // As a member it outlives the destructor's body, so the storage is cleared before its
    // directory goes away.
    testkit::TemporaryDirectory m_data{"fusion-extend"};
};

// 1 the base (group 7), 2 its partner of a lower rarity, 3 a fitting extend material, 4 one of too low
// a rarity, 5 a sword of no group, 6 a lone rare sword, 7 a partner not offered for fusion, 8 a
// protected partner, 9 an equipped partner, 10 and 11 two armours of one group.
inline std::vector<Owned> everyKind()
{
    // Against the base's rarity of 2, material 3 fits with rarity 3 and material 4 falls short
    // with 1. Items 7, 8 and 9 share group 7 with the base and differ from a plain partner in one
    // flag or in their box. The armours end in region 2, while the others keep 9.
    return {{1, kSword, 2, 7},
            {2, kSword, 1, 7},
            {3, kWeaponExtend, 3},
            {4, kWeaponExtend, 1},
            {5, kSword, 3},
            {6, kSword, 5, 8},
            {7, kSword, 4, 7, jqv::ITEM_BOX_TYPE_INVENTORY, false, false},
            {8, kSword, 6, 7, jqv::ITEM_BOX_TYPE_INVENTORY, true},
            {9, kSword, 7, 7, jqv::ITEM_BOX_TYPE_WEAPON},
            {10, kArmour, 2, 9, jqv::ITEM_BOX_TYPE_INVENTORY, false, true, 2},
            {11, kArmour, 3, 9, jqv::ITEM_BOX_TYPE_INVENTORY, false, true, 2}};
}

} // namespace extendtest
