/*
 * Puts together what a test of the equipment select screen needs before the screen can open:
 * layout scripts, pictures and texts in an extra package, item boxes filled through the receive
 * calls of ItemBoxManager, and a scripted game server. A test runs startScreen, which writes the
 * files and then fills the boxes, and then open, which creates the screen and hands it to the
 * window manager. Tests that need server traffic call goOnline before opening and read the
 * client's requests through sent. Favourite answers reach FavoriteEquipments through a port held
 * for as long as the fixture lives.
 */
#pragma once

#include "../item_change/ChangeLayouts.h"
#include "SelectPagesFixture.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "character/ObjectParam.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemRequestID.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item_gui/EquipmentSkillList.h"
#include "item_select/AllStatusPanelImpl.h"
#include "item_select/AvatarStatusPanelImpl.h"
#include "item_select/SelectEquipment.h"
#include "item_select/SkillListImpl.h"
#include "item_select/StatusWindow.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "network/port/FavoritePort.h"
#include "protocol/login_social_field.h"
#include "system/localize/LocalizeText.h"

#include <memory>
#include <string>
#include <vector>

namespace selecttest {

// The settings and the sort and filter labels the equipment screens look up besides their texts.
constexpr const char* kUiSettings = R"({"equipment_ui_settings": {
    "element_icon_format": "gui/element/%s.png",
    "equip_cost_icon_settings": [{"cost_min": 0, "cost_max": 99, "path": "cost/low%02d.png"}],
    "equip_total_cost_icon_settings": {"cost_normal": "cost/normal.png", "cost_over": "cost/over.png"}
}})";
constexpr const char* kSortLabels =
    R"({"equipment_sort_type_labels": {"rarity_greater": {"line": "Rarity down"}}})";
constexpr const char* kFilterLabels =
    R"({"equipment_filter_type_labels": {"all": {"line": "Everything"}, "sell": {"line": "Sellable"}}})";

// Hands the favourite answers to the favourite sets, as the start-up does.
class FavoriteAnswerPort final : public jqv::FavoritePort {
public:
    void receiveGmClStoreSetInFavorites(jqv::StoreSetInFavorites_Response* pAnswer) override
    {
        jqv::FavoriteEquipments::receiveGmClStoreSetInFavorites(pAnswer);
    }
    void receiveGmClEquipSetInFavorites(jqv::EquipSetInFavorites_Response* pAnswer) override
    {
        jqv::FavoriteEquipments::receiveGmClEquipSetInFavorites(pAnswer);
    }
};

// The select screen's layouts over the pages' fixture: owned boxes with a weapon in slot 0 and one
// upper protector, the change-equipment and list screens' layouts, and the scripted game server.
class SelectEquipmentFixture : public SelectPagesFixture {
protected:
    // The weapon starts in slot 0 of the weapon box and the spare in the inventory, so a test can
    // move the spare into a weapon slot without adding items. Tests also look for the spare's 1002
    // as text in the log.
    static constexpr jqv::uidItemUID kWeapon = 1001;
    static constexpr jqv::uidItemUID kSpareWeapon = 1002;
    static constexpr jqv::uidItemUID kProtector = 2001;

    // A derived destructor's body runs before the members go, so windows a test left open are
    // ended while the game and the favourite port still exist. The windows go before the
    // favourites they may still be waiting on.
    ~SelectEquipmentFixture() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::FavoriteEquipments::terminate();
    }

    // A test that needs a damaged or changed select layout passes its own script here; the other
    // layouts stay the same.
    void startScreen(const std::string& select = selectLayout())
    {
        addScreenFiles(select);
        ownBoxes();
    }

    // The screens' files with the settings and labels, all loaded as the texts the screens look up,
    // with the further tables given (files already in the package).
    void addScreenFilesWithSettings(const std::string& select, const std::string& texts,
                                    const std::vector<std::string>& moreTables = {})
    {
        // These three tables have to be in the package before LocalizeText::initialize below is
        // given their paths.
        m_extra.file("json_resource/equipment_ui_settings.json", kUiSettings)
            .file("json_resource/equipment_sort_type_infos.json", kSortLabels)
            .file("json_resource/equipment_filter_type_labels.json", kFilterLabels);
        addScreenFiles(select, texts);
        std::vector<std::string> tables{"./json_resource/equipment_texts.json",
                                        "./json_resource/equipment_ui_settings.json",
                                        "./json_resource/equipment_sort_type_infos.json",
                                        "./json_resource/equipment_filter_type_labels.json"};
        tables.insert(tables.end(), moreTables.begin(), moreTables.end());
        // The tables are replaced as a whole: the current texts are ended, and one initialize call
        // takes the four fixed paths followed by the caller's.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize(tables);
    }

    // The screens' layouts, pictures and texts, and the own character's job.
    void addScreenFiles(const std::string& select = selectLayout(), const std::string& texts = kSelectTexts)
    {
        m_extra.file("gui/Equipment/equipment_select.lua", select)
            .file("gui/Equipment/equipment_select_armor.lua", armorLayout())
            .file("gui/Equipment/equipment_select_auxiliary.lua", auxiliaryLayout())
            .file("gui/Equipment/equipment_select_job.lua", jobLayout())
            .file("gui/Equipment/equipment_select_shape.lua", shapeLayout())
            .file("gui/Equipment/equipment_exp_gauge.lua", gaugeLayout())
            .file("gui/Equipment/equipment_list.lua", changetest::listLayout())
            .file("gui/Equipment/equipment_change.lua", changetest::changeLayout())
            .file("gui/common_base/dropdown/DropDownList.lua",
                  changetest::Layout::script(changetest::Layout().sized("kGUI_Group", "root", 640, 900)))
            .file("gui/Equipment/item_autoselect_window.lua", changetest::autoSelectLayout())
            .file("gui/Equipment/equipment_sell_confirm.lua", changetest::sellConfirmLayout())
            .file(jqv::StatusWindow::kLayoutFile, statustest::statusLayout())
            .file(jqv::AllStatusPanelImpl::kLayoutFile, statustest::allStatusLayout())
            .file(jqv::AvatarStatusPanelImpl::kLayoutFile, statustest::avatarStatusLayout("ordinary"))
            .file(jqv::AvatarStatusPanelImpl::kPvPLayoutFile, statustest::avatarStatusLayout("pvp"))
            .file(jqv::SkillListImpl::kLayoutFile, statustest::skillListLayout())
            .file(jqv::EquipmentSkillList::kRowLayoutFile, statustest::skillRowLayout());
        // Each of these paths gets the same 8 by 8 grey picture, so a test that compares colours
        // has to add pictures of its own.
        for (const std::string& path : changetest::codePictures()) {
            m_extra.file(path, png(8, 8, engine::Color4B(120, 120, 120, 255)));
        }
        startDetail(detailtest::detailLayout(), detailtest::skillDetailLayout(),
                    detailtest::skillDetailRowLayout(), detailtest::costLayout(), texts);
        // The mask names the job as the field that counts in this record. Tests meet job 3 again
        // as the bit 1 << 3 = 8 in the change screen's job mask and as the plain number 3 in the
        // stored favourite set.
        GmClProto::t_ObjectParamOne record;
        record.ulMask = jqv::ObjectParam::kMask_Job;
        record.eJob = 3;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
    }

    // The owned boxes as the server's transfer leaves them.
    static void ownBoxes()
    {
        jqv::ItemBoxManager::receiveItemBoxInfo(kOwner, jqv::s_equipCheckBoxTypes);
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            // Weapons get 5 places, as many as the weapon order below has entries, protectors 2
            // for the upper and the lower slot, and the remaining types 10.
            const unsigned capacity = type == jqv::ITEM_BOX_TYPE_WEAPON      ? 5
                                      : type == jqv::ITEM_BOX_TYPE_PROTECTOR ? 2
                                                                             : 10;
            jqv::ItemBoxManager::receiveItemBoxCapacity(type, capacity, capacity);
        }
        fill(jqv::ITEM_BOX_TYPE_WEAPON, {equipmenttest::item(kWeapon, 101, 1)});
        fill(jqv::ITEM_BOX_TYPE_PROTECTOR, {equipmenttest::item(kProtector, 201, 2)});
        fill(jqv::ITEM_BOX_TYPE_INVENTORY, {equipmenttest::item(kSpareWeapon, 101, 3)});
        // Slot 0 holds the weapon and a 0 marks an empty slot. The order must not be empty: with
        // an empty one the screen reports no weapon order and does not refresh.
        jqv::ItemBoxManager::receiveLoadWeaponOrder({kWeapon, 0, 0, 0, 0});
        for (const jqv::e_ItemBoxType type : jqv::s_equipCheckBoxTypes) {
            // Each box type gets its end mark, also those that were given no items.
            jqv::ItemBoxManager::receiveDevideSendInfo(kOwner, type, jqv::ItemInfoDevideSendParam::kEnd);
        }
    }

    // Returns null when the screen cannot be created, for example when its layout lacks a required
    // part, so callers check the result first. On success the screen is on the window stack, but
    // its opening animation is still running; tests that place or compare parts settle longer.
    std::shared_ptr<jqv::SelectEquipment> open()
    {
        auto pScreen =
            jqv::cc_make_shared(jqv::SelectEquipment::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F)));
        if (pScreen) {
            jqv::gui::WindowManager::addWindow(pScreen);
            settle();
        }
        return pScreen;
    }

    // The network starts only with this login, as kAtLogin on m_game asks, so a test that does not
    // call it stays offline.
    void goOnline() { m_game.login(); }

    // What the client sent since the login.
    std::vector<std::string> sent() const { return m_game.sentAfterLogin(); }

    // ASSERT_NE leaves only this function: a null part fails the test, but the caller carries on
    // with its next line.
    static void touch(jqv::gui::Component* pPart, int event = jqv::gui::kEvent_TouchUpInside)
    {
        ASSERT_NE(pPart, nullptr);
        pPart->notifyEventHandlers(event, nullptr);
    }

    // Where a finger lands on a part: the middle of its size in the world.
    static engine::Vec2 centreOf(const jqv::gui::Component& part)
    {
        // For an 80 by 80 part the local point is 40, 40. The conversion uses the places of the
        // part and its parents at this moment, so parts must be positioned before this is called.
        const engine::Size size = part.getContentSize();
        return part.convertToWorldSpace(engine::Vec2(size.width / 2.0F, size.height / 2.0F));
    }

    // The number travels in a capsule as the event's payload. Icon handlers take it as the slot,
    // the tab handler as the tab's index.
    static jqv::gui::EventArgs* slotArgs(int index, int event = jqv::gui::kEvent_TouchUpInside)
    {
        return jqv::gui::EventArgs::create(event, jqv::CCCapsule<int>::create(index));
    }

    // Members are built in the order of declaration and destroyed in reverse, so the port is in
    // place before the game object exists and outlives it.
    testkit::ScopedPort<jqv::FavoritePort> m_favorites{std::make_unique<FavoriteAnswerPort>()};
    testkit::LoggedInGame m_game{harness(), testkit::LoggedInGame::NetworkStart::kAtLogin};
};

} // namespace selecttest
