/*
 * Sets up the garage menu, deposit and take-out screens for a test, with their layouts, pictures,
 * tables, notices and loading overlay. The free functions write the layouts and JSON tables;
 * startScreens adds them to the extra files before startChange and then builds the notice hosts
 * and the overlay. A test can give the player items with own, log in, and let fillGarage answer a
 * snapshot exchange through the scripted peer. openWindow, tap and pressNoticeOk drive the
 * screens, while noticeText and sent read back the outcome. The managers are shared by the whole
 * process, so the destructor ends them.
 */
#pragma once

#include "../../item_change/ChangeWindowFixture.h"
#include "../../item_gui/ItemListLayout.h"
#include "../GarageFixture.h"
#include "CountSelectLayout.h"
#include "GarageListLayouts.h"
#include "SelectedItemListLayout.h"

#include "base/schedule/Synchronizer.h"
#include "character/OwnManager.h"
#include "garage/GarageItemFilterTable.h"
#include "garage/GarageItemSortTable.h"
#include "garage/GarageManager.h"
#include "garage/GarageRpcOperation.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/gui/GarageDepositConfirmWindow.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "garage_screens/accomplished/DepositItemSelectWindow.h"
#include "garage_screens/deposit/GarageDepositItemSelectWindow.h"
#include "garage_screens/menu/GarageMenuWindow.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/HUDLayer.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/NotifyWindow.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item_gui/ItemListWindow.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "game/testing/login/LoggedInGame.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace garagetest {

using detailtest::Layout;

// The four keeper pictures are packaged in four different colours, so the drawn colour tells which
// garage is shown and whether its sealed picture is used.
constexpr const char* kGarageKeeper = "gui/garage/test/keeper.png";
constexpr const char* kGarageKeeperSealed = "gui/garage/test/keeper_sealed.png";
constexpr const char* kAccomplishedKeeper = "gui/garage/test/accomplished_keeper.png";
constexpr const char* kAccomplishedKeeperSealed = "gui/garage/test/accomplished_keeper_sealed.png";
// The face of the menu's deposit, take-out and close buttons; the two switch buttons use
// kTabPicture.
constexpr const char* kCommandPicture = "gui/garage/test/command.png";
constexpr const char* kTabPicture = "gui/garage/test/tab.png";
// Goes into garage_settings only; the accomplished item garage's settings have no error_message.
constexpr const char* kSyncFailed = "The garage could not be read.";
// Each garage has its own warning text, so the notice shows which of the two tables was read.
constexpr const char* kAutoSelectWarning = "Nothing to pick.";
constexpr const char* kAccomplishedWarning = "No accomplished item to pick.";

inline std::vector<std::string> depositParts()
{
    // The eight parts that depositLayout places inside its two layer groups, without the groups
    // themselves. The two lists have to be changed together.
    return {"buttonAutoSelect",   "buttonDecision",        "imageItemsInfo",       "labelSelectItemCount",
            "labelHaveItemCount", "labelHaveItemMaxCount", "labelGarageItemCount", "labelGarageItemMaxCount"};
}

// The deposit window's own parts on the item list window's layers.
inline std::string depositLayout(const Layout& l = Layout())
{
    // The text of each part comes from l, so a Layout prepared by the test decides what is written
    // for it.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, "",
        {l.group("groupBackLayer", {l.image("imageItemsInfo")}),
         l.group("groupFrontLayer",
                 {l.button("buttonAutoSelect"), l.button("buttonDecision"), l.label("labelSelectItemCount"),
                  l.label("labelHaveItemCount"), l.label("labelHaveItemMaxCount"),
                  l.label("labelGarageItemCount"), l.label("labelGarageItemMaxCount")})}));
}

inline std::vector<std::string> menuParts()
{
    // All eleven named parts below the root. Two of them hold others: groupSwitch has the two
    // switch buttons, and groupPopup has everything except the curtain.
    return {"groupPopup",
            "buttonDeposit",
            "buttonTakeOut",
            "buttonClose",
            "buttonBlackCurtain",
            "imageBackground",
            "imageTitle",
            "imageCharacter",
            "groupSwitch",
            "buttonSwitchGarage",
            "buttonSwitchAccomplishedItemGarage"};
}

inline std::string menuLayout(const Layout& l = Layout())
{
    // Starts with a comma, since it is appended to a position. The picture is a parameter, so that
    // the commands and the tabs get different faces.
    const auto face = [](const char* picture) {
        return std::string(", normal = { guiType = gui.kGUI_Image, resource = \"") + picture + "\" }";
    };
    // Hides the image function that GarageListLayouts.h brings into this namespace; the pictures
    // of this layout go through l instead.
    const auto image = [&l](const char* name, int x, int y) {
        return l.part("kGUI_Image", name,
                      std::string(", resource = \"") + detailtest::kPicture + "\", position = {" +
                          std::to_string(x) + ", " + std::to_string(y) + "}");
    };
    // Positions count inside the parent. The popup sits at 360, 552, the middle of the 720 x 1104
    // root. Inside its width of 600, x 300 is the middle and the two commands at 150 and 450 are a
    // quarter in from either side; the switch buttons at 100 and 300 do the same in their group of
    // 400.
    return Layout::script(l.sized(
        "kGUI_Group", "root", 720, 1104, ", anchor = {0, 0}",
        {l.sized("kGUI_Button", "buttonBlackCurtain", 720, 1104, ", position = {360, 552}"),
         l.sized("kGUI_Group", "groupPopup", 600, 700, ", position = {360, 552}",
                 {l.nineSlice("imageBackground", 600, 700), image("imageTitle", 300, 640),
                  image("imageCharacter", 300, 380),
                  l.button("buttonDeposit", ", position = {150, 100}" + face(kCommandPicture)),
                  l.button("buttonTakeOut", ", position = {450, 100}" + face(kCommandPicture)),
                  l.button("buttonClose", ", position = {560, 660}" + face(kCommandPicture)),
                  l.sized("kGUI_Group", "groupSwitch", 400, 80, ", position = {300, 540}",
                          {l.button("buttonSwitchGarage", ", position = {100, 40}" + face(kTabPicture)),
                           l.button("buttonSwitchAccomplishedItemGarage",
                                    ", position = {300, 40}" + face(kTabPicture))})})}));
}

inline std::string settingsTable(int selectableMax, const std::string& garageKeeper = kGarageKeeper)
{
    // The one maximum is written four times, for deposit and take-out of both garages, so
    // settingsTable(3) sets all of them to 3. garageKeeper replaces only the first garage's
    // unsealed picture. It is pasted between quotes as it stands, so a path with a quote or a
    // backslash would break the JSON.
    const std::string max = std::to_string(selectableMax);
    return R"({"garage_settings": {"deposit": {"selectable_max_count": )" + max +
           R"(}, "takeout": {"selectable_max_count": )" + max + R"(}, "menu": {"character_image": ")" +
           garageKeeper + R"(", "character_sealed_image": ")" + kGarageKeeperSealed +
           R"("}, "error_message": {"failed_sync": ")" + kSyncFailed +
           R"("}}, "accomplished_item_garage_settings": {"deposit": {"selectable_max_count": )" + max +
           R"(}, "takeout": {"selectable_max_count": )" + max + R"(}, "menu": {"character_image": ")" +
           kAccomplishedKeeper + R"(", "character_sealed_image": ")" + kAccomplishedKeeperSealed + R"("}}})";
}

inline std::string textsTable()
{
    // The line breaks in the raw strings fall between JSON members, where they count as white
    // space. Only the first garage's deposit has a protect_error; the keys that both garages have
    // carry different texts.
    return std::string(R"({"garage_texts": {"deposit": {"deposit_auto_select_warning": ")") +
           kAutoSelectWarning +
           R"(", "deposit_confirm": "Deposit these?", "deposit_caution": "Growth stays.",
           "deposit_success": "Deposited.", "deposit_error": "The deposit failed.", "protect_error": "No protect"},
           "takeout": {"takeout_confirm": "Take these out?", "takeout_caution": "Mind the bag.",
           "takeout_success": "Taken out.", "takeout_error": "The take-out failed."}},
           "accomplished_item_garage_texts": {"deposit": {"deposit_auto_select_warning": ")" +
           kAccomplishedWarning + R"(", "deposit_confirm": "Store these?", "deposit_caution": "Kept.",
           "deposit_success": "Stored.", "deposit_error": "Storing failed."},
           "takeout": {"takeout_confirm": "Take these?", "takeout_caution": "Mind it.",
           "takeout_success": "Taken.", "takeout_error": "Taking failed."}}})";
}

// An inventory item: its uid, master id and level-cap step, rarity and growth.
struct Owned {
    jqv::uidItemUID uid = 0;
    unsigned itemId = 0;
    int rarity = 2;
    int level = 1;
    std::uint32_t exp = 0;
    // Must be one of the four boxes that own() announces.
    jqv::e_ItemBoxType box = jqv::ITEM_BOX_TYPE_INVENTORY;
    // With the level at its cap, a rarity above 3 and skills at their top levels: an accomplished item.
    std::vector<jqv::SkillOne> skills = {};
};

// The item list window's world (item boxes, layouts, the equipment list) with both garages, the
// HUD's notices and the loading overlay, and the network that a test logs in to a scripted game
// server on loopback.
class GarageScreensFixture : public changetest::ChangeWindowFixture {
protected:
    GarageScreensFixture()
    {
        // The account's storage is ready before the player and garage managers start. m_data can
        // be used here because members are constructed before this body runs.
        jqv::schedule::Synchronizer::initialize();
        jqv::LocalStorageUserAccessor::configure(m_data.path(), "1");
        jqv::LocalStorageUserAccessor::initialize();
        jqv::LocalStorageUserAccessor::loadAccount("A");
        jqv::OwnManager::initialize();
        jqv::garage::GarageManager::initialize();
        jqv::garage::GarageRpcOperation::initialize();
        jqv::accomplished_item_garage::initialize();
    }

    ~GarageScreensFixture() override
    {
        // The windows end first, while the notices, the HUD and the managers they use still exist.
        // What startScreens built comes next, and the managers started by the constructor end
        // after that.
        jqv::gui::WindowManager::unregisterKeypadEventListener();
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::NotifyWindow::terminate();
        jqv::HUDLayoutManager::terminate();
        // This host and the HUD below stay null when the test never called startScreens.
        if (m_pSystemHost) {
            m_pSystemHost->removeFromParent();
        }
        if (m_pHud) {
            m_pHud->removeFromParent();
        }
        jqv::loading::LoadingLayer::terminate();
        // The factory is static and would otherwise still be set for the next fixture. It is
        // cleared after the layer that uses it has ended.
        jqv::loading::LoadingLayer::setWindowFactory(nullptr);
        jqv::gui::ActionFactory::terminate();
        jqv::garage::GarageItemSortTable::terminate();
        jqv::garage::GarageItemFilterTable::terminate();
        jqv::accomplished_item_garage::terminate();
        jqv::garage::GarageRpcOperation::terminate();
        jqv::garage::GarageManager::terminate();
        jqv::ItemBoxManager::terminate();
        jqv::OwnManager::terminate();
        jqv::LocalStorageUserAccessor::clear();
        jqv::schedule::Synchronizer::terminate();
    }

    // The package with the garage layouts given, then the HUD's notices over the windows.
    void startScreens(int selectableMax = 10, const std::string& deposit = depositLayout(),
                      const std::string& menu = menuLayout(), const std::string& settings = "")
    {
        // The files go into m_extra before startChange, while the text tables, the notices and the
        // overlay follow it, because they need the package and the scene. One deposit layout
        // serves both garages.
        m_extra.file(jqv::ItemListWindow::kLayoutFile, itemlisttest::itemListLayout());
        m_extra.file(jqv::garage::GarageDepositTraits::kLayoutFile, deposit);
        m_extra.file(jqv::accomplished_item_garage::DepositTraits::kLayoutFile, deposit);
        m_extra.file(jqv::garage::GarageMenuWindow::kLayoutFile, menu);
        m_extra.file(jqv::garage::GarageSelectedItemListWindow::kLayoutFile, listLayout());
        m_extra.file(jqv::accomplished_item_garage::SelectedItemListWindow::kLayoutFile, listLayout());
        m_extra.file(jqv::garage::GarageDepositConfirmWindow::kLayoutFile, popUpLayout(""));
        // A settings text given by the test replaces the whole table, and selectableMax then has
        // no effect.
        m_extra.file("json_resource/garage_settings.json",
                     settings.empty() ? settingsTable(selectableMax) : settings);
        m_extra.file("json_resource/garage_texts.json", textsTable());
        addTakeOutFiles();
        // The window entry names the layout that the overlay is to load, so this path and the file
        // added next must agree.
        m_extra.file("json_resource/loading_settings.json",
                     R"({"window": {"normal": "gui/garage/test/loading.lua"},
                         "message": {"data_loading": {"text": "Loading", "text_end": "."}}})");
        m_extra.file("gui/garage/test/loading.lua",
                     Layout::script(Layout().sized("kGUI_Group", "loading", 100, 100)));
        // The board pictures of 588 x 114 and 588 x 16 have the sizes that boardLayout gives its
        // background and belt images.
        const struct {
            const char* path;
            int width;
            int height;
            engine::Color4B color;
        } pictures[] = {
            {"gui/garage/button.png", 8, 8, engine::Color4B(90, 90, 120, 255)},
            {"gui/common_base/popup02.png", 8, 8, engine::Color4B(60, 60, 110, 255)},
            {"gui/common_base/popup03.png", 8, 8, engine::Color4B(110, 60, 60, 255)},
            {"gui/garage/garage_popup_parts02.png", 240, 40, engine::Color4B(230, 180, 40, 255)},
            {"gui/garage/garage_popup_parts04.png", 240, 40, engine::Color4B(40, 180, 230, 255)},
            {kGarageKeeper, 140, 220, engine::Color4B(60, 200, 90, 255)},
            {kGarageKeeperSealed, 140, 220, engine::Color4B(120, 120, 120, 255)},
            {kAccomplishedKeeper, 140, 220, engine::Color4B(200, 60, 200, 255)},
            {kAccomplishedKeeperSealed, 140, 220, engine::Color4B(90, 90, 90, 255)},
            {kCommandPicture, 120, 60, engine::Color4B(220, 220, 220, 255)},
            {kTabPicture, 120, 60, engine::Color4B(160, 120, 60, 255)},
            {"board/bg.png", 588, 114, engine::Color4B(40, 50, 70, 255)},
            {"board/belt.png", 588, 16, engine::Color4B(120, 120, 160, 255)},
        };
        for (const auto& picture : pictures) {
            m_extra.file(picture.path, png(picture.width, picture.height, picture.color));
        }
        // These notice layouts are read from the source tree through hudFixture, one for each set
        // of buttons, rather than written here. The set's name is part of both the package path
        // and the name of the file read.
        for (const char* set : {"BtnNone", "BtnOK", "BtnYesNo", "BtnConsentDisagreement", "BtnUpdate"}) {
            m_extra.file(std::string("gui/notify/NotifyPopupWindow_") + set + ".lua",
                         hudFixture(std::string("NotifyPopupWindow_") + set));
        }
        for (const char* path : {"gui/notify/frame.png", "gui/notify/line.png", "gui/notify/mark.png",
                                 "gui/notify/button.png", "gui/notify/touch.png"}) {
            m_extra.file(path, png(8, 8, engine::Color4B(60, 60, 90, 255)));
        }
        startChange();
        jqv::gui::ActionFactory::initialize();
        jqv::LocalizeText::initialize(
            {"./json_resource/equipment_texts.json", "./json_resource/garage_texts.json",
             "./json_resource/garage_settings.json", "./json_resource/loading_settings.json",
             "./json_resource/garage_filter_type_labels.json", "./json_resource/garage_sort_type_labels.json",
             "./json_resource/equipment_filter_type_labels.json",
             "./json_resource/equipment_sort_type_infos.json"});
        // The overlay links to m_pSystemHost, which buildNotices creates, so these two calls must
        // stay in this order.
        buildNotices();
        startOverlay();
        jqv::gui::WindowManager::registerKeypadEventListener();
        // Drops what starting up has logged, so a test that reads the log sees only what came
        // afterwards.
        log().clear();
    }

    void login() { m_game.login(); }

    // The inventory (box 100) holds these items, the equipped weapon box the ones placed there.
    static void own(const std::vector<Owned>& items, unsigned capacity = 10)
    {
        jqv::ItemBoxManager::initialize();
        // The boxes have to be announced before getItemBox is asked for them below, so an item may
        // be placed only in one of these four.
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON,
                                                    jqv::ITEM_BOX_TYPE_PROTECTOR,
                                                    jqv::ITEM_BOX_TYPE_OPTION_RETRY_RESULT});
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->extendsBoxCapacity(capacity, capacity);
        // Items are gathered by box first, so a box gets one receiveInfo with its whole list, in
        // the order given. Two inventory items and one weapon make two calls, and a box without
        // items gets none.
        std::map<jqv::e_ItemBoxType, std::vector<std::shared_ptr<jqv::ItemOne>>> boxes;
        for (const Owned& owned : items) {
            auto pItem = equipmenttest::item(owned.uid, 101, static_cast<int>(owned.itemId), owned.rarity);
            // Level, growth and skills are set before the box receives the item, so the box never
            // sees it half filled.
            pItem->level = owned.level;
            pItem->exp = owned.exp;
            pItem->skills = owned.skills;
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            jqv::ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
    }

    // Valid from the constructor to the destructor, which start and end the manager.
    static jqv::garage::GarageManager& garage() { return *jqv::garage::GarageManager::getInstance(); }

    // The size notice, then a whole exchange of one block with these kinds (id, count), ending ready.
    void fillGarage(unsigned uniqueCapacity, unsigned sameCapacity,
                    const std::vector<std::pair<unsigned, unsigned>>& kinds)
    {
        m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE,
                                                            uniqueCapacity, sameCapacity, uniqueCapacity,
                                                            sameCapacity));
        // Both conditions together show that the notice has been handled. When the new capacity
        // equals the old one, the second holds at once, and the garage not being ready is the only
        // sign left to wait for.
        ASSERT_TRUE(harness().runUntil(
            [&] { return !garage().isReady() && garage().getUniqueItemCapacity() == uniqueCapacity; }, 600));
        std::vector<GmClProto::imaginary_item_with_result> entries;
        entries.reserve(kinds.size());
        for (const auto& [id, count] : kinds) {
            entries.push_back(withResult(imaginaryItem(id, 0, count)));
        }
        // The sync has to be started before answerSync, which waits for the request that it sends.
        garage().syncItemListWithServer();
        answerSync(block(entries));
        // A failed ASSERT inside answerSync returns from that method only, so this wait still runs
        // and fails as well if the garage never becomes ready.
        ASSERT_TRUE(harness().runUntil([&] { return garage().isReady(); }, 600));
    }

    // Answers the exchange the client started: one block, then the delete.
    void answerSync(const GmClProto::imaginary_items_with_result& entries)
    {
        // m_syncs counts the exchanges answered, this one included: the first call waits for one
        // create request, the second for two. A fixed count of one would be met at once by an
        // earlier exchange, since sent() covers the whole test. The count stays right only while
        // each exchange is answered through this method and sends one fetch and one delete.
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT, ++m_syncs));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), 7u, 1u));
        // Each answer waits for its own request, so the client has reached that step of the
        // exchange before the answer is sent.
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT, m_syncs));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                                GmClProto::item_result(kOk), entries));
        ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT, m_syncs));
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, 0u, GmClProto::item_result(kOk)));
    }

    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return sentAsHex(m_game.peer(), procedureId);
    }

    bool waitSent(std::uint32_t procedureId, std::size_t count)
    {
        // The wait asks for at least this many calls, so extra ones do not fail it; a test for an
        // exact number has to check the size of sent() itself. The result is false when the limit
        // is reached first.
        return harness().runUntil([&] { return sent(procedureId).size() >= count; }, 600);
    }

    template <class T> std::shared_ptr<T> openWindow(const engine::Rect& rect = kRect)
    {
        // The window is looked up on the stack once the frames have settled, so the caller gets
        // the one that is really open and not just the result of creating it.
        jqv::gui::WindowManager::createWindow<T>(nullptr, rect);
        settle();
        return stacked<T>();
    }

    // The text of the notice on top, empty without one.
    std::string noticeText() const
    {
        // The host is null until startScreens has run, and that gives the empty text too.
        auto* pLabel =
            m_pNotifyHost ? m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : "";
    }

    // Presses the OK button of the notice on top.
    void pressNoticeOk()
    {
        // Without a BtnClose nothing is pressed, and the frames are run all the same. The host
        // must be set, so this comes after startScreens.
        if (auto* pButton = m_pNotifyHost->findChildComponentByName<jqv::gui::Button>("BtnClose")) {
            pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        }
        settle();
    }

    static void tap(jqv::gui::Component* pPart)
    {
        // Calls the part's handlers directly with no touch position, so it does not show that a
        // touch would reach the part. No frames are run here; a test that needs the effects of
        // later frames calls settle itself.
        pPart->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The same 720 x 1104 as the roots of the deposit, menu, list and take-out layouts.
    static constexpr engine::Rect kRect = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);

    testkit::LoggedInGame m_game{harness()};
    testkit::TemporaryDirectory m_data{"garage-screens"};
    // Not owned here; set by buildNotices and null before that.
    jqv::gui::Component* m_pNotifyHost = nullptr;

private:
    static std::string hudFixture(const std::string& name)
    {
        // The directory comes from a build definition. A file that cannot be opened gives an empty
        // text and no error at this point, so a wrong path shows up only when the layout is used.
        std::ifstream in(testkit::sourcePath(VARDEL_HUD_LAYOUT_DIR) + "/" + name + ".lua");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The take-out windows' layouts of both garages, their pictures and the list label tables.
    void addTakeOutFiles()
    {
        // Both garages load the same layout texts from their own folders. The button picture that
        // these layouts name is added with the other pictures in startScreens.
        for (const std::string folder : {"gui/garage/", "gui/garage/accomplished_item/"}) {
            m_extra.file(folder + "garage_item_board.lua", boardLayout());
            m_extra.file(folder + "garage_item_list.lua", itemListLayout());
            m_extra.file(folder + "garage_takeout_item_select.lua", takeOutLayout());
            m_extra.file(folder + "garage_count_select.lua", countSelectLayout());
        }
        m_extra.file("gui/garage/selected.png", png(8, 8, engine::Color4B(240, 120, 40, 255)));
        m_extra.file("gui/garage/frame.png", png(30, 30, engine::Color4B(230, 230, 230, 255)));
        m_extra.file("gui/garage/curtain.png", png(8, 8, engine::Color4B(40, 60, 90, 255)));
        m_extra.file("gui/garage/cancel.png", png(8, 8, engine::Color4B(200, 40, 40, 255)));
        // The same nine filters as in GarageListWindowFixture.h, but with no path in any entry.
        m_extra.file("json_resource/garage_filter_type_labels.json", R"({"garage_filter_type_labels": {
            "all": {"line": "All", "selected": "All items"}, "element_fire": {"line": "Fire", "selected": "Fire"},
            "element_water": {"line": "Water", "selected": "Water"},
            "element_wind": {"line": "Wind", "selected": "Wind"},
            "element_earth": {"line": "Earth", "selected": "Earth"},
            "element_dark": {"line": "Dark", "selected": "Dark"},
            "element_light": {"line": "Light", "selected": "Light"},
            "currentjobequip": {"line": "Job", "selected": "My job"},
            "fusion_material": {"line": "Material", "selected": "Material"}}})");
        // The deposit boards' own filter and sort labels.
        m_extra.file("json_resource/equipment_filter_type_labels.json",
                     R"({"equipment_filter_type_labels": {"all": {"line": "All", "selected": "All"}}})");
        m_extra.file(
            "json_resource/equipment_sort_type_infos.json",
            R"({"equipment_sort_type_labels": {"rarity_less": {"line": "Rarity", "selected": "Rarity"}}})");
        m_extra.file("json_resource/garage_sort_type_labels.json", R"({"garage_sort_type_labels": {
            "rarity_less": {"line": "Rarity up", "selected": "Rarity +"},
            "rarity_greater": {"line": "Rarity down", "selected": "Rarity -"},
            "skillid_less": {"line": "Skill up", "selected": "Skill +"},
            "skillid_greater": {"line": "Skill down", "selected": "Skill -"}}})");
    }

    // The counted loading overlay over the windows, with its one window.
    void startOverlay()
    {
        // Ends a layer that may already exist, so that initialize below starts afresh. The factory
        // is set before initialize, so the new layer has it from the beginning.
        jqv::loading::LoadingLayer::terminate();
        jqv::loading::LoadingLayer::setWindowFactory([](const std::string& layoutFile) -> engine::Node* {
            return jqv::gui::WindowFactory::getInstance()->createWindowFromFile(layoutFile, false);
        });
        jqv::loading::LoadingLayer::initialize();
        jqv::loading::LoadingLayer::getInstance()->linkToRender(m_pSystemHost);
    }

    void buildNotices()
    {
        // Two hosts go into the scene: the HUD at order 2 and the system host at 7, which is drawn
        // above it. The notice window is added to the HUD's notify layer first and has its anchor
        // applied once it sits there. NotifyWindow gets the notice window and the system host, and
        // startOverlay later links the loading layer to the system host as well.
        jqv::HUDLayoutManager::initialize();
        m_pHud = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        scene().addChild(m_pHud.get(), 2);
        jqv::HUDLayoutManager::linkToRender(m_pHud);
        auto pNotify = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        pNotify->setAnchor(15);
        jqv::HUDLayoutManager::add(pNotify, jqv::HUDLayoutManager::kLayerType_Notify);
        pNotify->applyToTransformFromAnchor();
        m_pNotifyHost = pNotify.get();
        m_pSystemHost = jqv::HUDLayer::create();
        scene().addChild(m_pSystemHost, 7);
        jqv::NotifyWindow::initialize(m_pNotifyHost, m_pSystemHost);
    }

    // Kept so that the destructor can take the HUD off the scene.
    std::shared_ptr<jqv::gui::Component> m_pHud;
    // Held by the scene as its child, so only a plain pointer is kept; null until buildNotices has
    // run.
    jqv::gui::Component* m_pSystemHost = nullptr;
    // Exchanges answered by answerSync since the test began; nothing sets it back, as the recorded
    // calls it is compared with are not cleared here either.
    std::size_t m_syncs = 0;
};

} // namespace garagetest
