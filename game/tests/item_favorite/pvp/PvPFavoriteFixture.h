#pragma once

#include "../../item/favorite/FavoriteFixture.h"
#include "PvPFavoriteLayouts.h"

#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "item/pvp/PvPEquipmentSet.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include <string>
#include <vector>

// The PvP favourite windows' fixture layouts, with exactly the parts the windows name (`without`
// leaves one out), over the favourite windows' fixture.
namespace pvpfavoritetest {

using favoritetest::Layout;

inline std::string selectLayout(const Layout& l = Layout())
{
    return favoritetest::selectLayout(l);
}

inline std::string operationLayout(const Layout& l = Layout())
{
    std::vector<std::string> labels;
    for (const char* name : {"labelOverallpower", "labelJob", "labelLevel", "labelAttack", "labelDefense",
                             "labelMagicAttack", "labelMagicDefense", "labelFire", "labelWater", "labelEarth",
                             "labelWind", "labelLight", "labelDark"}) {
        labels.push_back(l.label(name));
    }
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.group("groupBase", {l.button("btnYes"), l.button("btnNo"),
                               l.group("warnings", {favoritetest::edgeLabel(l, "labelEdgeWarning1")}),
                               l.group("warnings2", {favoritetest::edgeLabel(l, "labelEdgeWarning2")}),
                               l.group("status", labels),
                               l.sized("kGUI_ScrollArea", "scrollList", 640, 500, "",
                                       {l.group("IconFrameWeapons"), l.group("IconFrameProtectors"),
                                        l.group("IconFrameAccessorys")}),
                               l.group("groupFaceIconBase"), l.image("image_element"),
                               l.sized("kGUI_Group", "group_equip_cost", 200, 40)})}));
}

// The PvP layouts, each replaceable.
struct Layouts {
    std::string select = selectLayout();
    std::string operation = operationLayout();
    std::string list = listLayout();
    std::string record = recordLayout();
};

// The favourite fixture with the PvP layouts and a fresh set table allowing five sets with a cost
// limit of 100.
class PvPFavoriteFixture : public favoritetest::FavoriteFixture {
protected:
    // A third weapon in the inventory, of the fire element.
    static constexpr jqv::uidItemUID kFireWeapon = 1003;
    static constexpr jqv::uidItemUID kGone = 1999;

    PvPFavoriteFixture() { jqv::item::PvPEquipmentSetDataTable::initialize(); }

    ~PvPFavoriteFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::item::PvPEquipmentSetDataTable::terminate();
    }

    void startPvPFavorites(const Layouts& layouts = Layouts())
    {
        m_extra.file("gui/Equipment/equipment_pvp_favorite_operation_select.lua", layouts.select)
            .file("gui/Equipment/equipment_pvp_favorite_operation.lua", layouts.operation)
            .file("gui/Equipment/equipment_pvp_favorite_list.lua", layouts.list)
            .file("gui/Equipment/equipment_pvp_favorite_list_record.lua", layouts.record);
        startFavorites();
        auto pFire = item(kFireWeapon, 101, 7);
        pFire->src->element = static_cast<int>(jqv::ItemElementType::kFire);
        fill(jqv::ITEM_BOX_TYPE_INVENTORY, {item(kSpareWeapon, 101, 3), item(kLower, 202, 4),
                                            item(kHead, 301, 5), item(kOther, 950, 6), pFire});
        table().receiveMaxEquipmentSetSize(5);
        table().receiveMaxTotalEquipCost(100);
        log().clear();
    }

    static jqv::item::PvPEquipmentSetDataTable& table()
    {
        return *jqv::item::PvPEquipmentSetDataTable::getInstance();
    }

    // Stores the set in the table as a get answer does.
    static void storeSet(unsigned id, const std::string& name, int job,
                         const std::vector<jqv::uidItemUID>& weapons)
    {
        jqv::item::PvPEquipmentSetData data{jqv::item::PvPEquipmentSetDataID{id}};
        data.m_name = name;
        data.m_jobID = job;
        data.createItemBox(jqv::ITEM_BOX_TYPE_WEAPON, weapons);
        table().receiveGetResponse(true, data);
    }

    // A new editable set of the table for that id.
    static std::shared_ptr<jqv::item::PvPEquipmentSet> set(unsigned id)
    {
        return std::make_shared<jqv::item::PvPEquipmentSet>(
            jqv::item::PvPEquipmentSetDataTable::getInstance(), jqv::item::PvPEquipmentSetDataID{id});
    }

    static void touch(jqv::gui::Component* pPart)
    {
        ASSERT_NE(pPart, nullptr);
        pPart->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    static void back(jqv::gui::Window& window)
    {
        jqv::KeypadEventDispatcher::EventInfo info{jqv::KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&info);
    }

    // Long enough for a close motion and the window manager's queue.
    void settleClose()
    {
        harness().runFor(0.3);
        settle();
    }

    static bool active(jqv::gui::Component* pPart) { return pPart->isEnabled() && pPart->isTouchEnabled(); }
};

} // namespace pvpfavoritetest
