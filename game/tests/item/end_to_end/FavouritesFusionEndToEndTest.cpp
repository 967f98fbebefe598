// The favourites and both fusions in one run against the scripted game server: the session's notices
// through the start-up's receivers, the pending result recovered by the home page, then a grow and an
// extension opened from the front HUD's fusion button through the fusion menu; every request is read
// back byte for byte.
#include "../../hud/FrontHudFiles.h"
#include "../../hud/FrontHudFixture.h"
#include "../../item_fusion/extend/ExtendFixture.h"
#include "../../item_fusion/grow/GrowMaterialLayout.h"
#include "../ImaginaryFixture.h"
#include "../ItemProcedures.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/menu/main/SelectorView.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/port/EquipmentDetailFusionPort.h"
#include "item/port/FusionBonusParamPort.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/FusionBonusParamReader.h"
#include "item_fusion/FusionCampaignReceiver.h"
#include "item_fusion/FusionEstimation.h"
#include "item_fusion/FusionMenu.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_fusion/option/FusionEquipmentDetailLink.h"
#include "item_fusion/option/FusionOptionAttach.h"
#include "item_fusion/option/FusionOptionAttachWindowOperator.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_gui/detail/PrefixPanel.h"
#include "network/NetworkManager.h"
#include "network/item/StoreSetInFavorites_Response.h"
#include "network/port/FavoritePort.h"
#include "network/port/FusionPort.h"
#include "resource/ResourceManager.h"
#include "startup/adapters/hud/HudFusionHomePage.h"
#include "startup/adapters/hud/HudFusionWindows.h"
#include "startup/adapters/hud/HudItemTables.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/network/NetworkFavoriteEquipments.h"
#include "system/input/KeypadEventDispatcher.h"

#include "base/json11/Json.h"
#include "engine/files/FileUtils.h"
#include "game/testing/login/LoggedInGame.h"
#include "protocol/battle_quest/pvp_equipment.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace G = GmClProto;
using Ids = G::ClientGmClProtoProcedureBinaryGenerator;
using jqv::uidItemUID;
using GrowSelect = jqv::FusionGrowMaterialSelect;
using ExtendSelect = jqv::FusionExtendMaterialSelect;
using Uids = std::vector<uidItemUID>;
using PvPTable = jqv::item::PvPEquipmentSetDataTable;

// These ids must match kCategories below. The attributes given there make 902 a grow material and
// 905 an extension material.
constexpr jqv::item::category::ID kSword = 101;
constexpr jqv::item::category::ID kGrowMaterial = 902;
constexpr jqv::item::category::ID kWeaponExtend = 905;

// W1 the base of both fusions (rarity 2, level 5, fusion group 7), W3 the counterpart of the held
// grow result H, M1 and M2 grow materials (M2 of rarity 4, the warning's), M3 a grow material whose
// protection the player changes, X1 an extension material fitting W1.
constexpr uidItemUID kW1 = 1;
constexpr uidItemUID kW3 = 3;
constexpr uidItemUID kM1 = 11;
constexpr uidItemUID kM2 = 12;
constexpr uidItemUID kM3 = 13;
constexpr uidItemUID kX1 = 21;

// (rarity 2 x 2.0 + level 5 x 1.0 + 0.5) x 10, twice for the grow.
constexpr std::uint32_t kGrowPrice = 190;
// The same sum taken once: (2 x 2.0 + 5 x 1.0 + 0.5) x 10 = 95.
constexpr std::uint32_t kExtendPrice = 95;
// Enough for either fusion. The extension's confirmation shows it as 1000 before and 1000 - 95 =
// 905 after.
constexpr std::uint32_t kMoney = 1000;
// The answer bound in frames at 60 a second, and five more to be past it. The tests step this far
// for the PvP gets, the favourite store and the option draw too, so their bounds must not be
// longer than the grow window's.
constexpr int kBoundFrames = static_cast<int>(GrowSelect::kAnswerBoundSeconds * 60) + 5;

// The two material categories are weapons without the equipable attribute, which sets them apart
// from the sword that serves as a base.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 902, "attributes": ["weapon", "fusion_material_grow"], "caption": "Weapon grow"},
    {"id": 905, "attributes": ["weapon", "fusion_material_extend"], "caption": "Weapon extend"}
])";

// The short form of an item that item() expands. The defaults suit the materials: M1 is just uid,
// category and rarity 1, so it gets level 1 and fusion group 0, while W1 spells out level 5 and
// group 7.
struct Owned {
    uidItemUID uid;
    jqv::item::category::ID category;
    int rarity;
    int level = 1;
    std::uint32_t group = 0;
};

// Keeps the given order, which counts because the requests are compared as bytes: {M1, M2} and
// {M2, M1} are different lists.
G::item_list itemList(const Uids& uids)
{
    G::item_list list;
    for (const uidItemUID uid : uids) {
        list.add(jqv::toProtocolItemUID(uid));
    }
    return list;
}

// A sword as the server describes it in an estimate or a fusion answer. The region 9 is the one
// item() gives the owned items, so the result belongs to the same region as its base.
G::t_ItemInfoOne resultItem(uidItemUID uid, unsigned level, unsigned levelCap, int rarity)
{
    G::t_ItemInfoOne item;
    item.uid = jqv::toProtocolItemUID(uid);
    item.iCategory = static_cast<int>(kSword);
    item.ulEquipRegion = 9;
    item.ulLevel = level;
    item.level_cap = levelCap;
    item.iRarelity = rarity;
    return item;
}

// Wraps the item as the one entry of an estimate answer, not marked as capped.
G::fusion_estimation_list estimations(const G::t_ItemInfoOne& item)
{
    G::fusion_estimation estimation;
    estimation.item = item;
    estimation.is_cap = false;
    G::fusion_estimation_list list;
    list.add(estimation);
    return list;
}

// The estimate as the client should send it back inside the fusion request. It goes through the
// client's own FusionEstimation and out again, so the expected bytes hold what that type keeps of
// the server's entry.
G::fusion_estimation_list echoed(const G::t_ItemInfoOne& item)
{
    G::fusion_estimation_list list;
    list.add(jqv::FusionEstimation(estimations(item).get().front()).toProtocol());
    return list;
}

// The expected bytes of a write-back: its request number and the kind of fusion. The recovery of a
// held result uses number 0, a fusion just answered uses a number of its own.
std::string writeBack(std::uint32_t id, int kind)
{
    return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, id, G::fusion_type(kind));
}

// A file that cannot be opened gives an empty string, so the searches for setting keys in it fail
// as expectations and nothing is thrown.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The detail window's opener, counting the closes it hears of.
class DetailOpener : public engine::Ref {
public:
    static DetailOpener* create() { return engine::finishCreate(new DetailOpener(), true); }
    // The event is left unread; what counts is when the call comes: not while the option result
    // stands over the detail window, but once when that window closes.
    void onClosed(jqv::EquipmentDetailWindow::Event* /*pEvent*/) { ++closes; }

    int closes = 0;
};

// Holds one logged-in session and the helpers to play both its sides. A test drives the windows,
// takes the request number from awaitSent and hands it to an answer helper, because an answer is
// matched by that number. m_pvpSetCount has to be changed before login, which announces it, and
// m_answerPvPGets before the fusion button is pressed.
class FavouritesFusionEndToEndTest : public extendtest::ExtendFixture {
protected:
    FavouritesFusionEndToEndTest()
    {
        jqv::FavoriteEquipments::initialize();
        PvPTable::initialize();
        // The layouts and label files are added before the fixture starts, so that they are in
        // place for the first window that loads them.
        hudfiles::addFrontHud(m_extra);
        m_extra.file(jqv::FusionGrowBaseSelect::kLayoutFile, growtest::baseSelectLayout());
        m_extra.file(GrowSelect::kLayoutFile, growtest::materialSelect());
        // The list settings' sort and filter labels.
        m_extra.file("json_resource/equipment_filter_type_labels.json",
                     R"({"equipment_filter_type_labels": {"all": {"line": "All", "selected": "All"}}})");
        m_extra.file(
            "json_resource/equipment_sort_type_infos.json",
            R"({"equipment_sort_type_labels": {"rarity_less": {"line": "Rarity", "selected": "Rarity"}}})");
        // The texts and categories below are loaded after this start, so they are the ones in
        // force whatever the start itself loaded.
        startExtend();
        addFavoriteTexts();
        // Read after addFavoriteTexts has rewritten the equipment texts; read earlier, the
        // favourite errors would not be found.
        jqv::LocalizeText::initialize({"./json_resource/equipment_texts.json",
                                       "./json_resource/fusion_texts.json",
                                       "./json_resource/equipment_filter_type_labels.json",
                                       "./json_resource/equipment_sort_type_infos.json"});
        jqv::item::category::CategoryTable::readJson(kCategories);
        // The categories are in the table before its callbacks are told Ready, so a callback can
        // look them up at once.
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
    }

    ~FavouritesFusionEndToEndTest() override
    {
        // An option draw left in flight ends here, before its window and the session go.
        if (jqv::FusionOptionAttachWindowOperator::isPending()) {
            // The draw's own bound in frames at 60 a second, with two more to be past it.
            harness().step(static_cast<int>(jqv::FusionOptionAttachWindowOperator::kAnswerBoundSeconds * 60) +
                           2);
        }
        // The page is let go first, then the windows and the HUD. The settle lets what they left
        // pending run while the PvP table and the favourites are still there; these two end last.
        m_pPage = nullptr;
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::DefaultFrontHUD::terminate();
        settle();
        PvPTable::terminate();
        jqv::FavoriteEquipments::terminate();
    }

    // The favourite error texts beside the equipment texts of the detail windows.
    static void addFavoriteTexts()
    {
        std::string error;
        const json11::Json texts = json11::Json::parse(detailtest::kTexts, error);
        json11::Json::object root = texts.object_items();
        // Adds one key at the root and leaves the equipment texts beside it as they are, since the
        // detail windows read the same file.
        root["favorite_texts"] =
            json11::Json::object{{"respons_errors", json11::Json::object{{"unknown", "Unknown error"}}}};
        const std::string path = "json_resource/equipment_texts.json";
        // Opened with trunc, so the old content goes completely even if the new text is shorter.
        std::ofstream file(engine::FileUtils::getInstance().getPackageRoot() + "/" + path,
                           std::ios::binary | std::ios::trunc);
        file << json11::Json(root).dump();
        // Closed before the unload, so the whole text is on disk when the path is read the next
        // time.
        file.close();
        // Drops a copy that may have been loaded earlier; with it still held, the next reading
        // could give the old texts.
        jqv::ResourceManager::unload(path);
    }

    // The owned boxes, with the two holding boxes of results not yet written back.
    void own(const std::vector<Owned>& items)
    {
        // Begins from fresh boxes. The two result boxes have to be announced here, because hold()
        // later looks them up by type.
        jqv::ItemBoxManager::initialize();
        jqv::ItemBoxManager::receiveItemBoxInfo(1, {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON,
                                                    jqv::ITEM_BOX_TYPE_GROW_RESULT,
                                                    jqv::ITEM_BOX_TYPE_EXTEND_RESULT});
        std::vector<std::shared_ptr<jqv::ItemOne>> bag;
        for (const Owned& owned : items) {
            bag.push_back(item(owned));
            // The map and the box share the same object, so a test can change an owned item in
            // place after login, such as its protection or its cost.
            m_owned[owned.uid] = bag.back();
        }
        jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(bag));
    }

    static std::shared_ptr<jqv::ItemOne> item(const Owned& owned)
    {
        // The item id follows from the uid: W1 gets 1002003 + 1 = 1002004. The option draw's
        // answer computes its id the same way and must stay in step with this line.
        auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                         owned.rarity);
        pItem->src->equipRegion = 9;
        pItem->src->raritySortPriority = owned.rarity;
        pItem->src->job = 1;
        pItem->fusionGroupID = owned.group;
        pItem->availableForFusionTarget = true;
        pItem->level = owned.level;
        // A cap of 20 leaves room above W1's level 5, and the extension's result raises it to 30.
        pItem->levelCap = 20;
        pItem->fusedExp = 10;
        return pItem;
    }

    // Replaces what the holding box contains, as a notice from the server would. The boxes must
    // exist, so login comes first.
    static void hold(jqv::e_ItemBoxType type, std::vector<std::shared_ptr<jqv::ItemOne>> items)
    {
        jqv::ItemBoxManager::getItemBox(type)->receiveInfo(std::move(items));
    }

    // Logged in, the session's notices delivered through the receivers.
    void login()
    {
        // The items are in their boxes before the session starts, so the notices and the windows
        // that follow find them.
        own({{kW1, kSword, 2, 5, 7},
             {kW3, kSword, 2, 5},
             {kM1, kGrowMaterial, 1},
             {kM2, kGrowMaterial, 4},
             {kM3, kGrowMaterial, 1},
             {kX1, kWeaponExtend, 3}});
        G::t_ObjectParamOne record;
        record.ulMask = 0x0080;
        record.ulMoney = kMoney;
        jqv::OwnManager::getInstance()->setPlayerParam(record);
        // The menu's extension flag is set up front, since several tests press btnExtend.
        jqv::OwnManager::getInstance()->locallyOnFlag(
            static_cast<jqv::e_EventFlagsType>(jqv::FusionMenu::kExtendFlag));
        m_game.login();

        // Two sets at the indexes 0 and 2 of four. The gap tells a lookup by index from one by
        // position: "Pair" is second in the list but has to be found as set 2.
        G::fav_set pair;
        pair.index = 2;
        pair.name = "Pair";
        pair.job = 3;
        G::fav_set first;
        first.index = 0;
        first.job = 1;
        G::fav_sets sets;
        sets.add(first);
        sets.add(pair);
        m_game.peer().sendGameProcedure(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_LOAD_ALL_FAVORITES,
                                                            G::fav_result(G::fav_result::OK), 4U, sets));
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_MAX_FAVORITE_PVP_EQUIPMENTS, m_pvpSetCount));
        // This 100 becomes the limit for a set's total cost, which the over-cost test compares
        // against.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_PVP_PARAMETERS, 100U));
        G::campaign_bonus_table expBonus;
        expBonus.add(G::campaign_bonus(4, 1.5F));
        // These numbers make the prices: 1.0 for a level, 0.5 added, 10.0 as the factor and 2.0
        // for a rarity step. The extension has the same four, so W1 costs 95 there too. The 30 at
        // the end is the value the next wait looks for.
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS,
                                G::grow_coef(1.0F, 0.5F, 10.0F, 2.0F, G::campaign_bonus_table(), expBonus),
                                G::extend_coef(1.0F, 0.5F, 10.0F, 2.0F, G::campaign_bonus_table()),
                                G::evolve_coef(), G::derive_coef(), 30U));
        // Sending does not mean the client has taken the notice in, so the helper waits for a
        // visible effect of the notices before a test builds on them. A failed ASSERT leaves just
        // this helper, and the test body goes on.
        ASSERT_TRUE(harness().runUntil(
            [] { return jqv::FusionBonusParam::getInstance().gems_required_to_lotcore == 30U; }, 600));
        ASSERT_TRUE(harness().runUntil([] { return jqv::FavoriteEquipments::getMaxSize() == 4U; }, 600));
        ASSERT_TRUE(
            harness().runUntil([] { return PvPTable::getInstance()->getMaxTotalEquipCost() == 100U; }, 600));
        // Lets the requests the client makes by itself after login go out before the mark is
        // taken.
        harness().runFor(0.5);
        // sentSinceLogin starts reading here, so the counts and the order the tests check leave
        // the login's own traffic out.
        m_sentAtLogin = m_game.peer().receivedGameProcedures().size();
    }

    // Entering the page is what looks for a held result, so a test has to fill the holding box
    // before this call.
    void enterHomePage()
    {
        // A page from an earlier call is taken off first, which keeps a single home page under the
        // root.
        if (m_pPage) {
            m_pPage->removeFromParent();
        }
        m_pPage = jqv::HomeMenuTopPage::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F));
        ASSERT_TRUE(m_pPage);
        m_pRoot->addChild(m_pPage.get());
        settle(3);
    }

    // The front HUD's fusion button, then the menu's button of that kind.
    void openFromMenu(const std::string& button)
    {
        jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
        ASSERT_NE(pHud, nullptr);
        // The HUD is one shared instance. It is added on first use and stays, so a second opening
        // finds its parent set and skips this.
        if (!pHud->getParent()) {
            m_pRoot->addChildComponent(pHud);
            settle();
        }
        pressFusionButton();
        // Null here if the PvP sets are still loading, since the menu waits for the last of them.
        const auto pMenu = stacked<jqv::FusionMenu>();
        ASSERT_TRUE(pMenu);
        // The menu needs its pop-up time before it takes a press; the extra 0.1 second puts the
        // press past the end of it.
        harness().runFor(jqv::FusionMenu::kPopSeconds + 0.1);
        press(pMenu->getLayout()->findChildComponentByName<jqv::gui::Button>(button));
        harness().step(30);
        // Choosing a fusion has to close the menu, or it would stand above the base select that
        // opened.
        EXPECT_FALSE(stacked<jqv::FusionMenu>());
    }

    // The front HUD's fusion button; the first press loads the PvP sets, answered as the load asks.
    void pressFusionButton()
    {
        jqv::DefaultFrontHUD* pHud = jqv::DefaultFrontHUD::getInstance();
        ASSERT_NE(pHud, nullptr);
        // The same guard as in openFromMenu, because some tests call this helper directly.
        if (!pHud->getParent()) {
            m_pRoot->addChildComponent(pHud);
            settle();
        }
        // The selector's fusion event is dispatched straight, so no touch position is involved.
        jqv::menu::main::selectorEvent(jqv::menu::main::kSelectorEvent_Fusion).dispatch(nullptr);
        settle(3);
        // Loading is seen after the first press. Later presses find the sets loaded and ask for
        // nothing, so the gets are not answered a second time.
        if (PvPTable::getInstance()->getLoadState() == PvPTable::LoadState::Loading && m_answerPvPGets) {
            answerPvPGets();
        }
    }

    // The three gets of one load, sent in one frame, read back and answered: set 0 (job 1, W1), set 1
    // empty, set 2 failing; the menu opens once the last answer is in.
    void answerPvPGets()
    {
        ASSERT_TRUE(harness().runUntil(
            [&] { return sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS).size() >= 3; }, 600));
        const std::vector<std::string> gets = sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS);
        // Written for three sets exactly. A test that changes m_pvpSetCount has to turn
        // m_answerPvPGets off and answer for itself.
        ASSERT_EQ(gets.size(), 3U);
        // The gets of one load are numbered in a row: if the first were number 5, the sets 0, 1
        // and 2 would be asked as 5, 6 and 7.
        const std::uint32_t first = testkit::GameProcedureReader(gets[0]).u32();
        for (std::uint32_t index = 0; index < 3; ++index) {
            EXPECT_EQ(gets[index],
                      itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS, first + index, index));
        }
        G::pvp_equipment main;
        main.index = 0;
        main.job = 1;
        main.weapons.add(jqv::toProtocolItemUID(kW1));
        G::pvp_equipment empty;
        // An accepted answer with neither job nor weapons is a valid set, and it must not stop the
        // load.
        empty.index = 1;
        G::pvp_equipment lost;
        lost.index = 2;
        const auto getAnswer = [](std::uint32_t number, int result, const G::pvp_equipment& record) {
            return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, number,
                                       G::item_result(result), record);
        };
        deliver(getAnswer(first, G::item_result::OK, main));
        deliver(getAnswer(first + 1, G::item_result::OK, empty));
        EXPECT_FALSE(stacked<jqv::FusionMenu>()) << "the menu waits for the last set";
        // A set that cannot be found counts as answered too, so the table still reaches Loaded and
        // the menu opens.
        m_game.peer().sendGameProcedure(getAnswer(first + 2, G::item_result::NOT_FOUND, lost));
        ASSERT_TRUE(harness().runUntil(
            [] { return PvPTable::getInstance()->getLoadState() == PvPTable::LoadState::Loaded; }, 600));
        settle();
        EXPECT_TRUE(stacked<jqv::FusionMenu>()) << "opened once the last set is in";
    }

    // The base select of the weapon tab with the base tapped: the material select it opened.
    template <class Select, class BaseSelect> std::shared_ptr<Select> chooseBase(uidItemUID base)
    {
        // Expectations with a null return stand here because gtest's ASSERT macros need a void
        // function. Callers have to test the result.
        const auto pBaseSelect = stacked<BaseSelect>();
        EXPECT_TRUE(pBaseSelect);
        if (!pBaseSelect) {
            return nullptr;
        }
        pBaseSelect->getPart("tabWeapon")->setSelected(true);
        // The tab is marked selected in code, so the list is built again explicitly before its
        // rows are recorded in m_baseRows.
        pBaseSelect->setupItemList(0);
        m_baseRows = extendtest::rows(*pBaseSelect->getBoardList());
        // Hands the base's row to the window's own handler, which opens the material select on
        // top.
        pBaseSelect->onSelectBoardOne(extendtest::cell(*pBaseSelect->getBoardList(), base).get());
        settle();
        return stacked<Select>();
    }

    // Goes straight to the selection handler with the row's cell, so scrolling and touch positions
    // play no part. The order of taps becomes the order of the materials in the request.
    template <class Select> static void tap(Select& window, uidItemUID uid)
    {
        window.onSelectBoardOne(extendtest::cell(*window.getBoardList(), uid).get());
    }

    // Notifies the button's handlers directly. A button that was not found fails the test here and
    // is not dereferenced.
    static void press(jqv::gui::Button* pButton)
    {
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // Gives the key to the chosen window itself; which window the dispatcher would have picked is
    // not part of these tests.
    static void back(jqv::gui::Window& window)
    {
        jqv::KeypadEventDispatcher::EventInfo key{jqv::KeypadEventDispatcher::kKeyBack};
        window.onKeypadClicked(&key);
    }

    // The back key skips a grow result to its end, then closes it.
    void closeResult(jqv::FusionGrowResult& window)
    {
        back(window);
        harness().runUntil([&] { return window.getState() == jqv::FusionGrowResult::kStateEnd; }, 600);
        back(window);
        harness().runFor(0.5);
    }

    // The back key on the material select shows the base select again; on that one it closes both.
    void leave(jqv::gui::Window& materials)
    {
        back(materials);
        settle();
        // Looks for both kinds of base select and closes whichever is there, so the grow and the
        // extension share the helper.
        if (const auto pGrowBase = stacked<jqv::FusionGrowBaseSelect>()) {
            back(*pGrowBase);
        }
        if (const auto pExtendBase = stacked<jqv::FusionExtendBaseSelect>()) {
            back(*pExtendBase);
        }
        harness().runFor(0.5);
    }

    // The detail window of an owned item, with an opener that counts its closes.
    std::shared_ptr<jqv::EquipmentDetailWindow> openDetail(uidItemUID uid)
    {
        auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
        // The fixture owns the opener, and its destructor closes the windows before the members
        // go, so a window closed at the very end still has an opener to tell.
        pEvent->setCallback(m_pOpener.get(), &DetailOpener::onClosed);
        jqv::EquipmentDetailWindow::Parameter parameter;
        // An unknown uid throws here, so the item must be one that own() has put in the map.
        parameter.before = jqv::EquipmentDetailWindow::ItemData(m_owned.at(uid));
        parameter.calculator = std::make_shared<jqv::ItemPassiveSkillEnhancementStatusCalculator>();
        std::shared_ptr<jqv::EquipmentDetailWindow> pOpened;
        // The window is handed over through a callback that may bring null. It writes to the local
        // variable by reference, so it has to have run by the time settle returns.
        jqv::EquipmentDetailWindow::createOrOpen(
            false, pEvent, parameter, [&pOpened](const std::shared_ptr<jqv::EquipmentDetailWindow>& pWindow) {
                pOpened = pWindow;
                if (pWindow) {
                    pWindow->setButtonViewFlg(14);
                }
            });
        settle();
        return pOpened;
    }

    // The newest notify pop-up's button of that name.
    static void pressPopUp(const std::string& button)
    {
        jqv::gui::Button* pLayer = jqv::NotifyWindow::getAddTargetLayer(0);
        // The list is checked before back() is used on it, which is undefined on an empty one. The
        // newest pop-up is the last child.
        ASSERT_TRUE(pLayer && pLayer->getChildComponents() && !pLayer->getChildComponents()->empty());
        press(pLayer->getChildComponents()->back()->findChildComponentByName<jqv::gui::Button>(button));
    }

    // Every procedure the client sent after logging in, in order, but the home page's and the front
    // HUD's own requests (the object state, the payment points, the quest trophies) and the session's
    // answers to pings.
    std::vector<std::string> sentSinceLogin() const
    {
        const std::vector<std::string>& all = m_game.peer().receivedGameProcedures();
        std::vector<std::string> found;
        // Begins at the mark login left, so the requests of the login itself are passed over.
        for (std::size_t at = m_sentAtLogin; at < all.size(); ++at) {
            const std::uint32_t id = testkit::GameProcedureReader(all[at]).procedureId();
            // These four depend on the page, the HUD and the session's timing. Left in, they would
            // break the exact sequence the first test compares at its end.
            if (id != Ids::FUNCTION_ID_C_GMCL_CHANGE_OBJECT_STATE_REQ &&
                id != Ids::FUNCTION_ID_C_GMCL_TW_PAYMENT_POINT_UPDATE &&
                id != Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_INFO_REQ &&
                id != Ids::FUNCTION_ID_S_COMMUNICATION_PING_REQ_Response) {
                found.push_back(all[at]);
            }
        }
        return found;
    }

    std::vector<std::uint32_t> sentIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const std::string& bytes : sentSinceLogin()) {
            ids.push_back(testkit::GameProcedureReader(bytes).procedureId());
        }
        return ids;
    }

    // The order of sending is kept, so back() is the newest request of that kind and the index
    // count - 1 is the count-th.
    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        std::vector<std::string> found;
        for (const std::string& bytes : sentSinceLogin()) {
            if (testkit::GameProcedureReader(bytes).procedureId() == procedureId) {
                found.push_back(bytes);
            }
        }
        return found;
    }

    // The request number of the count-th procedure of that id, once the peer has it.
    std::uint32_t awaitSent(std::uint32_t procedureId, std::size_t count = 1)
    {
        EXPECT_TRUE(harness().runUntil([&] { return sent(procedureId).size() >= count; }, 600));
        const std::vector<std::string> found = sent(procedureId);
        if (found.size() < count) {
            // Zero stands for a request that did not come, but a recovery's write-back also
            // carries 0. Where that matters, the tests compare the bytes as well.
            return 0;
        }
        testkit::GameProcedureReader reader(found[count - 1]);
        return reader.u32();
    }

    // Once the client has dispatched the message, its windows get a little time.
    void deliver(const std::string& procedure)
    {
        EXPECT_TRUE(m_game.deliverAndAwaitDispatch(procedure));
        harness().runFor(0.3);
    }

    void answerProtect(std::uint32_t id)
    {
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, id,
                                    G::protect_result(0)));
    }

    // The price is a parameter so that a test can answer with another one than the client worked
    // out and see what it does then.
    void answerEstimate(std::uint32_t id, std::uint32_t polo, const G::t_ItemInfoOne& item)
    {
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, id,
                                    G::fusion_result(G::fusion_result::OK), G::fusion_result_subject(0),
                                    G::fusion_result_detail(0), polo, 0U, estimations(item)));
    }

    // An empty list is allowed and gives an accepted fusion without an item.
    void answerFusion(std::uint32_t id, const std::vector<G::t_ItemInfoOne>& items)
    {
        G::detailed_item_list list;
        for (const auto& each : items) {
            list.add(each);
        }
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION_Response, id,
                                    G::fusion_result(G::fusion_result::OK), G::fusion_result_subject(0),
                                    G::fusion_result_detail(0), list));
    }

    void answerWriteBack(std::uint32_t id)
    {
        deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, id,
                                    G::fusion_result(G::fusion_result::OK), G::fusion_result_subject(0),
                                    G::fusion_result_detail(0)));
    }

    // The grow from the menu up to its confirmation: M3 protected in its detail window, M1 and M2
    // chosen, the protection answered, the estimate answered with that price.
    std::shared_ptr<GrowSelect> growToConfirmation(std::uint32_t polo)
    {
        openFromMenu("btnGrow");
        auto pWindow = chooseBase<GrowSelect, jqv::FusionGrowBaseSelect>(kW1);
        EXPECT_TRUE(pWindow);
        if (!pWindow) {
            return nullptr;
        }
        // No detail window is opened for M3. The event such a window would close with is built by
        // hand and given to the select, which keeps the change until the decision.
        auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
        pEvent->itemUID = kM3;
        pEvent->isProtected = true;
        pWindow->onCloseDetailWindow(pEvent.get());
        tap(*pWindow, kM1);
        tap(*pWindow, kM2);
        // The client's own price for both materials: 2 x 95 = 190. The confirmation opens if the
        // server's estimate names the same one.
        EXPECT_EQ(pWindow->getBaseItem()->getCost(), kGrowPrice);
        // The decision sends the pending protection first; the estimate follows when that has been
        // answered, so the two answers have to come in this order.
        press(pWindow->getLayout()->findChildComponentByName<jqv::gui::Button>("btnDecision"));
        answerProtect(awaitSent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ));
        // The server's item update that follows an accepted protection.
        m_owned.at(kM3)->isProtected = true;
        answerEstimate(awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT), polo, grownW1());
        settle();
        return pWindow;
    }

    // Through the confirmation's Yes and the warning's Yes: the fusion's number.
    std::uint32_t growToFusion()
    {
        // M2's rarity of 4 adds a warning after the confirmation, hence the two presses of Yes.
        // The number returned is that of the first fusion since login, so this helper fits a
        // test's first fusion.
        const auto pWindow = growToConfirmation(kGrowPrice);
        const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
        EXPECT_TRUE(pWindow && pConfirm);
        if (!pConfirm) {
            return 0;
        }
        press(pConfirm->getYesButton());
        settle();
        pressPopUp("BtnYes");
        return awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    }

    bool growConfirmShown() const
    {
        const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
        // The confirmation can remain on the stack while hidden, so finding it there is not
        // enough.
        return pConfirm && pConfirm->isVisible();
    }

    // While a request is under way the decision button takes no touch. The tests use this to see
    // that the window has become free again.
    static bool decisionHeld(const GrowSelect& window)
    {
        return !window.getLayout()
                    ->findChildComponentByName<jqv::gui::Button>("btnDecision")
                    ->isTouchEnabled();
    }

    // The grow raises W1 from level 5 to 7 and leaves cap and rarity alone. The extension raises
    // the cap from 20 to 30 and the rarity from 2 to 3, from level 5 again, because no item update
    // follows the grow and the owned W1 stays as it was.
    static G::t_ItemInfoOne grownW1() { return resultItem(kW1, 7, 20, 2); }
    static G::t_ItemInfoOne extendedW1() { return resultItem(kW1, 5, 30, 3); }

    // Sums the listeners on the four answers the fusion windows wait for. The same sum before and
    // after shows that the closed windows have taken theirs back.
    std::size_t listeners() const
    {
        std::size_t count = 0;
        for (const jqv::ReceiveEventType kind :
             {jqv::C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, jqv::C_GMCL_ESTIMATE_FUSION_RESULT_Response,
              jqv::C_GMCL_FUSION_Response, jqv::C_GMCL_WRITEBACK_FUSION_RESULT_Response}) {
            count += jqv::NetworkManager::event[kind].getListenerCount();
        }
        return count;
    }

    std::vector<std::string> linesWith(const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& line : log().lines()) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    // No seam of the favourites, the jobs and the fusion, nor one the fusion windows reach, is left at
    // its default; no assertion failed and no text was missing.
    void expectCleanRun()
    {
        // A port left at its default shows up in the log under its name, so these names must not
        // occur in it. The check sees what was logged up to the call, which is why it stands at
        // the end of a test.
        for (const char* port :
             {"FusionPort::", "FavoritePort::", "JobPort::", "HomePagePort::writeBack",
              "FeatureWindowsPort::", "FusionBonusParamPort::", "OwnCharacterPort::", "ItemTablesPort::",
              "EquipmentDetailFusionPort::", "PrefixRetryExtendResultPort::", "EquipmentGrowPort::"}) {
            // Matched as a list, so a failure prints the offending log lines themselves.
            EXPECT_THAT(linesWith(port), testing::IsEmpty());
        }
        EXPECT_THAT(linesWith("not found key"), testing::IsEmpty());
        EXPECT_THAT(linesWith("Assert failed"), testing::IsEmpty());
    }

    engine::RefPtr<jqv::HomeMenuTopPage> m_pPage;
    // Stays 0 until login sets it; before that, sentSinceLogin would start at the first procedure
    // received.
    std::size_t m_sentAtLogin = 0;
    // Set to false when a test wants to answer the gets itself or leave them without an answer.
    bool m_answerPvPGets = true;
    // The PvP set count the server announces at login.
    std::uint32_t m_pvpSetCount = 3;
    std::shared_ptr<DetailOpener> m_pOpener = jqv::cc_make_shared(DetailOpener::create());
    // The objects in the inventory box, by uid.
    std::map<uidItemUID, std::shared_ptr<jqv::ItemOne>> m_owned;
    // The uids the base select listed the last time chooseBase ran.
    Uids m_baseRows;
    // The ports are set before the session below exists, so what arrives during login already
    // reaches the real receivers.
    testkit::ScopedPort<jqv::HomePagePort> m_homePage{std::make_unique<jqv::HudFusionHomePage>()};
    testkit::ScopedPort<jqv::FusionPort> m_fusion{std::make_unique<jqv::FusionCampaignReceiver>()};
    testkit::ScopedPort<jqv::FusionBonusParamPort> m_bonus{std::make_unique<jqv::FusionBonusParamReader>()};
    testkit::ScopedPort<jqv::FavoritePort> m_favorites{std::make_unique<jqv::NetworkFavoriteEquipments>()};
    testkit::ScopedPort<jqv::ItemTablesPort> m_tables{std::make_unique<jqv::HudItemTables>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_own{std::make_unique<jqv::HudOwnCharacter>()};
    testkit::ScopedPort<jqv::EquipmentDetailFusionPort> m_detailFusion{
        std::make_unique<jqv::FusionEquipmentDetailLink>()};
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{std::make_unique<jqv::HudFusionWindows>()};
    // Declared last and therefore destroyed first: the session ends while the ports above are
    // still set.
    testkit::LoggedInGame m_game{harness()};
};

// One session carries the whole run, so the request counts add up over it: the write-backs are 1
// for the recovery, 2 for the grow and 3 for the extension.
TEST_F(FavouritesFusionEndToEndTest, RecoveryThenAGrowAndAnExtensionFromTheFusionMenu)
{
    login();
    EXPECT_EQ(jqv::FavoriteEquipments::getSet(2).name, "Pair");
    EXPECT_EQ(jqv::FusionBonusParam::getInstance().grow.cost_bonus, 10.0F);
    // Counted before a window is open, as the figure to return to at the end.
    const std::size_t listenersBefore = listeners();

    // The home page finds the grow result H held for W3 and writes it back with request number 0.
    auto pHeld = item({kW3, kSword, 2, 6});
    // The result has to be in its box before the page is entered, since entering is what finds it.
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {pHeld});
    enterHomePage();
    const auto pRecovered = stacked<jqv::FusionGrowResult>();
    ASSERT_TRUE(pRecovered);
    EXPECT_EQ(awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT), 0U);
    // The byte comparison proves that the write-back went out; the 0 above would also be
    // awaitSent's value for none.
    EXPECT_EQ(sentSinceLogin(), std::vector<std::string>{writeBack(0, G::fusion_type::GROW)});
    closeResult(*pRecovered);
    EXPECT_FALSE(stacked<jqv::FusionGrowResult>());
    // Taken back by the server; its answer of number 0 reaches no screen.
    pHeld = item({kW3, kSword, 2, 6});
    // A stack of 0 stands for a result already taken. With the old entry still in the box, it
    // could be recovered again and the later write-back counts would be off.
    pHeld->stackCount = 0;
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {pHeld});
    answerWriteBack(0);
    EXPECT_TRUE(popUpTexts().empty());

    // The grow: protection, estimate, confirmation, the rarity warning, fusion, write-back.
    const auto pGrow = growToConfirmation(kGrowPrice);
    ASSERT_TRUE(pGrow);
    const std::vector<std::string> protects = sent(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    ASSERT_EQ(protects.size(), 1U);
    // The request is read field by field: its number, the inventory box, one entry, then M3's uid
    // as the pair 0 and 13, and the protection flag set.
    testkit::GameProcedureReader protect(protects.front());
    const std::uint32_t protectId = protect.u32();
    EXPECT_NE(protectId, 0U);
    EXPECT_EQ(protect.u32(), static_cast<std::uint32_t>(jqv::ITEM_BOX_TYPE_INVENTORY));
    EXPECT_EQ(protect.u32(), 1U);
    EXPECT_EQ(protect.i32(), 0);
    EXPECT_EQ(protect.i32(), static_cast<int>(kM3));
    EXPECT_TRUE(protect.boolean());
    const std::uint32_t estimateId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT);
    // W1 is the base and the materials follow in the order they were tapped. M3 is in neither
    // list, because it was protected and not chosen.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT),
              std::vector<std::string>{itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT,
                                                           estimateId, G::fusion_type(G::fusion_type::GROW),
                                                           itemList({kW1}), itemList({kM1, kM2}))});
    const auto pGrowConfirm = stacked<jqv::FusionGrowConfirm>();
    ASSERT_TRUE(pGrowConfirm);
    press(pGrowConfirm->getYesButton());
    settle();
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty()) << "the rarity 4 material asks first";
    pressPopUp("BtnYes");
    const std::uint32_t fusionId = awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    // The fusion repeats the agreed price and the server's own estimate, so both sides mean the
    // same result.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION),
              std::vector<std::string>{itemtest::procedure(
                  Ids::FUNCTION_ID_C_GMCL_FUSION, fusionId, G::fusion_type(G::fusion_type::GROW),
                  itemList({kW1}), itemList({kM1, kM2}), kGrowPrice, 0U, echoed(grownW1()))});
    // The client answers a fusion's result with a write-back of its own accord, which is the
    // second one after the recovery's.
    answerFusion(fusionId, {grownW1()});
    const std::uint32_t growWriteBackId = awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, 2);
    EXPECT_NE(growWriteBackId, 0U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).back(),
              writeBack(growWriteBackId, G::fusion_type::GROW));
    harness().runFor(0.5);
    const auto pGrowResult = stacked<jqv::FusionGrowResult>();
    ASSERT_TRUE(pGrowResult);
    answerWriteBack(growWriteBackId);
    // The write-back's answer is what ends the grow, and the window is ready for another one even
    // with the result still showing.
    EXPECT_EQ(pGrow->getStep(), GrowSelect::Step::Idle);
    closeResult(*pGrowResult);
    EXPECT_FALSE(stacked<jqv::FusionGrowResult>());
    // The chosen materials have been used up, so they must not remain selected.
    EXPECT_TRUE(pGrow->getSelection().empty());
    leave(*pGrow);
    EXPECT_FALSE(stacked<GrowSelect>());
    EXPECT_FALSE(stacked<jqv::FusionGrowBaseSelect>());

    // The extension: W1 is a base (X1 fits it), X1 its material.
    openFromMenu("btnExtend");
    const auto pExtend = chooseBase<ExtendSelect, jqv::FusionExtendBaseSelect>(kW1);
    ASSERT_TRUE(pExtend);
    EXPECT_THAT(m_baseRows, testing::Contains(kW1));
    // Unlike the grow's, this price stands before a material is chosen: 95 from the base alone.
    EXPECT_EQ(pExtend->getBaseItem()->getCost(), kExtendPrice);
    // A tap on the material asks for the estimate at once; there is no decision button to press in
    // between.
    tap(*pExtend, kX1);
    const std::uint32_t extendEstimateId = awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, 2);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).back(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT, extendEstimateId,
                                  G::fusion_type(G::fusion_type::EXTEND), itemList({kW1}), itemList({kX1})));
    answerEstimate(extendEstimateId, kExtendPrice, extendedW1());
    settle();
    const auto pExtendConfirm = stacked<jqv::FusionExtendConfirm>();
    ASSERT_TRUE(pExtendConfirm);
    // Still 1000 after the paid grow, because the money comes from the player's record and no new
    // one was sent.
    EXPECT_EQ(pExtendConfirm->getBeforeMoney()->getText(), "1000");
    EXPECT_EQ(pExtendConfirm->getAfterMoney()->getText(), "905");
    press(pExtendConfirm->getYesButton());
    const std::uint32_t extendFusionId = awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION, 2);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).back(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION, extendFusionId,
                                  G::fusion_type(G::fusion_type::EXTEND), itemList({kW1}), itemList({kX1}),
                                  kExtendPrice, 0U, echoed(extendedW1())));
    answerFusion(extendFusionId, {extendedW1()});
    const std::uint32_t extendWriteBackId = awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT, 3);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).back(),
              writeBack(extendWriteBackId, G::fusion_type::EXTEND));
    harness().runFor(0.5);
    const auto pExtendResult = stacked<jqv::FusionExtendResult>();
    ASSERT_TRUE(pExtendResult);
    answerWriteBack(extendWriteBackId);
    // The result plays to its end by itself within 2400 frames, 40 seconds at 60 a second. One
    // back key then closes it.
    harness().runUntil([&] { return pExtendResult->getState() == jqv::FusionExtendResult::kStateFinished; },
                       2400);
    EXPECT_EQ(pExtendResult->getState(), jqv::FusionExtendResult::kStateFinished);
    back(*pExtendResult);
    harness().runFor(0.5);
    EXPECT_FALSE(stacked<jqv::FusionExtendResult>());
    leave(*pExtend);
    EXPECT_FALSE(stacked<ExtendSelect>());
    EXPECT_FALSE(stacked<jqv::FusionExtendBaseSelect>());

    // The option draw from W1's detail window: the lot core request, the attach result, the detail
    // window's end step once the result closes.
    const auto pDetail = openDetail(kW1);
    ASSERT_TRUE(pDetail);
    press(pDetail->getPrefixPanel()->getReleaseButton());
    const std::uint32_t lotId = awaitSent(Ids::FUNCTION_ID_C_GMCL_LOT_CORE);
    EXPECT_NE(lotId, 0U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_LOT_CORE),
              std::vector<std::string>{
                  itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_LOT_CORE, lotId, jqv::toProtocolItemUID(kW1))});
    // The drawn item is the extended W1 with an option, 40, and the id of the owned W1, 1002004,
    // which resultItem leaves unset.
    G::t_ItemInfoOne drawn = extendedW1();
    drawn.id = 1002003 + static_cast<int>(kW1);
    drawn.iPrefix = 40;
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_LOT_CORE_Response, lotId, G::item_result(0), drawn));
    settle();
    const auto pAttach = stacked<jqv::FusionOptionAttach>();
    ASSERT_TRUE(pAttach);
    // The detail window is still open under the result, so its opener must not have heard of a
    // close yet.
    EXPECT_EQ(m_pOpener->closes, 0);
    back(*pAttach);
    // The first back key skips to the finished state, and the second one closes the window.
    harness().runUntil([&] { return pAttach->getState() == jqv::FusionGrowOptionResult::kStateFinished; },
                       600);
    back(*pAttach);
    harness().runFor(0.5);
    EXPECT_FALSE(stacked<jqv::FusionOptionAttach>());
    // The event carries the change back to whoever opened the detail window, which learns of it
    // when that window closes.
    EXPECT_EQ(pDetail->getEvent()->isItemChanged, true);
    back(*pDetail);
    harness().runFor(0.5);
    EXPECT_EQ(m_pOpener->closes, 1);

    // Nothing else was sent; every window let go of the session; the list settings were written.
    const std::uint32_t kWriteBack = Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT;
    const std::uint32_t kGet = Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS;
    const std::uint32_t kEstimate = Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT;
    const std::uint32_t kFusion = Ids::FUNCTION_ID_C_GMCL_FUSION;
    // Twelve requests in order. The three PvP gets occur once, before the grow: the menu opened
    // for the extension uses the sets already loaded.
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{kWriteBack, kGet, kGet, kGet,
                                                     Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ,
                                                     kEstimate, kFusion, kWriteBack, kEstimate, kFusion,
                                                     kWriteBack, Ids::FUNCTION_ID_C_GMCL_LOT_CORE}));
    const jqv::item::PvPEquipmentSetData* pMain =
        PvPTable::getInstance()->find(jqv::item::PvPEquipmentSetDataID{0});
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->m_jobID, 1);
    // The windows have to be gone, and the settle has to have run, before the listeners are
    // counted again.
    jqv::gui::WindowManager::terminateAllWindowSync();
    settle();
    EXPECT_EQ(listeners(), listenersBefore);
    // The list settings are written out explicitly here, because the loop reads the stored files
    // and not the values in memory.
    jqv::LocalStorageUserAccessor::save();
    // The two grow lists store under category 0 and the two extension lists under the category of
    // their own, so two files are read.
    for (const unsigned category : {0U, static_cast<unsigned>(ExtendSelect::kStorageCategory)}) {
        const std::string stored = readFile(jqv::LocalStorageUserAccessor::createFilePath(
            static_cast<jqv::LocalStorageUserDataCategory>(category)));
        // Prints the file's content along with a failed search.
        SCOPED_TRACE(stored);
        if (category == 0U) {
            EXPECT_NE(stored.find(jqv::FusionGrowBaseSelect::kSettingKey), std::string::npos);
            EXPECT_NE(stored.find(GrowSelect::kSettingKey), std::string::npos);
        } else {
            EXPECT_NE(stored.find(jqv::FusionExtendBaseSelect::kSettingKey), std::string::npos);
            EXPECT_NE(stored.find(ExtendSelect::kSettingKey), std::string::npos);
        }
    }
    expectCleanRun();
}

// A fusion that gets no answer must end after the bound, show the result the server kept, and
// leave the window usable.
TEST_F(FavouritesFusionEndToEndTest, SilenceOnTheFusionFailsItRecoversTheHeldResultAndIgnoresTheLateAnswer)
{
    login();
    const std::uint32_t fusionId = growToFusion();
    ASSERT_NE(fusionId, 0U);
    const auto pWindow = stacked<GrowSelect>();
    // The server made the result but its answer is lost: the result waits in the holding box.
    hold(jqv::ITEM_BOX_TYPE_GROW_RESULT, {item({kW1, kSword, 2, 7, 7})});
    // Steps past the answer bound; the half second after it gives the pop-up and the recovered
    // result time to appear.
    harness().step(kBoundFrames);
    harness().runFor(0.5);
    EXPECT_THAT(popUpTexts(), testing::ElementsAre(testing::HasSubstr("S-system")));
    EXPECT_FALSE(growConfirmShown());
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_TRUE(stacked<jqv::FusionGrowResult>()) << "the recovery shows the held result";
    // The recovery writes back with number 0, as the home page does, since no answered fusion
    // stands behind it.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT),
              std::vector<std::string>{writeBack(0, G::fusion_type::GROW)});

    // Well after the failure, the answer arrives with the old number. That request has ended, so
    // there is no second write-back.
    harness().step(100);
    answerFusion(fusionId, {grownW1()});
    settle();
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).size(), 1U)
        << "the late answer changes nothing";
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(pWindow->getStep(), GrowSelect::Step::Idle);
    // A fresh selection after the failure shows that no leftover step blocks the button.
    tap(*pWindow, kM1);
    EXPECT_FALSE(decisionHeld(*pWindow)) << "the decision is free again";
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, TheBackKeyAndASecondYesAfterYesSendOneFusion)
{
    login();
    ASSERT_NE(growToFusion(), 0U);
    const auto pConfirm = stacked<jqv::FusionGrowConfirm>();
    ASSERT_TRUE(pConfirm);
    // With the fusion under way, neither the back key nor another Yes may act: one would close the
    // window over a running request, the other would pay twice. No answer is sent, so the request
    // stays open to the end.
    back(*pConfirm);
    press(pConfirm->getYesButton());
    harness().runFor(0.5);
    EXPECT_TRUE(growConfirmShown());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT).size(), 1U);
    // The materials stay chosen until the fusion has an answer.
    EXPECT_EQ(stacked<GrowSelect>()->getSelection(), (Uids{kM1, kM2}));
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, AnotherPriceOpensNoConfirmationAndKeepsTheSelection)
{
    login();
    // The server says 191 where the client worked out 190. The player has not seen that price, so
    // no confirmation may open with it; the selection stays for another try.
    const auto pWindow = growToConfirmation(kGrowPrice + 1);
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(growConfirmShown());
    EXPECT_FALSE(decisionHeld(*pWindow));
    EXPECT_EQ(pWindow->getSelection(), (Uids{kM1, kM2}));
    EXPECT_TRUE(popUpTexts().empty());
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).empty());
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, WithoutAConnectionNoRequestGoesOutAndNoWindowWaits)
{
    login();
    m_game.peer().closeClient();
    // The client learns of the closed connection a little later, so the test waits for it before
    // pressing anything.
    ASSERT_TRUE(harness().runUntil([] { return jqv::NetworkManager::getGmCl() == nullptr; }, 600));
    // The peer's raw count, with nothing filtered out; the last line compares with it to show that
    // not a single procedure went out.
    const std::size_t before = m_game.peer().receivedGameProcedures().size();
    // m_answerPvPGets is still on, so a load left waiting would fail inside answerPvPGets. That
    // the menu opens shows that the load does not hang without a connection.
    openFromMenu("btnGrow");
    const auto pWindow = chooseBase<GrowSelect, jqv::FusionGrowBaseSelect>(kW1);
    ASSERT_TRUE(pWindow);
    tap(*pWindow, kM1);
    press(pWindow->getLayout()->findChildComponentByName<jqv::gui::Button>("btnDecision"));
    harness().runFor(0.5);
    // The decision could not send, so the window falls back to Idle and frees its button at once,
    // with no bound to wait out.
    EXPECT_EQ(pWindow->getStep(), GrowSelect::Step::Idle);
    EXPECT_FALSE(decisionHeld(*pWindow));
    leave(*pWindow);
    EXPECT_FALSE(stacked<jqv::FusionGrowBaseSelect>()) << "its close waits for no answer";

    openFromMenu("btnExtend");
    const auto pExtend = chooseBase<ExtendSelect, jqv::FusionExtendBaseSelect>(kW1);
    ASSERT_TRUE(pExtend);
    tap(*pExtend, kX1);
    harness().runFor(0.5);
    EXPECT_FALSE(pExtend->isRequestNow());
    EXPECT_EQ(pExtend->getStep(), ExtendSelect::Step::Idle);
    leave(*pExtend);
    EXPECT_FALSE(stacked<jqv::FusionExtendBaseSelect>());

    // The favourite store and the option draw refuse at once, keeping nothing.
    EXPECT_FALSE(jqv::FavoriteEquipments::requestGmClStoreSetInFavorites(51, G::fav_set(), nullptr));
    // A refused store keeps no callback, or the bound would later answer a request that was not
    // sent.
    EXPECT_TRUE(jqv::FavoriteEquipments::getRequestCallback().empty());
    const auto pDetail = openDetail(kW1);
    ASSERT_TRUE(pDetail);
    press(pDetail->getPrefixPanel()->getReleaseButton());
    settle();
    // The draw was refused, so none is pending and its button can be pressed again.
    EXPECT_FALSE(jqv::FusionOptionAttachWindowOperator::isPending());
    EXPECT_TRUE(pDetail->getPrefixPanel()->getReleaseButton()->isEnabled());
    EXPECT_EQ(m_game.peer().receivedGameProcedures().size(), before);
}

TEST_F(FavouritesFusionEndToEndTest, MoneyPastTwoToTheThirtyOneAndAnAnswerWithoutItemAreHandled)
{
    login();
    G::t_ObjectParamOne record;
    record.ulMask = 0x0080;
    // Above 2^31 - 1 = 2147483647; read as a signed 32-bit number it would be -1294967296. The
    // texts must show 3000000000 and, less 95, 2999999905.
    record.ulMoney = 3000000000U;
    jqv::OwnManager::getInstance()->setPlayerParam(record);
    openFromMenu("btnExtend");
    const auto pExtend = chooseBase<ExtendSelect, jqv::FusionExtendBaseSelect>(kW1);
    ASSERT_TRUE(pExtend);
    tap(*pExtend, kX1);
    answerEstimate(awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT), kExtendPrice, extendedW1());
    settle();
    const auto pConfirm = stacked<jqv::FusionExtendConfirm>();
    ASSERT_TRUE(pConfirm);
    EXPECT_EQ(pConfirm->getBeforeMoney()->getText(), "3000000000");
    EXPECT_EQ(pConfirm->getAfterMoney()->getText(), "2999999905");
    press(pConfirm->getYesButton());
    // The fusion is accepted but lists no item. The client still writes back, so the server can
    // finish, and opens no result window because it has nothing to show.
    answerFusion(awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION), {});
    const std::uint32_t writeBackId = awaitSent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT),
              std::vector<std::string>{writeBack(writeBackId, G::fusion_type::EXTEND)});
    harness().runFor(0.5);
    EXPECT_FALSE(stacked<jqv::FusionExtendResult>());
    answerWriteBack(writeBackId);
    // The write-back's answer brings the window back to Idle even without a result.
    EXPECT_EQ(pExtend->getStep(), ExtendSelect::Step::Idle);
    EXPECT_TRUE(log().contains("a fusion answer without an item"));
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, SilentPvPGetsEndAsFailedAndTheMenuOpensAfterTheBound)
{
    login();
    m_answerPvPGets = false;
    pressFusionButton();
    ASSERT_TRUE(harness().runUntil(
        [&] { return sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS).size() == 3; }, 600));
    // Stops 55 frames short of the bound, as kBoundFrames lies 5 beyond it: the menu must still be
    // waiting. The next 60 frames go past it.
    harness().step(kBoundFrames - 60);
    EXPECT_FALSE(stacked<jqv::FusionMenu>());
    harness().step(60);
    settle();
    // Gets that ran out of time count as ended, so the load finishes without a single set and the
    // menu is not held back for good.
    EXPECT_EQ(PvPTable::getInstance()->getLoadState(), PvPTable::LoadState::Loaded);
    EXPECT_TRUE(stacked<jqv::FusionMenu>());

    // Late answers are dropped; nothing is asked again.
    const std::uint32_t first =
        testkit::GameProcedureReader(sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS)[0]).u32();
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, first,
                                G::item_result(G::item_result::OK), G::pvp_equipment()));
    // The late answer is an accepted one for set 0, yet it must not enter the table, because its
    // request has already ended.
    EXPECT_EQ(PvPTable::getInstance()->find(jqv::item::PvPEquipmentSetDataID{0}), nullptr);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS).size(), 3U);
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, AHugePvPSetCountLoadsABoundedNumberAndAnotherIndexStillEndsTheLoad)
{
    // Set before login, which announces it. Taken at its word, this count would mean four billion
    // requests.
    m_pvpSetCount = 4000000000U;
    login();
    m_answerPvPGets = false;
    pressFusionButton();
    ASSERT_TRUE(harness().runUntil(
        [&] { return sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS).size() >= 64; }, 600));
    // After the 64th get there is half a second for one more to show up, so the exact count below
    // means something.
    harness().runFor(0.5);
    const std::vector<std::string> gets = sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS);
    ASSERT_EQ(gets.size(), 64U);
    EXPECT_EQ(PvPTable::getInstance()->getMaxEquipmentSetSize(), 4000000000U) << "kept as received";
    EXPECT_TRUE(log().contains("[PvPEquipmentSet] 4000000000 sets announced, loading the first 64."));

    // Every get answered, the sixth with the index of another set.
    for (std::uint32_t index = 0; index < 64; ++index) {
        // The numbers are read from the requests themselves, so the answers fit whatever number
        // the load began with.
        testkit::GameProcedureReader get(gets[index]);
        const std::uint32_t number = get.u32();
        EXPECT_EQ(get.u32(), index);
        G::pvp_equipment record;
        // Set 9 is one of those asked for, so the range cannot give the wrong index away; it shows
        // by not matching the request it answers.
        record.index = index == 5 ? 9 : index;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response, number,
                                G::item_result(G::item_result::OK), record));
    }
    // The mismatched answer still counts as an end for its get, or the load would wait for set 5
    // until the bound.
    ASSERT_TRUE(harness().runUntil(
        [] { return PvPTable::getInstance()->getLoadState() == PvPTable::LoadState::Loaded; }, 600));
    settle();
    EXPECT_TRUE(stacked<jqv::FusionMenu>());
    EXPECT_TRUE(log().contains("[PvPEquipment] get pvp equipments[5] answered with index 9."));
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, AFavouriteStoreIsAnsweredThroughTheSessionAndASilentOneEndsAsUnknown)
{
    login();
    G::fav_set set;
    set.index = 1;
    set.name = "Main";
    set.job = 1;
    set.weapons.add(jqv::toProtocolItemUID(kW1));
    // Four empty places follow the one weapon; the store must pass them on as they are, since the
    // request is compared whole.
    for (int unused = 0; unused < 4; ++unused) {
        set.weapons.add(jqv::toProtocolItemUID(0));
    }
    std::vector<int> results;
    // Notes the status of each answer, or -1 for an object of another type or none. It writes to
    // results by reference, so the store must have dropped it before the test ends.
    const auto record = [&results](jqv::NetworkObject* pObject) {
        auto* pAnswer = dynamic_cast<jqv::StoreSetInFavorites_Response*>(pObject);
        results.push_back(pAnswer ? pAnswer->status.value : -1);
    };
    // The caller picks the request number here, so the answer below can name 41 without reading
    // the request.
    ASSERT_TRUE(jqv::FavoriteEquipments::requestGmClStoreSetInFavorites(41, set, record));
    ASSERT_TRUE(harness().runUntil(
        [&] { return sent(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES).size() == 1; }, 600));
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES).front(),
              itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES, 41U, 1U, set));
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, 41U,
                                G::fav_result(G::fav_result::OK)));
    EXPECT_EQ(results, std::vector<int>{G::fav_result::OK});

    // No answer: the bound answers it as UNKNOWN, once; the late answer finds nothing.
    ASSERT_TRUE(jqv::FavoriteEquipments::requestGmClStoreSetInFavorites(42, set, record));
    // Nothing answers number 42, so its bound has to.
    harness().step(kBoundFrames);
    EXPECT_EQ(results, (std::vector<int>{G::fav_result::OK, G::fav_result::UNKNOWN}));
    EXPECT_TRUE(jqv::FavoriteEquipments::getRequestCallback().empty());
    EXPECT_TRUE(log().contains("C_GMCL_STORE_SET_IN_FAVORITES 42 unanswered"));
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, 42U,
                                G::fav_result(G::fav_result::OK)));
    // The callback went with the timeout, so the late OK adds no third result.
    EXPECT_EQ(results.size(), 2U);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES).size(), 2U);
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, CostsSummingPastTheRangeAndANaNCoefficientStayDefined)
{
    login();
    // Changed through the shared objects after login. 3000000000 + 2000000000 = 5000000000 lies
    // above the 4294967295 a 32-bit number can hold.
    m_owned.at(kW1)->src->cost = 3000000000U;
    m_owned.at(kW3)->src->cost = 2000000000U;
    G::campaign_bonus_table none;
    // The NaN takes the place of the grow's factor of 10.0. The 31 at the end differs from login's
    // 30, so the wait can tell that this second notice has arrived.
    m_game.peer().sendGameProcedure(itemtest::procedure(
        Ids::FUNCTION_ID_S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS,
        G::grow_coef(1.0F, 0.5F, std::numeric_limits<float>::quiet_NaN(), 2.0F, none, none),
        G::extend_coef(1.0F, 0.5F, 10.0F, 2.0F, none), G::evolve_coef(), G::derive_coef(), 31U));
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::FusionBonusParam::getInstance().gems_required_to_lotcore == 31U; }, 600));

    // A set of two weapons whose costs sum past 2^32 reads as over any limit.
    m_answerPvPGets = false;
    // The test answers the gets itself, because the helper's set 0 holds W1 alone and the sum
    // needs W3 as well.
    pressFusionButton();
    ASSERT_TRUE(harness().runUntil(
        [&] { return sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS).size() == 3; }, 600));
    const std::vector<std::string> gets = sent(Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS);
    for (std::uint32_t index = 0; index < 3; ++index) {
        G::pvp_equipment record;
        record.index = index;
        record.job = 1;
        if (index == 0) {
            record.weapons.add(jqv::toProtocolItemUID(kW1));
            record.weapons.add(jqv::toProtocolItemUID(kW3));
        }
        m_game.peer().sendGameProcedure(itemtest::procedure(
            Ids::FUNCTION_ID_C_GMCL_GET_PVP_EQUIPMENTS_Response,
            testkit::GameProcedureReader(gets[index]).u32(), G::item_result(G::item_result::OK), record));
    }
    ASSERT_TRUE(harness().runUntil(
        [] { return PvPTable::getInstance()->getLoadState() == PvPTable::LoadState::Loaded; }, 600));
    const jqv::item::PvPEquipmentSetData* pSet =
        PvPTable::getInstance()->find(jqv::item::PvPEquipmentSetDataID{0});
    ASSERT_NE(pSet, nullptr);
    // The sum stops at 2^32 - 1. Wrapped around it would read 705032704, which is also over the
    // limit of 100, so this exact value is what tells the two apart.
    EXPECT_EQ(pSet->getTotalEquipCost(), 4294967295U);
    EXPECT_TRUE(pSet->isOverCost());

    // The grow price of a NaN bonus is 0, not undefined.
    settle();
    const auto pMenu = stacked<jqv::FusionMenu>();
    ASSERT_TRUE(pMenu);
    // The menu already stands open from the button pressed above, so openFromMenu's last steps are
    // done by hand.
    harness().runFor(jqv::FusionMenu::kPopSeconds + 0.1);
    press(pMenu->getLayout()->findChildComponentByName<jqv::gui::Button>("btnGrow"));
    harness().step(30);
    const auto pGrow = chooseBase<GrowSelect, jqv::FusionGrowBaseSelect>(kW1);
    ASSERT_TRUE(pGrow);
    // One material is enough: a NaN factor makes the whole product NaN, whatever the count.
    tap(*pGrow, kM1);
    EXPECT_EQ(pGrow->getBaseItem()->getCost(), 0U);
    expectCleanRun();
}

TEST_F(FavouritesFusionEndToEndTest, ASilentOptionDrawEndsAfterTheBoundAndTheNextDrawGoesOut)
{
    login();
    const auto pDetail = openDetail(kW1);
    ASSERT_TRUE(pDetail);
    press(pDetail->getPrefixPanel()->getReleaseButton());
    const std::uint32_t first = awaitSent(Ids::FUNCTION_ID_C_GMCL_LOT_CORE);
    // Past the bound with no answer: the draw must end by itself, without a result window.
    harness().step(kBoundFrames);
    settle();
    EXPECT_FALSE(stacked<jqv::FusionOptionAttach>());
    EXPECT_TRUE(pDetail->getEvent()->isItemChanged) << "the draw ended";

    // The late answer changes nothing; a new draw is taken.
    G::t_ItemInfoOne drawn = extendedW1();
    drawn.id = 1002003 + static_cast<int>(kW1);
    // The old draw's answer, with its old number, must not open a result now.
    deliver(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_LOT_CORE_Response, first, G::item_result(0), drawn));
    settle();
    EXPECT_FALSE(stacked<jqv::FusionOptionAttach>());
    EXPECT_TRUE(pDetail->getPrefixPanel()->getReleaseButton()->isEnabled());
    press(pDetail->getPrefixPanel()->getReleaseButton());
    // A number of its own for the second draw keeps a late answer to the first from being taken
    // for it.
    EXPECT_NE(awaitSent(Ids::FUNCTION_ID_C_GMCL_LOT_CORE, 2), first);
    expectCleanRun();
}

// The extension's counterpart to the two grow tests on repeated input and on silence, in one run.
TEST_F(FavouritesFusionEndToEndTest, AnExtensionInFlightIgnoresTheBackKeyAndItsSilenceRecoversTheHeldResult)
{
    login();
    openFromMenu("btnExtend");
    const auto pExtend = chooseBase<ExtendSelect, jqv::FusionExtendBaseSelect>(kW1);
    ASSERT_TRUE(pExtend);
    tap(*pExtend, kX1);
    answerEstimate(awaitSent(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT), kExtendPrice, extendedW1());
    settle();
    const auto pConfirm = stacked<jqv::FusionExtendConfirm>();
    ASSERT_TRUE(pConfirm);
    press(pConfirm->getYesButton());
    const std::uint32_t fusionId = awaitSent(Ids::FUNCTION_ID_C_GMCL_FUSION);
    // Three inputs while the fusion is under way: the back key, a second Yes and a tap on the
    // material. None may close the confirmation or send again.
    back(*pConfirm);
    press(pConfirm->getYesButton());
    tap(*pExtend, kX1);
    harness().runFor(0.5);
    EXPECT_TRUE(pConfirm->isVisible()) << "the back key after Yes closes nothing";
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_FUSION).size(), 1U);

    // The server made the result but its answer is lost: the recovery shows the held one.
    hold(jqv::ITEM_BOX_TYPE_EXTEND_RESULT, {item({kW1, kSword, 3, 5, 7})});
    harness().step(kBoundFrames);
    harness().runFor(0.5);
    EXPECT_THAT(popUpTexts(), testing::ElementsAre(testing::HasSubstr("S-system")));
    // Either gone from the stack or hidden is accepted, as the confirmation may stay there unseen.
    EXPECT_FALSE(stacked<jqv::FusionExtendConfirm>() && stacked<jqv::FusionExtendConfirm>()->isVisible());
    // The request has to be given up along with its message, or the window would keep refusing
    // taps.
    EXPECT_FALSE(pExtend->isRequestNow());
    EXPECT_TRUE(stacked<jqv::FusionExtendResult>());
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT),
              std::vector<std::string>{writeBack(0, G::fusion_type::EXTEND)});
    // The held result has already been written back with number 0; a second write-back for the
    // same fusion must not follow.
    answerFusion(fusionId, {extendedW1()});
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT).size(), 1U)
        << "the late answer changes nothing";
    expectCleanRun();
}

} // namespace
