// The equipment screens walked end to end against the scripted game server: the boxes' transfer through
// the item receivers, the home menu's equipment button, a slot change through the change-equipment
// screen and its detail window, a protect toggle, the commit chain request by request with every byte
// checked, the server's item messages after it, and the ways the chain or the entry ends early.
#include "../../item_select/SelectEquipmentFixture.h"

#include "../../community/character/detail/DetailFixture.h"
#include "../../hud/FrontHudFiles.h"
#include "../../hud/FrontHudFixture.h"
#include "../../item_job_gui/JobScreensFixture.h"
#include "../../item_option/OptionLayouts.h"
#include "../../quest_gui/QuestGuiFixture.h"
#include "../ItemProcedures.h"

#include "base/object/CCCapsule.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "character/CharacterStatus.h"
#include "character/OwnManagerPort.h"
#include "community/character/detail/CharacterDetailAvatarView.h"
#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/character/detail/CharacterRankingSortTable.h"
#include "community/character/detail/HomeCharacterDetail.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/ToggleButton.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HomeMenuTopPage.h"
#include "hud/menu/main/SelectorView.h"
#include "hud/port/FeatureWindowsPort.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconComponent.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/job/JobAbilityStatusChangeTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/ItemNoticePort.h"
#include "item/status/BasicStatusRatio.h"
#include "item/status/PassiveSkillStatusEnhancement.h"
#include "item_change/ChangeEquipment.h"
#include "item_change/ListEquipment.h"
#include "item_change/SellEquipmentConfirm.h"
#include "item_gui/detail/EquipmentDetailWindow.h"
#include "item_option/EquipmentPreficRetryResultSelect.h"
#include "item_option/EquipmentPrefixRetry.h"
#include "item_option/EquipmentPrefixSkillArea.h"
#include "item_select/EquipmentEntryWindow.h"
#include "item_select/SelectArmorPage.h"
#include "quest_gui/icon/QuestItemIcon.h"
#include "startup/adapters/character/CharacterEquippedItemStatus.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/hud/HudEquipmentWindows.h"
#include "startup/adapters/hud/HudFusionHomePage.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/item/ItemIconViews.h"
#include "startup/adapters/item/ItemSixthSense.h"
#include "startup/adapters/network/NetworkFavoriteEquipments.h"
#include "startup/adapters/network/NetworkItem.h"
#include "startup/adapters/quest/QuestItemModel.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/http/HttpServer.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using State = SelectEquipment::State;

// A uid also yields the record's other identity values in record(): icon id 1002, id 700 + 1002 =
// 1702 and the name "Item1002" for kW2. Several tests compare against such literals, for example
// "Failed Item : 1002", so a changed uid has to be followed there too.
constexpr uidItemUID kW1 = 1001;
constexpr uidItemUID kW2 = 1002;
constexpr uidItemUID kW3 = 1003;
constexpr uidItemUID kW4 = 1004;
constexpr uidItemUID kP1 = 2001;
constexpr uidItemUID kM1 = 9001;
// Regions are bit positions, not masks. The change screen is expected to ask for 1U << 9 = 512
// when a weapon slot is tapped, while the item record carries the plain 9.
constexpr std::uint32_t kWeaponRegion = 9;
constexpr std::uint32_t kUpperRegion = 2;

// One item the scripted server knows, reduced to what the tests vary; record() expands it to the
// full protocol item. It is an aggregate filled by position, so a new field belongs at the end
// with a default, or the rows of kOwned shift their values into the wrong fields.
struct Owned {
    uidItemUID uid;
    e_ItemBoxType box;
    int category;
    int rarity;
    std::uint32_t region;
    std::uint32_t level = 1;
    std::uint32_t price = 0;
    std::int32_t attack = 0;
};

// The tests' expected numbers come from this table. W1 is the one weapon in the weapon box and its
// attack of 120 is the item's part of the own status. The spare weapons stand in falling rarity 3,
// 1, 0, which is the order the change screen lists them in. W4 with rarity 0 and price 30 is what
// the automatic pick sells; M1 has another category and no region, so it is no candidate for a
// slot.
const std::vector<Owned> kOwned = {
    {kW1, ITEM_BOX_TYPE_WEAPON, 101, 4, kWeaponRegion, 10, 0, 120},
    {kW2, ITEM_BOX_TYPE_INVENTORY, 101, 3, kWeaponRegion, 1, 0, 100},
    {kW3, ITEM_BOX_TYPE_INVENTORY, 101, 1, kWeaponRegion, 1, 50},
    {kW4, ITEM_BOX_TYPE_INVENTORY, 101, 0, kWeaponRegion, 1, 30},
    {kP1, ITEM_BOX_TYPE_PROTECTOR, 201, 2, kUpperRegion},
    {kM1, ITEM_BOX_TYPE_INVENTORY, 901, 0, 0, 1, 10},
};

// Each pair is the current capacity, then the maximum, in the order the capacity message carries
// them. The first test looks up each type of s_equipCheckBoxTypes with at(), which throws on a
// missing key, so a box type added there needs a row here.
const std::map<e_ItemBoxType, std::pair<unsigned, unsigned>> kCapacities = {
    {ITEM_BOX_TYPE_INVENTORY, {200, 400}},
    {ITEM_BOX_TYPE_WEAPON, {5, 5}},
    {ITEM_BOX_TYPE_PROTECTOR, {2, 2}},
    {ITEM_BOX_TYPE_AUXILIARY, {10, 40}},
    {ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, {10, 10}},
    {ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, {10, 10}},
    {ITEM_BOX_TYPE_SHAPE, {5, 5}},
    {ITEM_BOX_TYPE_UNNAMED, {50, 50}},
};

// Builds the full server record of an item. A stack of 0 is how the tests tell the client that the
// item has left its box; the default of 1 adds or updates it.
GmClProto::t_ItemInfoOne record(const Owned& owned, std::uint32_t stack = 1)
{
    GmClProto::t_ItemInfoOne item;
    item.uid = toProtocolItemUID(owned.uid);
    item.id = static_cast<std::int32_t>(700 + owned.uid);
    item.iIconID = static_cast<std::int32_t>(owned.uid);
    item.strName = "Item" + std::to_string(owned.uid);
    item.ulStack = stack;
    item.ulMaxStack = 1;
    item.iCategory = owned.category;
    item.iRarelity = owned.rarity;
    // All job bits are set, so the job mask of the change screen, 1U << 3U for job 3, matches each
    // record and the candidates differ by category, region and box alone.
    item.ulJob = 0xFFFFFFFFU;
    item.ulEquipRegion = owned.region;
    item.iPrefix = static_cast<std::int32_t>(owned.level);
    item.level_cap = 20;
    item.ulNpcShopBuy = owned.price;
    item.base_status.attack = owned.attack;
    item.status.attack = owned.attack;
    // The server sends neutral enhancements for an item without options: multipliers of 1 and no
    // transformed status.
    const GmClProto::t_GmBasicStatusRatio neutral = common::gmcl::BasicStatusRatio().toProtocol();
    // The record carries the enhancement twice, directly and inside core_info, and both must be
    // neutral. The fold walks the fields of t_GmBasicStatus through their member pointers and
    // gives each one kNoTransform, so a field added to that type is covered without a change here.
    for (GmClProto::t_PassiveStatusEnhancement* pPassive :
         {&item.passive_status_enhancement, &item.core_info.passive_status_enhancement}) {
        pPassive->statusRatio = neutral;
        std::apply(
            [pPassive](const auto&... field) {
                ((pPassive->transformStatus.*field.member =
                      common::gmcl::PassiveSkillStatusEnhancement::kNoTransform),
                 ...);
            },
            GmClProto::t_GmBasicStatus::fields());
    }
    item.aux_equipments_effect_ratio = neutral;
    item.core_info.uniform_bonus = 1.0F;
    // W1 alone gets a count above zero; it is also the item that the option re-roll test hands to
    // EquipmentPrefixRetry.
    item.available_lotcore_count = owned.uid == kW1 ? 2 : 0;
    return item;
}

// The reference points into kOwned, so it stays valid for the whole run. A uid that is not in the
// table yields the first row, W1; pass only uids listed there, and build an item from outside the
// table as its own Owned, as the test with uid 4242 does.
const Owned& owned(uidItemUID uid)
{
    for (const Owned& item : kOwned) {
        if (item.uid == uid) {
            return item;
        }
    }
    return kOwned.front();
}

// The value frames a box's items within transfer(): 0 goes out before the items of a box, 1 after
// them.
GmClProto::e_ItemInfoDevideSendParam marker(int value)
{
    GmClProto::e_ItemInfoDevideSendParam param;
    param.value = value;
    return param;
}

// The notices shown and the questions asked, the questions' answers kept for the test to give.
class NoticesAndQuestions final : public ItemNoticePort {
public:
    // The two vectors are held by reference and belong to the fixture, which compares them after
    // the port has written to them; they have to outlive this object. Questions are kept apart
    // from the shown texts so that a test can tell a notice from something still waiting for an
    // answer.
    NoticesAndQuestions(std::vector<std::string>& shown, std::vector<std::function<void()>>& dismissals)
        : m_shown(shown), m_dismissals(dismissals)
    {
    }
    void popUpMessage(const std::string& text) override { m_shown.push_back(text); }
    void popUpDismissable(const std::string& text, const std::function<void()>& dismissed) override
    {
        m_shown.push_back(text);
        m_dismissals.push_back(dismissed);
    }
    // The question and its callback are stored at the same index, so answers.at(0) belongs to
    // questions.at(0). Nothing is answered by itself: the client's flow stands still until the
    // test calls the callback with true or false.
    void popUpQuestion(const std::string& text, const std::function<void(bool yes)>& answered) override
    {
        questions.push_back(text);
        answers.push_back(answered);
    }

    std::vector<std::string> questions;
    std::vector<std::function<void(bool)>> answers;

private:
    std::vector<std::string>& m_shown;
    std::vector<std::function<void()>>& m_dismissals;
};

// The uids of a request, high word first, as the protocol writes a list.
testkit::GameProcedureWriter& uids(testkit::GameProcedureWriter& writer, const std::vector<uidItemUID>& list)
{
    // The count comes first, so an empty list is a lone 0 and still takes its place in the
    // request. The store request relies on that for its four empty lists.
    writer.u32(static_cast<std::uint32_t>(list.size()));
    for (const uidItemUID uid : list) {
        // W1 is written as 0, then 1001. An empty weapon slot is uid 0 and is written as two zero
        // words, not left out, which keeps the slot positions.
        writer.i32(static_cast<std::int32_t>(uid >> 32U)).i32(static_cast<std::int32_t>(uid & 0xFFFFFFFFU));
    }
    return writer;
}

// The select screen's fixture with the start-up's receivers, openers and seams installed, the front HUD
// on the scene and the owned boxes sent by the scripted game server.
class EquipmentEndToEndTest : public selecttest::SelectEquipmentFixture {
protected:
    // The port members are already installed when this body runs. It makes the singletons, loads
    // the job table and the player's storage, registers the layouts, pictures and texts the
    // windows ask for, and goes online last, when the screens have all they need.
    EquipmentEndToEndTest()
    {
        // As at the start-up, the own character comes up after the item model's seams: its status
        // watches the equipped boxes from the moment it is made.
        OwnManager::terminate();
        OwnManager::initialize();
        // The listener captures this and writes to a member, so the destructor has to take it off
        // OwnManager again under the same key before the fixture is gone.
        OwnManager::getInstance()->event.addEventListener(OwnManager::UpdateStatus, this,
                                                          [this](engine::Ref*) { ++m_statusUpdates; });
        JobInfoDictionary::initialize();
        // Job 3 is the one whose bit the first test expects in the change screen's job mask, 1U <<
        // 3U.
        jobtest::receiveJobs({jobtest::job(3, 5)});
        // The account's storage is written below the temporary directory m_data, so what one test
        // stores is not there for the next. The path has to be configured before initialize(), and
        // the account loaded before a window reads or keeps its settings.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        hudfiles::addFrontHud(m_extra);
        m_extra.file(QuestItemIcon::kLayoutFile, questgui::layouts().at(QuestItemIcon::kLayoutFile));
        m_extra.file("gui/Equipment/equipment_prefix_detail_status.lua", optiontest::statusLayout())
            .file("gui/Equipment/equipment_prefix_detail_skill_record.lua", optiontest::skillRecordLayout())
            .file("gui/Equipment/equipment_prefix_detail.lua", optiontest::detailLayout())
            .file("gui/Equipment/equipment_prefix_retry_result.lua", optiontest::resultLayout())
            .file("gui/Equipment/equipment_prefix_list.lua", optiontest::listLayout())
            .file("gui/Equipment/equipment_prefix_retry.lua", optiontest::retryLayout());
        // The home page's character detail with its ranking page.
        for (const auto& [path, layout] : chardetailtest::detailLayouts()) {
            m_extra.file(path, layout);
        }
        const rankingtest::Picture picture = [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        };
        rankingtest::addRankingPictures(m_extra, picture);
        chardetailtest::addDetailPictures(m_extra, picture);
        m_extra.file("gui/community/test/frame.png", png(8, 8, engine::Color4B(70, 70, 70, 255)))
            .file("json_resource/ranking_texts.json", rankingtest::kRankingTexts)
            .file(
                "json_resource/telop_settings.json",
                R"({"telop_settings": {"label_color": {"default": {"enabled": true, "red": 255, "green": 255,)"
                R"( "blue": 255}}}})");
        for (const char* picture : {ItemSelectorIcon::kBasePath, ItemSelectorIcon::kSelectionPath,
                                    EquipmentPrefixSkillArea::kHeaderPicture}) {
            m_extra.file(picture, png(80, 80, engine::Color4B(90, 90, 90, 255)));
        }
        // The list names its sale results by the table's full path.
        std::string texts = selecttest::kSelectTexts;
        // The texts go in before the last closing brace of the JSON, with a leading comma: {"a":
        // 1} turns into {"a": 1, "equipment_texts": {...}}. The fixture's texts must therefore
        // hold at least one member. The price of 100 and the words "Money overflows", "Keep?" and
        // "Money cap" are what the re-roll and sale tests check for.
        texts.insert(
            texts.rfind('}'),
            R"(, "equipment_texts": {"sell_money_warning": "Money overflows",)"
            R"( "option": {"retry_payment_price": 100, "retry_result_select": {"confirm_writeback": "Keep?"}},)"
            R"( "shop_texts": {"sell_result_texts": {"not_money_limit": "Money cap"}}})");
        addScreenFilesWithSettings(
            selecttest::selectLayout(), texts,
            {"./json_resource/ranking_texts.json", "./json_resource/telop_settings.json"});
        goOnline();
    }

    ~EquipmentEndToEndTest() override
    {
        // The windows go down before the job tables, the front HUD and the storage, since a
        // closing window may still use them; the equipment list, for one, stores its choices when
        // it leaves. The ports are members and outlive this body, so they also still answer during
        // the teardown.
        OwnManager::getInstance()->event.removeEventListener(OwnManager::UpdateStatus, this);
        gui::WindowManager::terminateAllWindowSync();
        JobAbilityStatusChangeTable::terminate();
        JobInfoDictionary::terminate();
        DefaultFrontHUD::terminate();
        LocalStorageUserAccessor::clear();
    }

    void send(const std::string& bytes) { m_game.peer().sendGameProcedure(bytes); }

    // The server's transfer of the eight boxes; `unfinished` gets no end marker.
    void transfer(std::optional<e_ItemBoxType> unfinished = std::nullopt, uidItemUID protectedUid = 0)
    {
        // The sequence is fixed: the list of boxes, their capacities, then each box's items
        // between a start and an end marker, and the weapon order last. protectedUid marks one
        // item as protected; its default 0 matches no owned item.
        const GmClProto::t_CUID cuid(0, static_cast<std::int32_t>(selecttest::kOwner));
        GmClProto::t_arrItemBoxInfoOne boxes;
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            GmClProto::t_ItemBoxInfoOne box;
            box.iBoxType = static_cast<std::uint32_t>(type);
            boxes.add(box);
        }
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_BOX_INFO, cuid, boxes));
        for (const auto& [type, capacity] : kCapacities) {
            send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_BOX_CAPACITY, static_cast<unsigned>(type),
                                     capacity.first, capacity.second));
        }
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            const int box = static_cast<int>(type);
            send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, cuid, box,
                                     marker(0)));
            GmClProto::t_arrItemInfoOne items;
            // A box without items gets its two markers and no item message between them, so an
            // empty box counts as received just like a filled one.
            bool any = false;
            for (const Owned& item : kOwned) {
                if (item.box == type) {
                    GmClProto::t_ItemInfoOne one = record(item);
                    one.bIsProtected = item.uid == protectedUid;
                    items.add(one);
                    any = true;
                }
            }
            if (any) {
                send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO, cuid, box, items));
            }
            // With the default of nullopt the comparison is true for each type and all boxes are
            // finished. A named type keeps its start marker and its items but never gets marker 1,
            // which leaves it short of the received state.
            if (type != unfinished) {
                send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, cuid, box,
                                         marker(1)));
            }
        }
        // Five slots, W1 in the first and 0 for the empty ones. The message goes out after all
        // others, so the wait below can take a filled order as the sign that the transfer has come
        // in.
        GmClProto::weapon_order order;
        for (const uidItemUID uid : {kW1, uidItemUID{0}, uidItemUID{0}, uidItemUID{0}, uidItemUID{0}}) {
            order.add(toProtocolItemUID(uid));
        }
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_LOAD_WEAPON_ORDER, order));
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on with incomplete boxes and fails at its next check.
        ASSERT_TRUE(harness().runUntil(
            [] {
                const ItemBox* pWeapons = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON);
                return pWeapons && !pWeapons->getOrder().empty();
            },
            600));
    }

    // Item messages of one box, as the server sends them after a change.
    void itemMessage(e_ItemBoxType type, const std::vector<GmClProto::t_ItemInfoOne>& records)
    {
        // Unlike transfer(), no markers surround the items: the message changes a box that was
        // already received. Several records are applied from one message in the order given, so an
        // item may be added and taken out again within it.
        GmClProto::t_arrItemInfoOne items;
        for (const auto& item : records) {
            items.add(item);
        }
        send(itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_ITEM_INFO,
                                 GmClProto::t_CUID(0, static_cast<std::int32_t>(selecttest::kOwner)),
                                 static_cast<int>(type), items));
    }

    // Adds up the handlers registered on the equipment boxes. The first test takes the sum before
    // a screen opens and again after the screens have closed; a higher second number means that a
    // closed screen still listens. The box pointers are used unchecked, so the boxes have to
    // exist.
    std::size_t listeners() const
    {
        std::size_t count = 0;
        for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
            count += ItemBoxManager::getItemBox(type)->getEventHandlerCount();
        }
        return count;
    }

    // The home menu's equipment button, through the entry window, up to the select screen.
    std::shared_ptr<SelectEquipment> enterByTheHomeMenu()
    {
        DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance();
        // The HUD is a singleton and a component can have only one parent, so it is put on the
        // scene just once; a test may have done so itself or enter a second time.
        if (pHud->getParent() == nullptr) {
            m_pRoot->addChildComponent(pHud);
            settle();
        }
        // The event opens the entry window, which waits for the boxes and then makes way for the
        // select screen. The result is null when the screen has not come up within the short run
        // after it, as happens while a box is unfinished.
        menu::main::selectorEvent(menu::main::kSelectorEvent_Equipment).dispatch(nullptr);
        harness().runFor(0.1);
        return stacked<SelectEquipment>();
    }

    std::shared_ptr<SelectEquipment> openWithTheSpareInSlotOne()
    {
        // Leaves the select screen with W2 in slot 1 of the working copy while the server still
        // knows only W1 as equipped. That difference is what makes the back key start the store
        // request. Null comes back if the screen did not open.
        transfer();
        std::shared_ptr<SelectEquipment> pScreen = enterByTheHomeMenu();
        if (pScreen) {
            settle(120);
            chooseInSlotOne(*pScreen, kW2);
        }
        return pScreen;
    }

    // A weapon slot tap opens the change screen.
    std::shared_ptr<ChangeEquipment> tapSlotOne(SelectEquipment& screen)
    {
        // The icon's handler is called directly with the slot's arguments instead of touching the
        // icon; protectSlotZero() uses the same handler with a hold event.
        screen.onSelectWeaponIcon(nullptr, slotArgs(1));
        settle();
        return stacked<ChangeEquipment>();
    }

    // The candidate's detail window from the change screen, and its OK.
    void choose(ChangeEquipment& change, uidItemUID candidate)
    {
        // The handler takes an engine object, so the board's shared pointer has to be wrapped in a
        // capsule, just as the list's own touch events carry it. The RefPtr keeps the capsule
        // alive over the call.
        engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> pBoard;
        for (const auto& pOne : change.getBoardList()->getBoards()) {
            if (pOne->getItemUID() == candidate) {
                pBoard = engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>>(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pOne));
            }
        }
        ASSERT_TRUE(pBoard);
        change.onRequestEquipmentDetail(pBoard.get());
        settle();
        const auto pDetail = stacked<EquipmentDetailWindow>();
        ASSERT_TRUE(pDetail);
        // A before uid of 0 means that the slot was empty. This helper therefore fits only an
        // empty slot, such as slot 1 after transfer().
        EXPECT_EQ(pDetail->getBeforeItemUID(), 0U);
        EXPECT_EQ(pDetail->getAfterItemUID(), candidate);
        // The OK closes the detail window and the change screen; the second of running time lets
        // them go before the caller looks at the select screen again.
        touch(pDetail->getOKCommandButton());
        harness().runFor(1.0);
    }

    void chooseInSlotOne(SelectEquipment& screen, uidItemUID candidate)
    {
        const auto pChange = tapSlotOne(screen);
        ASSERT_TRUE(pChange);
        choose(*pChange, candidate);
    }

    // A hold on weapon slot 0 opens the detail window alone; the protect toggle, then the background.
    void protectSlotZero(SelectEquipment& screen)
    {
        // A hold shows the item now in the slot without opening the change screen, so the detail
        // window has W1 on its before side.
        screen.onSelectWeaponIcon(nullptr, slotArgs(0, gui::kEvent_TouchHold));
        settle();
        const auto pDetail = stacked<EquipmentDetailWindow>();
        ASSERT_TRUE(pDetail);
        EXPECT_EQ(pDetail->getBeforeItemUID(), kW1);
        EXPECT_EQ(pDetail->getButtonViewFlg(), 14);
        gui::ToggleButton* pProtect = pDetail->getProtectButton();
        ASSERT_NE(pProtect, nullptr);
        // The toggle's state is set by hand and the touch then only reports it: the tests end up
        // with exactly the state set here, so the touch does not flip it a second time. Touching
        // the background afterwards closes the window.
        pProtect->setSelected(true);
        touch(pProtect);
        touch(pDetail->getBackground());
        harness().runFor(0.5);
    }

    static void pressBack(SelectEquipment& screen)
    {
        // The key goes straight to the screen's handler, past the dispatcher. With an unchanged
        // set it closes the screen, with changes it starts the commit chain, and without a weapon
        // it only shows a text.
        KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
        screen.onKeypadClicked(&back);
    }

    // What the client sent since the login, but the quest trophies the home menu asks for.
    std::vector<std::string> requests() const
    {
        // The tests address requests by their index and compare their number, so the trophy
        // request, whose moment depends on the home menu, is taken out first. Each call builds a
        // new list from all that was sent, so a list kept by a test does not grow.
        std::vector<std::string> ours;
        for (const std::string& bytes : sent()) {
            if (testkit::GameProcedureReader(bytes).procedureId() !=
                Ids::FUNCTION_ID_C_GMCL_QUEST_TROPHY_INFO_REQ) {
                ours.push_back(bytes);
            }
        }
        return ours;
    }

    // Waits for the client's next request and returns its bytes.
    std::string awaitRequest(std::size_t index)
    {
        // Index 0 is the first request, so the wait ends once the list is longer than the index.
        // On a timeout the failure is recorded and an empty string comes back, which then also
        // fails the caller's comparison of the bytes.
        EXPECT_TRUE(harness().runUntil([&] { return requests().size() > index; }, 600))
            << "request " << index;
        // The extra time gives a request sent too early the chance to show up. Without it a check
        // such as requests().size() == 1 right after this call could pass just before a second
        // request left.
        harness().runFor(0.2);
        const auto all = requests();
        return all.size() > index ? all[index] : std::string();
    }

    static std::uint32_t requestId(const std::string& bytes)
    {
        // Reads the first field of a request as its number. That holds for the protect, store and
        // equip requests; the sale and the weapon order start with other data and are not to be
        // passed here.
        testkit::GameProcedureReader reader(bytes);
        return reader.u32();
    }

    // Request numbers count in their low half; the high half is the time.
    static std::uint32_t lowHalf(std::uint32_t id) { return id & 0xFFFFU; }

    static std::string favAnswer(std::uint32_t procedure, std::uint32_t id, int result)
    {
        GmClProto::fav_result status;
        status.value = static_cast<decltype(status.value)>(result);
        // The equip response has one more field than the store response, the list of items that
        // could not be equipped. It is empty here; the test of a failed equip builds its own
        // answer with W2 in that list. A result of 0 is taken as success by the chain.
        if (procedure == Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response) {
            return itemtest::procedure(procedure, id, status, GmClProto::fav_items());
        }
        return itemtest::procedure(procedure, id, status);
    }

    // Answers a request; once the client has dispatched the answer, its windows get a little time.
    void answer(const std::string& bytes)
    {
        // Unlike send(), this returns only after the client has handled the answer, so what the
        // answer causes can be checked right afterwards.
        EXPECT_TRUE(m_game.deliverAndAwaitDispatch(bytes));
        harness().runFor(0.3);
    }

    // The equipment list from the armour page's button, all tabs, sell mode and the automatic pick.
    std::shared_ptr<ListEquipment> openTheSellList(uidItemUID protectedUid = 0)
    {
        // Returns the list in sell mode with the automatic pick already made. With nothing
        // protected that pick is W4 alone; with W4 as protectedUid it is empty. The return is null
        // if either screen failed to open.
        transfer(std::nullopt, protectedUid);
        const auto pScreen = enterByTheHomeMenu();
        if (!pScreen) {
            return nullptr;
        }
        settle(120);
        touch(pScreen->getRoot()->findChildComponentByName<gui::Component>("EquipmentListButton"));
        settle();
        harness().runFor(1.0);
        std::shared_ptr<ListEquipment> pList = stacked<ListEquipment>();
        // The list takes the select screen's place instead of standing above it.
        EXPECT_FALSE(stacked<SelectEquipment>());
        if (!pList) {
            return pList;
        }
        // As with the protect toggle, the touch reports a tab but does not change its state, so
        // the four tabs are set by hand first, with tabAll as the only selected one.
        for (const char* tab : {"tabAll", "tabWeapon", "tabProtector", "tabAccessory"}) {
            pList->getPart(tab)->setSelected(std::string(tab) == "tabAll");
        }
        touch(pList->getPart("tabAll"));
        touch(pList->getPart("btnStateChangeSell"));
        touch(pList->getPart("btnAutoSelect"));
        return pList;
    }

    // The sell button, then OK twice: one request, checked byte for byte.
    std::shared_ptr<SellEquipmentConfirm> confirmTheSale(ListEquipment& list)
    {
        std::shared_ptr<SellEquipmentConfirm> pConfirm = tapSell(list);
        if (!pConfirm) {
            return pConfirm;
        }
        // The second OK arrives while the first request is still without an answer and must not
        // send another. The bytes checked here are those of the first request; the callers prove
        // that there was no second one by counting the requests later.
        touch(pConfirm->getPart("btnOk"));
        touch(pConfirm->getPart("btnOk"));
        EXPECT_EQ(awaitRequest(0), saleOfTheCheapWeapon());
        return pConfirm;
    }

    std::shared_ptr<SellEquipmentConfirm> tapSell(ListEquipment& list)
    {
        // A disabled button would swallow the touch and the missing confirmation would be hard to
        // explain, so its state is checked first. The result is null if the confirmation did not
        // open, which is the normal course while a changed protection still has to be sent.
        EXPECT_TRUE(static_cast<gui::Button*>(list.getPart("btnSell"))->isEnabled());
        touch(list.getPart("btnSell"));
        settle();
        harness().runFor(0.5);
        return stacked<SellEquipmentConfirm>();
    }

    static std::string saleOfTheCheapWeapon()
    {
        // The expected request for W4, whose uid stands in it as high word 0 and low word 1004.
        // There is no changing request number in it, so the same bytes fit each of the sale tests
        // and can be compared whole.
        testkit::GameProcedureWriter sale(Ids::FUNCTION_ID_C_GMCL_SELL_ITEM_REQ);
        sale.i32(0).i32(0).u32(1).i32(0).i32(static_cast<std::int32_t>(kW4)).i32(1).i32(100).u32(0);
        return sale.bytes();
    }

    // The list's board of one item, as its touch events carry it.
    static engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> boardOf(const ListEquipment& list,
                                                                                 uidItemUID uid)
    {
        // Gives an empty reference when the list has no board for the uid; the caller has to check
        // it before passing it to a handler.
        for (const auto& pOne : list.getBoardList()->getBoards()) {
            if (pOne->getItemUID() == uid) {
                return engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>>(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pOne));
            }
        }
        return {};
    }

    void setMoney(std::uint32_t money)
    {
        // The mask names money as the one field that counts, so the zeros in the rest of this
        // record are not taken over as the player's other values.
        GmClProto::t_ObjectParamOne param;
        param.ulMask = ObjectParam::kMask_Money;
        param.ulMoney = money;
        OwnManager::getInstance()->setPlayerParam(param);
    }

    static std::string saleAnswer(int result)
    {
        // The answer to a sale is the result code alone, without the request number that the
        // protect, favorite and fusion answers carry.
        GmClProto::e_GmClSellResult code;
        code.value = result;
        return itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SELL_ITEM_REQ_Response, code);
    }

    static std::string label(const ListEquipment& list, const char* name)
    {
        // The cast is unchecked: the name must be that of a TTF label in the list's layout.
        return static_cast<gui::LabelTTF*>(list.getPart(name))->getText();
    }

    static std::vector<std::size_t> rowCells(const SellEquipmentConfirm& confirm)
    {
        // One number per row of the confirmation's icon area, the count of its cells. A sale of
        // one item gives 5, 5, 5, 5, which is one icon and 19 fillers.
        std::vector<std::size_t> cells;
        const auto* pList = static_cast<gui::ScrollArea*>(confirm.getPart("scrollItemList"));
        const gui::Component::ComponentList* pRows = pList->getGroup()->getChildComponents();
        // A component without children may return a null list. The conditional then yields an
        // empty list, and in the other case a copy; either way the loop keeps that temporary alive
        // until it ends.
        for (const auto& pRow : pRows ? *pRows : gui::Component::ComponentList()) {
            const gui::Component::ComponentList* pCells = pRow->getChildComponents();
            cells.push_back(pCells ? pCells->size() : 0);
        }
        return cells;
    }

    // Counts the lines that hold the text, where contains() would only tell whether there is one.
    // The status test needs this to see that the update was logged once and not several times.
    long logged(const std::string& text)
    {
        const std::vector<std::string> lines = log().lines();
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    static std::string caption(gui::Button* pButton)
    {
        // A missing button or label comes back as a text of its own, so the comparison fails with
        // a readable message instead of reading through a null pointer.
        const gui::Label* pLabel = pButton ? pButton->getNormalLabel() : nullptr;
        return pLabel ? pLabel->getText() : std::string("(no label)");
    }

    static long shownRows(const ListEquipment& list, uidItemUID uid)
    {
        // Looks at the items the list is meant to display, not at the boards drawn for them. The
        // result is 1 for an item that is still listed and 0 after its sale; an item listed twice
        // would show as 2.
        const auto& items = list.getBoardList()->getDisplayItems();
        return std::count_if(items.begin(), items.end(),
                             [uid](const auto& pInfo) { return pInfo->uid == uid; });
    }

    // The members are set up in this order before the constructor's body runs and taken down in
    // reverse after the destructor's body. The ports are thus in place when the body makes
    // OwnManager anew, and the storage directory is the last of them to go.
    testkit::TemporaryDirectory m_data{"equipment-end-to-end"};
    testkit::ScopedPort<EquippedItemStatusPort> m_equipped{std::make_unique<CharacterEquippedItemStatus>()};
    testkit::ScopedPort<JobStatusPort> m_jobStatus{std::make_unique<CharacterJobStatus>()};
    int m_statusUpdates = 0;
    testkit::ScopedPort<ItemPort> m_items{std::make_unique<NetworkItem>()};
    testkit::ScopedPort<FavoritePort> m_favoriteAnswers{std::make_unique<NetworkFavoriteEquipments>()};
    testkit::ScopedPort<EquipmentSixthSensePort> m_sixthSense{std::make_unique<ItemSixthSense>()};
    testkit::ScopedPort<EquipmentViewPort> m_views{std::make_unique<ItemIconViews>()};
    testkit::ScopedPort<ItemModelPort> m_questItems{std::make_unique<QuestItemModel>()};
    testkit::ScopedPort<FeatureWindowsPort> m_windows{std::make_unique<HudEquipmentWindows>()};
    // The plain pointer is declared before the port because the port's initialiser reads it;
    // swapping the two would hand over an unset pointer. The port then owns the object, and
    // m_pNotices only lets the tests read the questions and call the answers. m_pOwn and m_ownPort
    // work the same way.
    NoticesAndQuestions* m_pNotices = new NoticesAndQuestions(m_shown, m_dismissals);
    testkit::ScopedPort<ItemNoticePort> m_notices{std::unique_ptr<ItemNoticePort>(m_pNotices)};
    FakeOwnCharacter* m_pOwn = new FakeOwnCharacter();
    testkit::ScopedPort<OwnCharacterPort> m_ownPort{std::unique_ptr<OwnCharacterPort>(m_pOwn)};
};

// The long way through a successful commit: transfer, entry, slot change, protect toggle, then
// protect, store, equip and weapon order, each answered before the next is expected, and at last
// the server's own item messages. Later steps build on the request indexes and on the state left
// by the earlier ones.
TEST_F(EquipmentEndToEndTest, EquipProtectAndCommitThenTheServersItemMessagesReachTheBoxes)
{
    // The boxes' transfer: the own status follows the equipped weapon once the burst is over.
    harness().runFor(CharacterStatus::kNotifyDelay + CharacterStatus::kNotifyInterval);
    m_statusUpdates = 0;
    log().clear();
    transfer();
    // Twice the delay and interval leaves room for a second notice. The count of exactly 1 thus
    // shows that the many messages of the transfer were gathered into one update.
    harness().runFor(2.0 * (CharacterStatus::kNotifyDelay + CharacterStatus::kNotifyInterval));
    EXPECT_EQ(m_statusUpdates, 1);
    EXPECT_EQ(logged("player status update"), 1);
    EXPECT_EQ(OwnManager::getInstance()->getCharacterStatus().attack, 100 + 120) << "the job's and W1's";
    for (const e_ItemBoxType type : s_equipCheckBoxTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        ASSERT_NE(pBox, nullptr);
        EXPECT_EQ(pBox->getState(), ItemBox::kReceived);
        EXPECT_EQ(pBox->getCapacity(), kCapacities.at(type).first);
        EXPECT_EQ(pBox->getMaxCapacity(), kCapacities.at(type).second);
    }
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(kW3)->src->rarity, 1);
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder(),
              (std::vector<uidItemUID>{kW1, 0, 0, 0, 0}));
    EXPECT_FALSE(log().contains("ItemPort::"));
    // Taken after the transfer and before the first window opens, as the number to return to when
    // the windows are closed again.
    const std::size_t listening = listeners();

    // The home menu's button: the entry window, then the select screen in the HUD's rectangle.
    DefaultFrontHUD* pHud = DefaultFrontHUD::getInstance();
    m_pRoot->addChildComponent(pHud);
    settle();
    // The steps of enterByTheHomeMenu() are repeated here with a shorter first wait, because the
    // entry window is gone again by the time that helper returns and could not be checked.
    menu::main::selectorEvent(menu::main::kSelectorEvent_Equipment).dispatch(nullptr);
    settle(1);
    EXPECT_TRUE(stacked<EquipmentEntryWindow>());
    harness().runFor(0.1);
    std::shared_ptr<SelectEquipment> pScreen = stacked<SelectEquipment>();
    ASSERT_TRUE(pScreen);
    EXPECT_FALSE(stacked<EquipmentEntryWindow>());
    EXPECT_EQ(pScreen->getLayoutRect(), pHud->getTargetRect());
    settle(120);
    const SelectArmorPage& armor = *pScreen->getArmorPage();
    ASSERT_EQ(armor.getWeaponIcons().size(), 5U);
    EXPECT_EQ(armor.getWeaponIcons()[0]->getShownItemUID(), kW1);
    for (std::size_t slot = 1; slot < 5; ++slot) {
        EXPECT_TRUE(armor.getWeaponIcons()[slot]->isEmpty());
        EXPECT_FALSE(armor.getWeaponIcons()[slot]->isLocked());
    }
    EXPECT_EQ(armor.getProtectorIcons().at(0)->getShownItemUID(), kP1);

    // Weapon slot 1 through the change screen: its rules, the candidates, the detail window's OK.
    std::shared_ptr<ChangeEquipment> pChange = tapSlotOne(*pScreen);
    ASSERT_TRUE(pChange);
    std::shared_ptr<ChangeEquipment::Event> pEvent = pChange->getEvent();
    ASSERT_TRUE(pEvent);
    EXPECT_EQ(pEvent->equipRegionMask, 1U << kWeaponRegion);
    EXPECT_EQ(pEvent->jobMask, 1U << 3U);
    EXPECT_FALSE(pEvent->isPvP);
    EXPECT_EQ(pEvent->categories, (std::vector<item::category::ID>{101}));
    std::vector<uidItemUID> candidates;
    for (const auto& pInfo : pChange->getBoardList()->getDisplayItems()) {
        candidates.push_back(pInfo->uid);
    }
    // W1 is missing because it sits in the weapon box, P1 and M1 because their category is not
    // 101. The rest follow the "Rarity down" sort: 3, 1, 0.
    EXPECT_EQ(candidates, (std::vector<uidItemUID>{kW2, kW3, kW4}));
    EXPECT_FALSE(pChange->getTargetView()->isVisible());
    EXPECT_EQ(caption(pChange->getSortButton()), "Rarity down");
    EXPECT_EQ(caption(pChange->getFilterButton()), "Everything");
    // The event and, further down, the change screen are released as soon as they are done with. A
    // reference kept here would hold the closed screen alive, and its listeners would still be
    // counted at the end.
    pEvent.reset();
    choose(*pChange, kW2);
    pChange.reset();
    EXPECT_EQ(pScreen->getState(), State::Select);
    EXPECT_EQ(armor.getWeaponIcons()[1]->getShownItemUID(), kW2);

    // The protect toggle changes the working copy only.
    protectSlotZero(*pScreen);
    EXPECT_TRUE(pScreen->getNormalDataSet()->inventory->findItemInfo(s_equipCheckBoxTypes, kW1)->isProtected);
    EXPECT_FALSE(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW1)->isProtected);
    // Neither the slot change nor the toggle talks to the server; the requests start with the back
    // key.
    EXPECT_TRUE(requests().empty());

    // The back key: each request only on the previous answer.
    pressBack(*pScreen);
    const std::string protect = awaitRequest(0);
    const std::uint32_t id1 = requestId(protect);
    testkit::GameProcedureWriter protectRequest(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    // The request groups items by box: number, box type, a count of 1, W1's uid with the high word
    // first, and the new protection state.
    protectRequest.u32(id1)
        .u32(static_cast<std::uint32_t>(ITEM_BOX_TYPE_WEAPON))
        .u32(1)
        .i32(0)
        .i32(static_cast<std::int32_t>(kW1));
    protectRequest.boolean(true);
    EXPECT_EQ(protect, protectRequest.bytes());
    // The store request must not be out yet, since the protect answer has not been given.
    // awaitRequest() has already waited a little longer, so an early one would be seen here.
    EXPECT_EQ(requests().size(), 1U);
    GmClProto::protect_result protectOK;
    protectOK.value = GmClProto::protect_result::OK;
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, id1, protectOK));

    const std::string store = awaitRequest(1);
    const std::uint32_t id2 = requestId(store);
    // Only the low halves are compared, because the time in the high half may have moved on
    // between two requests.
    EXPECT_EQ(lowHalf(id2), lowHalf(id1) + 1);
    testkit::GameProcedureWriter storeRequest(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    // After the set's name and number come six uid lists: the protector P1, the five weapon slots
    // with 0 for each empty one, and four lists without an entry. The set is stored whole, not as
    // a difference to the earlier one.
    storeRequest.u32(id2).u32(0).u32(0).text("Set 0").u32(3);
    uids(storeRequest, {kP1});
    uids(storeRequest, {kW1, kW2, 0, 0, 0});
    for (int list = 0; list < 4; ++list) {
        uids(storeRequest, {});
    }
    EXPECT_EQ(store, storeRequest.bytes());
    EXPECT_EQ(requests().size(), 2U);
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, id2, 0));

    const std::string equip = awaitRequest(2);
    const std::uint32_t id3 = requestId(equip);
    EXPECT_EQ(lowHalf(id3), lowHalf(id2) + 1);
    // The equip request names the stored set and no items, which is why it may go out only after
    // the store was accepted.
    EXPECT_EQ(
        equip,
        testkit::GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES).u32(id3).u32(0).bytes());
    EXPECT_EQ(requests().size(), 3U);
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, id3, 0));

    const std::string order = awaitRequest(3);
    testkit::GameProcedureWriter orderRequest(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER);
    uids(orderRequest, {kW1, kW2, 0, 0, 0});
    EXPECT_EQ(order, orderRequest.bytes());
    // The client's own box already has the new order although the server has not answered yet. The
    // screen, however, stays until the answer has come.
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getOrder(),
              (std::vector<uidItemUID>{kW1, kW2, 0, 0, 0}));
    EXPECT_TRUE(stacked<SelectEquipment>());
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_STORE_WEAPON_ORDER_Response,
                               GmClProto::weapon_order_result(GmClProto::weapon_order_result::OK)));
    settle(20);
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    // Drops the test's reference first, so that nothing here holds the closed screen when the log
    // is searched for its shutdown.
    pScreen.reset();
    EXPECT_TRUE(log().contains("WindowManager: shutdown<jqv::SelectEquipment> : OK"));
    EXPECT_EQ(requests().size(), 4U) << "no sixth-sense or PvP request while their pieces stand aside";

    // The server's item messages after the commit reach the boxes and every copy that follows them.
    std::vector<std::shared_ptr<WorkingItemInventory>> copies(2);
    for (auto& pCopy : copies) {
        pCopy = std::make_shared<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>(), true);
    }
    // The move of W2 takes two messages: a stack of 0 takes it out of the inventory, then the
    // weapon box brings it in. The wait is for the second one, and the first was sent earlier, so
    // both boxes can be checked after it.
    itemMessage(ITEM_BOX_TYPE_INVENTORY, {record(owned(kW2), 0)});
    GmClProto::t_ItemInfoOne w1 = record(owned(kW1));
    w1.bIsProtected = true;
    itemMessage(ITEM_BOX_TYPE_WEAPON, {w1, record(owned(kW2))});
    ASSERT_TRUE(harness().runUntil(
        [] { return ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW2) != nullptr; }, 600));
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(kW2), nullptr);
    EXPECT_TRUE(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW1)->isProtected);
    for (const auto& pCopy : copies) {
        EXPECT_FALSE(pCopy->findItemInfo({ITEM_BOX_TYPE_INVENTORY}, kW2));
        EXPECT_TRUE(pCopy->findItemInfo({ITEM_BOX_TYPE_WEAPON}, kW2));
        const auto pW1 = pCopy->findItemInfo({ITEM_BOX_TYPE_WEAPON}, kW1);
        ASSERT_TRUE(pW1);
        EXPECT_TRUE(pW1->isProtected);
    }
    // The copies listen to the boxes themselves; without letting them go first they would be
    // counted as listeners left over.
    copies.clear();

    settle(30);
    EXPECT_EQ(listeners(), listening) << "no listener of a closed screen is left";
    EXPECT_FALSE(log().contains("ItemPort::"));
    EXPECT_FALSE(log().contains("FavoritePort::"));
    EXPECT_FALSE(log().contains("Assert failed"));
}

// A refused protect does not stop the chain: the store request still follows, and the text names
// the box that was refused. Both are checked in that order, since the text may appear only once
// the store request is out.
TEST_F(EquipmentEndToEndTest, ARefusedProtectGoesOnAndNamesTheWeaponBoxAfterTheStoreWasSent)
{
    const auto pScreen = openWithTheSpareInSlotOne();
    ASSERT_TRUE(pScreen);
    protectSlotZero(*pScreen);
    pressBack(*pScreen);
    const std::uint32_t id1 = requestId(awaitRequest(0));
    GmClProto::protect_result refused;
    refused.value = static_cast<decltype(refused.value)>(1);
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, id1, refused));
    EXPECT_EQ(testkit::GameProcedureReader(awaitRequest(1)).procedureId(),
              Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Protect failed:\n・Weapons\n"}));
}

// The store succeeds and the equip is refused with W2 as the failed item. W2 goes back to the
// inventory of the working copy, which makes the set equal to the server's again, so the second
// back key finds nothing to send and closes the screen. The total stays at two requests, store and
// equip.
TEST_F(EquipmentEndToEndTest, AFailedEquipPutsTheWeaponBackAndTheNextBackKeyLeavesWithoutResending)
{
    std::shared_ptr<SelectEquipment> pScreen = openWithTheSpareInSlotOne();
    ASSERT_TRUE(pScreen);
    pressBack(*pScreen);
    // No protection was changed here, so the chain skips the protect request and the store request
    // has index 0.
    const std::uint32_t storeId = requestId(awaitRequest(0));
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId, 0));
    const std::uint32_t equipId = requestId(awaitRequest(1));
    GmClProto::fav_result failed;
    failed.value = GmClProto::fav_result::FORBIDDEN;
    GmClProto::fav_items failedItems;
    failedItems.add(toProtocolItemUID(kW2));
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, equipId, failed,
                               failedItems));
    settle();
    EXPECT_TRUE(log().contains("Failed Item : 1002"));
    EXPECT_TRUE(log().contains("Name is Item1002"));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Forbidden", "Equip failed"}));
    EXPECT_TRUE(pScreen->getNormalDataSet()->inventory->findItemInfo({ITEM_BOX_TYPE_INVENTORY}, kW2));
    EXPECT_EQ(pScreen->getState(), State::Select);
    EXPECT_TRUE(stacked<SelectEquipment>());

    pressBack(*pScreen);
    settle(20);
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncSucceeded);
    harness().runFor(0.5);
    EXPECT_EQ(requests().size(), 2U);
}

// The detail window opened by a hold shows W1 alone, and its OK takes the weapon off. With no
// weapon left the back key shows its text, keeps the screen in the Select state and sends nothing.
TEST_F(EquipmentEndToEndTest, WithoutAWeaponTheBackKeyShowsItsTextAndSendsNothing)
{
    transfer();
    const auto pScreen = enterByTheHomeMenu();
    ASSERT_TRUE(pScreen);
    settle(120);
    pScreen->onSelectWeaponIcon(nullptr, slotArgs(0, gui::kEvent_TouchHold));
    settle();
    const auto pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    touch(pDetail->getOKCommandButton());
    harness().runFor(0.5);
    EXPECT_TRUE(pScreen->getArmorPage()->getWeaponIcons()[0]->isEmpty());
    pressBack(*pScreen);
    settle(5);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"No weapon"}));
    EXPECT_TRUE(stacked<SelectEquipment>());
    EXPECT_EQ(pScreen->getState(), State::Select);
    harness().runFor(0.5);
    EXPECT_TRUE(requests().empty());
}

TEST_F(EquipmentEndToEndTest, ALostStoreAnswerAbandonsTheCloseAfterFifteenSecondsAndALateOneSendsNothing)
{
    const auto pScreen = openWithTheSpareInSlotOne();
    ASSERT_TRUE(pScreen);
    pressBack(*pScreen);
    const std::uint32_t storeId = requestId(awaitRequest(0));
    // Together with the 0.2 seconds within awaitRequest() about 13.7 seconds have passed, still
    // short of the fifteen. The 2.0 that follow bring it to about 15.7, so the state is checked on
    // both sides of the limit.
    harness().runFor(13.5);
    EXPECT_EQ(pScreen->getState(), State::RequestStoreFavorites);
    harness().runFor(2.0);
    EXPECT_EQ(pScreen->getState(), State::Select);
    EXPECT_EQ(pScreen->getSyncStatus(), SelectEquipment::kSyncFailed);
    EXPECT_TRUE(stacked<SelectEquipment>());
    // The late answer carries the right number and is a success, so only the abandoned state can
    // keep the client from going on to the equip request.
    answer(favAnswer(Ids::FUNCTION_ID_C_GMCL_STORE_SET_IN_FAVORITES_Response, storeId, 0));
    harness().runFor(0.5);
    EXPECT_EQ(requests().size(), 1U) << "no equip request follows a late answer";
}

TEST_F(EquipmentEndToEndTest, BoxesWithoutTheirEndMarkerShowTheirPopUpAfterFifteenSecondsAndNoScreen)
{
    // The last box type gets its items but no end marker, so the entry window goes on waiting. It
    // opened within enterByTheHomeMenu(), and 0.1 + 15.5 seconds carry it past its fifteen-second
    // limit.
    transfer(ITEM_BOX_TYPE_UNNAMED);
    EXPECT_EQ(enterByTheHomeMenu(), nullptr);
    EXPECT_TRUE(stacked<EquipmentEntryWindow>());
    harness().runFor(15.5);
    settle();
    EXPECT_FALSE(stacked<EquipmentEntryWindow>());
    EXPECT_FALSE(stacked<SelectEquipment>());
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Boxes not ready"}));
}

TEST_F(EquipmentEndToEndTest, AnItemAddedAndRemovedInOneMessageLeavesNoTraceWhileTheScreenIsUp)
{
    transfer();
    const auto pScreen = enterByTheHomeMenu();
    ASSERT_TRUE(pScreen);
    settle(120);
    // A uid outside kOwned, so it cannot be mixed up with an item of the transfer. Level, price
    // and attack keep their defaults of 1, 0 and 0.
    const Owned passing{4242, ITEM_BOX_TYPE_INVENTORY, 101, 2, kWeaponRegion};
    // The second record, with a stack of 0, takes back what the first one added. The box and the
    // working copies of both data sets must agree that the item is gone, whatever they did in
    // between.
    itemMessage(ITEM_BOX_TYPE_INVENTORY, {record(passing), record(passing, 0)});
    harness().runFor(0.5);
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(passing.uid), nullptr);
    EXPECT_FALSE(pScreen->getNormalDataSet()->inventory->findItemInfo(s_equipCheckBoxTypes, passing.uid));
    EXPECT_FALSE(pScreen->getPvPDataSet()->inventory->findItemInfo(s_equipCheckBoxTypes, passing.uid));
    EXPECT_TRUE(stacked<SelectEquipment>());
}

// A full sale: W4 is picked, confirmed and sold, the confirmation goes away and the list loses the
// row and the selection.
TEST_F(EquipmentEndToEndTest, TheAutomaticPickSellsTheCheapWeaponAndTheListRebuildsWithoutIt)
{
    const auto pList = openTheSellList();
    ASSERT_TRUE(pList);
    // W3 is above the rarity ceiling, M1 a material, W1 equipped.
    EXPECT_EQ(pList->getSelection(), (std::vector<uidItemUID>{kW4}));
    EXPECT_EQ(label(*pList, "labelSelectNum"), "1");
    EXPECT_EQ(label(*pList, "labelPrice"), "30");
    const auto pConfirm = confirmTheSale(*pList);
    ASSERT_TRUE(pConfirm);
    EXPECT_EQ(pConfirm->getIcons().size(), 1U);
    EXPECT_EQ(rowCells(*pConfirm), (std::vector<std::size_t>{5, 5, 5, 5})) << "one icon and 19 fillers";
    EXPECT_EQ(static_cast<gui::LabelTTF*>(pConfirm->getPart("labelPoro"))->getText(), "30");
    EXPECT_TRUE(m_pNotices->questions.empty()) << "no warning for a cheap weapon";

    // The server takes the item first, then answers.
    itemMessage(ITEM_BOX_TYPE_INVENTORY, {record(owned(kW4), 0)});
    // By now the item has already left the box, so the confirmation has to cope with an answer
    // about an item that no longer exists there.
    answer(saleAnswer(GmClProto::e_GmClSellResult::E_GMCL_SELL_RESULT_SUCCESS));
    harness().runFor(0.5);
    EXPECT_FALSE(pConfirm->isRequesting());
    EXPECT_TRUE(log().contains("WindowManager: bringToBack<jqv::SellEquipmentConfirm>"));
    EXPECT_EQ(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(kW4), nullptr);
    EXPECT_EQ(shownRows(*pList, kW4), 0);
    EXPECT_TRUE(pList->getSelection().empty());
    EXPECT_EQ(label(*pList, "labelSelectNum"), "0");
    EXPECT_EQ(requests().size(), 1U);

    // Leaving the list keeps the sell mode's choices in the player's storage.
    gui::WindowManager::closeWindow(pList);
    settle(20);
    EXPECT_FALSE(stacked<ListEquipment>());
    LocalStorageUserAccessor::save();
    std::string stored;
    EXPECT_TRUE(LocalStorageUserAccessor::get(static_cast<LocalStorageUserDataCategory>(2),
                                              {"ListEquipmentSell_itemlist_setting", "sort", "tab0"},
                                              stored));
    EXPECT_EQ(stored, "3");
}

// Compared with a successful sale the item stays in the box and in the list, once. The
// confirmation still closes and the selection is still emptied, so the player has to pick again
// before another try.
TEST_F(EquipmentEndToEndTest, ARefusedSaleShowsItsTextClosesTheConfirmationAndKeepsTheItem)
{
    const auto pList = openTheSellList();
    ASSERT_TRUE(pList);
    const auto pConfirm = confirmTheSale(*pList);
    ASSERT_TRUE(pConfirm);
    answer(saleAnswer(GmClProto::e_GmClSellResult::E_GMCL_SELL_RESULT_NOT_MONEY_LIMIT));
    harness().runFor(0.5);
    EXPECT_FALSE(pConfirm->isRequesting());
    EXPECT_TRUE(log().contains("WindowManager: bringToBack<jqv::SellEquipmentConfirm>"));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"Money cap"}));
    EXPECT_NE(ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->getItemByUID(kW4), nullptr);
    EXPECT_EQ(shownRows(*pList, kW4), 1);
    EXPECT_TRUE(pList->getSelection().empty());
    EXPECT_EQ(requests().size(), 1U);
}

TEST_F(EquipmentEndToEndTest, NearTheMoneyCapTheWarningIsAskedBeforeTheSaleIsSent)
{
    const auto pList = openTheSellList();
    ASSERT_TRUE(pList);
    // With W4's price of 30 the sale would bring the money to 9999990 + 30 = 10000020, which is
    // enough for the warning. The money is set before the confirmation opens and takes its OK.
    setMoney(9999990);
    const auto pConfirm = tapSell(*pList);
    ASSERT_TRUE(pConfirm);
    touch(pConfirm->getPart("btnOk"));
    harness().runFor(0.5);
    EXPECT_EQ(m_pNotices->questions, (std::vector<std::string>{"Money overflows"}));
    EXPECT_TRUE(requests().empty());
    // Until this call the sale is held back. The yes sends it without a further touch of the OK
    // button.
    m_pNotices->answers.at(0)(true);
    EXPECT_EQ(awaitRequest(0), saleOfTheCheapWeapon());
    EXPECT_EQ(requests().size(), 1U);
}

// W4 starts out protected, so the automatic pick leaves it alone and the test picks it by hand
// after taking the protection off. The sale then needs two requests: first the changed protection,
// then the sale itself.
TEST_F(EquipmentEndToEndTest, AnUnprotectedWeaponIsSentUnprotectedBeforeTheConfirmationOpens)
{
    const auto pList = openTheSellList(kW4);
    ASSERT_TRUE(pList);
    EXPECT_TRUE(pList->getSelection().empty()) << "a protected weapon is never picked";
    const auto pBoard = boardOf(*pList, kW4);
    ASSERT_TRUE(pBoard);
    pList->callbackEquipmentBoardListRecordDetail(pBoard.get());
    settle();
    const auto pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    gui::ToggleButton* pProtect = pDetail->getProtectButton();
    ASSERT_NE(pProtect, nullptr);
    pProtect->setSelected(false);
    touch(pProtect);
    touch(pDetail->getBackground());
    harness().runFor(0.5);
    // The protection was lifted in the working copy only, and that is enough for the list to
    // accept the item. The server still has it as protected, which is why the sell button has to
    // send the change first.
    pList->callbackEquipmentBoardListRecordSelect(pBoard.get());
    EXPECT_EQ(pList->getSelection(), (std::vector<uidItemUID>{kW4}));
    EXPECT_TRUE(requests().empty());

    // tapSell() is of no use here, since it expects the confirmation at once and this one opens
    // only after the protect answer.
    touch(pList->getPart("btnSell"));
    const std::string protect = awaitRequest(0);
    const std::uint32_t id = requestId(protect);
    testkit::GameProcedureWriter protectRequest(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ);
    protectRequest.u32(id)
        .u32(static_cast<std::uint32_t>(ITEM_BOX_TYPE_INVENTORY))
        .u32(1)
        .i32(0)
        .i32(static_cast<std::int32_t>(kW4));
    protectRequest.boolean(false);
    EXPECT_EQ(protect, protectRequest.bytes());
    EXPECT_FALSE(stacked<SellEquipmentConfirm>()) << "the confirmation waits for the protect answer";

    GmClProto::protect_result protectOK;
    protectOK.value = GmClProto::protect_result::OK;
    answer(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, id, protectOK));
    settle();
    const auto pConfirm = stacked<SellEquipmentConfirm>();
    ASSERT_TRUE(pConfirm);
    touch(pConfirm->getPart("btnOk"));
    EXPECT_EQ(awaitRequest(1), saleOfTheCheapWeapon());
    EXPECT_EQ(requests().size(), 2U);
}

// The fusion requests' head: the request number, the option re-roll's fusion type and, for estimate and
// fusion, W1 alone as the base item and no material.
std::uint32_t fusionHead(testkit::GameProcedureReader& reader, bool withItem)
{
    // The fields are read in their order on the wire and taken from the reader, so the caller can
    // go on with what follows the head. The number is returned because the answer has to repeat
    // it.
    const std::uint32_t number = reader.u32();
    EXPECT_EQ(reader.u32(), 4U);
    if (withItem) {
        EXPECT_EQ(reader.u32(), 1U);
        EXPECT_EQ(reader.i32(), 0);
        EXPECT_EQ(reader.i32(), static_cast<std::int32_t>(kW1));
        EXPECT_EQ(reader.u32(), 0U);
    }
    return number;
}

constexpr std::uint32_t kRerolledSkill = 77;

GmClProto::t_ItemInfoOne rerolled(const std::string& core, bool withSkill = false)
{
    // The result keeps W1's uid, since a re-roll changes the item and does not make another one.
    // The core's name tells the estimated item from the final one in the checks. A skill is added
    // only on request, so that the estimate does not cause a question about the skill's details.
    GmClProto::t_ItemInfoOne item = record(owned(kW1));
    GmClProto::t_AttachCoreDetail detail;
    detail.iItemID = 9;
    detail.strName = core.c_str();
    item.arrCoreDetail.add(detail);
    if (withSkill) {
        GmClProto::t_CoreSkillDetail skill;
        skill.strName = "Core slash";
        skill.skill_id = kRerolledSkill;
        skill.level = 2;
        item.core_info.skills.add(skill);
    }
    return item;
}

// The label of that name anywhere under the part, empty without one.
std::string textUnder(gui::Component* pPart, const std::string& name)
{
    // Both a missing part and a missing label end in an empty text, so the comparison fails
    // without a crash.
    const auto* pLabel = pPart ? pPart->findChildComponentByName<gui::LabelTTF>(name) : nullptr;
    return pLabel ? pLabel->getText() : std::string();
}

std::string fusionAnswer(std::uint32_t procedure, std::uint32_t number)
{
    // The number followed by three zero codes, the form in which these tests give a success. For
    // the writeback that is the whole answer; the estimate and fusion answers carry more behind it
    // and are built in the test.
    return itemtest::procedure(procedure, number, GmClProto::fusion_result(0),
                               GmClProto::fusion_result_subject(0), GmClProto::fusion_result_detail(0));
}

// The chain runs over four requests: estimate, fusion, the new skill's details and the writeback.
// The new item reaches the caller's callback only after the player has chosen it and the writeback
// has been accepted.
TEST_F(EquipmentEndToEndTest, AnOptionReRollOfTheEquippedWeaponIsWrittenBackAndGivesTheNewItem)
{
    transfer();
    // 60 + 40 = 100 points, exactly the retry price in the fixture's texts, so the action button
    // is shown. The check also proves that both kinds of points count together.
    OwnManager::getInstance()->setPaymentPoint(60, 40);
    std::vector<std::string> given;
    EquipmentPrefixRetry::Parameter param;
    param.item = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW1);
    param.callback = [&given](const ItemOne& item) { given.push_back(item.getCoreDetails().at(0).name); };
    EquipmentPrefixRetry::createOrOpen(param);
    settle();
    const auto pWindow = stacked<EquipmentPrefixRetry>();
    ASSERT_TRUE(pWindow);
    ASSERT_TRUE(pWindow->getPart("ActionButton")->isVisible()) << "60 + 40 points pay the price";

    const auto tap = [](gui::Component* pPart) {
        pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    };
    tap(pWindow->getPart("ActionButton"));
    // The second tap must not start another estimate. If it did, the next request would be that
    // one and the check for the fusion request would fail.
    tap(pWindow->getPart("ActionButton"));
    const std::string estimateBytes = awaitRequest(0);
    testkit::GameProcedureReader estimate(estimateBytes);
    ASSERT_EQ(estimate.procedureId(), Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT);
    const std::uint32_t estimateNumber = fusionHead(estimate, true);
    EXPECT_TRUE(estimate.atEnd());
    GmClProto::fusion_estimation_list estimations;
    GmClProto::fusion_estimation expected;
    expected.item = rerolled("Expected");
    estimations.add(expected);
    // The estimate's answer leads to the fusion request without another tap. It has to carry the
    // number read from the request, which is why the number is taken from the head first.
    send(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ESTIMATE_FUSION_RESULT_Response, estimateNumber,
                             GmClProto::fusion_result(0), GmClProto::fusion_result_subject(0),
                             GmClProto::fusion_result_detail(0), 10U, 20U, estimations));

    const std::string fusionBytes = awaitRequest(1);
    testkit::GameProcedureReader fusion(fusionBytes);
    ASSERT_EQ(fusion.procedureId(), Ids::FUNCTION_ID_C_GMCL_FUSION);
    const std::uint32_t fusionNumber = fusionHead(fusion, true);
    EXPECT_NE(fusionNumber, estimateNumber);
    EXPECT_EQ(fusion.u32(), 0U) << "no money";
    EXPECT_EQ(fusion.u32(), 0U) << "no gem while fusion stands aside";
    EXPECT_EQ(fusion.u32(), 1U) << "the one estimation";
    GmClProto::detailed_item_list items;
    items.add(rerolled("New", true));
    send(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_FUSION_Response, fusionNumber,
                             GmClProto::fusion_result(0), GmClProto::fusion_result_subject(0),
                             GmClProto::fusion_result_detail(0), items));
    // The extend result stands aside and closes at once: the selection follows.
    ASSERT_TRUE(
        harness().runUntil([&] { return stacked<EquipmentPreficRetryResultSelect>() != nullptr; }, 600));
    const auto pSelect = stacked<EquipmentPreficRetryResultSelect>();
    // The new option's skill is described by the server, once.
    EXPECT_EQ(awaitRequest(2), testkit::GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ)
                                   .i32(0)
                                   .i32(static_cast<std::int32_t>(kRerolledSkill))
                                   .bytes());
    GmClProto::t_SkillDetail described;
    described.iSkillID = static_cast<std::int32_t>(kRerolledSkill);
    described.strName = "Slash";
    described.strExplain = "Cuts through";
    send(itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_SKILL_DETAIL_REQ_Response, 0,
                             static_cast<std::int32_t>(kRerolledSkill), true, described));
    harness().runFor(0.5);
    EXPECT_EQ(textUnder(pSelect->getPart("ParameterLayout"), "SkillName"), "Slash");
    EXPECT_EQ(textUnder(pSelect->getPart("ParameterLayout"), "Explain"), "Cuts through");
    EXPECT_EQ(requests().size(), 3U);
    // The Yes button only asks whether to keep the result. The writeback goes out after that
    // question has been answered with yes as well.
    tap(pSelect->getPart("YesButton"));
    ASSERT_EQ(m_pNotices->questions, (std::vector<std::string>{"Keep?"}));
    m_pNotices->answers.at(0)(true);

    const std::string writebackBytes = awaitRequest(3);
    testkit::GameProcedureReader writeback(writebackBytes);
    ASSERT_EQ(writeback.procedureId(), Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT);
    const std::uint32_t writebackNumber = fusionHead(writeback, false);
    EXPECT_TRUE(writeback.atEnd());
    send(fusionAnswer(Ids::FUNCTION_ID_C_GMCL_WRITEBACK_FUSION_RESULT_Response, writebackNumber));
    // The callback runs after the writeback answer was handled, and its item has the name "New",
    // not "Expected": the caller gets the fusion's result and not the estimate.
    ASSERT_TRUE(harness().runUntil([&] { return !given.empty(); }, 600));
    EXPECT_EQ(given, (std::vector<std::string>{"New"}));
    EXPECT_EQ(static_cast<gui::Label*>(pWindow->getPart("PrefixName"))->getText(), "New");
    EXPECT_EQ(requests().size(), 4U);
}

// The equipment icon drawn inside another screen's icon.
EquipmentIcon* equipmentIconIn(gui::Component* pGroup)
{
    // Looks at the direct children only and returns the first equipment icon found, or null
    // without a group, children or such an icon. The pointer does not own the icon, which lives as
    // long as its component.
    if (pGroup == nullptr || pGroup->getChildComponents() == nullptr) {
        return nullptr;
    }
    for (const auto& pChild : *pGroup->getChildComponents()) {
        if (auto* pComponent = dynamic_cast<EquipmentIconComponent*>(pChild.get())) {
            return pComponent->getEquipmentIcon().get();
        }
    }
    return nullptr;
}

TEST_F(EquipmentEndToEndTest, AQuestRewardOfAnOwnedWeaponShowsTheRealIconAndItsTapTheOwnedItemsDetail)
{
    transfer();
    const auto pReward = cc_make_shared(QuestItemIcon::create(
        QuestItemIcon::CreateParam(QuestItemIcon::kDisplayEquipment, nullptr, nullptr, nullptr, nullptr)));
    ASSERT_TRUE(pReward);
    const ItemBox* pBag = ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY);
    // The reward as the quest's result names it.
    ItemSummary reward;
    // The summary repeats W2's numbers by hand: id 700 + 1002 = 1702, category 101, rarity 3. They
    // must agree with record(), since the reward stands for an item the player already has.
    reward.uid = kW2;
    reward.itemID = MultiID(700 + kW2);
    reward.iconID = static_cast<int>(kW2);
    reward.category = 101;
    reward.rarity = 3;
    pReward->setupIcon(reward);
    EquipmentIcon* pIcon = equipmentIconIn(pReward->getEquipmentIcon()->getParentComponent());
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getInfo().getRarity(), 3);

    pReward->onIconTap(nullptr, nullptr);
    settle();
    const auto pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    // Compares the pointers, so the window has to show the very item in the box and not a copy
    // built from the reward's summary.
    EXPECT_EQ(pDetail->getParameter().before.item, pBag->getItemByUID(kW2));
    EXPECT_TRUE(requests().empty()) << "an owned item is shown without asking the server";
}

TEST_F(EquipmentEndToEndTest, TheBattlesItemBarShowsTheRealIconOfTheEquippedWeaponWithoutItsOwnTouch)
{
    transfer();
    const engine::RefPtr<ItemSelectorIcon> pBarIcon(ItemSelectorIcon::create());
    ASSERT_TRUE(pBarIcon);
    pBarIcon->applyIconInfo(
        EquipmentIconInfo(0, *ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW1)));
    EquipmentIcon* pIcon = nullptr;
    // The bar's icon is an engine node and not a component, so its children are searched as plain
    // nodes and equipmentIconIn() does not fit here.
    for (const auto& pChild : pBarIcon->getChildren()) {
        if (auto* pComponent = dynamic_cast<EquipmentIconComponent*>(pChild)) {
            pIcon = pComponent->getEquipmentIcon().get();
        }
    }
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->getInfo().getRarity(), 4);
    EXPECT_FALSE(pIcon->isLocked());
    // The drawn icon must not take touches of its own, or it would catch those meant for the bar's
    // icon around it.
    EXPECT_FALSE(pIcon->getTouchButton()->isTouchEnabled());
    EXPECT_FALSE(log().contains("EquipmentViewPort::"));
}

// What the start-up installs for the home page: the own character behind the session's and the HUD's
// ports and the home page's features, with the community's web API on the local HTTP server and the
// platform font of the community's fixture layouts.
class HomePageFeatures {
public:
    HomePageFeatures()
    {
        // The client singleton gets a real transport, so the web requests truly travel to the
        // local server. The font has to be defined on the fake Java side before that is installed,
        // as text may be measured from then on.
        engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
        rankingtest::defineMeasuredFont(*m_pJava);
        standin::JavaCallers::install(m_pJava);
    }
    ~HomePageFeatures() { standin::JavaCallers::install(nullptr); }
    HomePageFeatures(const HomePageFeatures&) = delete;
    HomePageFeatures& operator=(const HomePageFeatures&) = delete;

    // Declared ahead of the ports because m_urls asks it for its address while being set up, and
    // it is destroyed after them.
    testkit::HttpServer web;

private:
    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    testkit::ScopedPort<webapi::BaseUrlSource> m_urls{
        std::make_unique<communitytest::LocalBaseUrls>(web.url("/api/"))};
    testkit::ScopedPort<OwnPort> m_own{std::make_unique<OwnManagerPort>()};
    // Takes the place of the fixture's FakeOwnCharacter: the home page has to see the character
    // that OwnManager holds.
    testkit::ScopedPort<OwnCharacterPort> m_hudOwn{std::make_unique<HudOwnCharacter>()};
    testkit::ScopedPort<HomePagePort> m_homePage{std::make_unique<HudFusionHomePage>()};
};

TEST_F(EquipmentEndToEndTest, TheHomePagesCharacterDetailShowsTheOwnEquipmentAndItsTapTheOwnedItemsDetail)
{
    transfer();
    // Created after the fixture and destroyed before it, so its ports and its web server are gone
    // when the fixture's destructor runs. The answer is set before the page opens, because the
    // page asks for the detail at once.
    HomePageFeatures features;
    features.web.answer(
        "/api/char_detail",
        communitytest::answered(200, R"({"header":{"target":"7","owner":"7"},"body":{"detail":{
                     "cuid":"7","level":45,"job":3,"name":"Own","hunterrank":9,"rank":4,"profile":"hello",
                     "system_number":1,"playercode":123456789,"party":{"skill":"","leader_cuid":"0","uid":"0",
                     "size":0},"status":{"overall":1234}},"extra":{"clan_name":"","friend":null,"quest":[]}}})"));
    OwnManager::getInstance()->setLoginCUID(selecttest::kOwner);
    OwnManager::getInstance()->setName("Own");
    CharacterRankingSortTable::initialize();

    // The home button's page, in the front HUD's rectangle as the back HUD opens it.
    gui::WindowManager::createWindow<HomeMenuTopPage>(nullptr,
                                                      DefaultFrontHUD::getInstance()->getTargetRect());
    settle(3);
    const auto pPage = stacked<HomeMenuTopPage>();
    ASSERT_TRUE(pPage);
    const auto* pPart = dynamic_cast<HomeCharacterDetail*>(pPage->getCharacterDetail());
    ASSERT_NE(pPart, nullptr) << "the home page's detail view is the community's";
    CharacterDetail& detail = *pPart->getDetail();
    // The count of web requests is needed beside the pending flag: the flag alone is also false
    // before the page has asked for anything, and the wait would then end too early.
    ASSERT_TRUE(harness().runUntil(
        [&] { return !pPage->isCommunityRequestPending() && features.web.requests().size() >= 2; }, 100000));
    // The id is put together from the web answer, system number 1 and player code 123456789, so it
    // shows that the answer went through to OwnManager.
    EXPECT_EQ(OwnManager::getInstance()->getHunterID(), HunterID(1, 123456789)) << "the own record's code";
    EXPECT_EQ(detail.getAvatarView()->getEquipmentIconView()->getTargetCUID(), selecttest::kOwner);

    // The status tab shows the equipment beside the avatar.
    auto* pTabs = detail.getRoot()->findChildComponentByName<gui::TabBar>("SwitchTabBar");
    ASSERT_NE(pTabs, nullptr);
    pTabs->setActivateTab(detail.getRoot()->findChildComponentByName<gui::Tab>("StatusTab"));
    // The page refreshes its parts at an interval, so the wait spans one whole interval and a
    // second more before the icons are read.
    harness().runFor(HomeMenuTopPage::kUpdateInterval + 1.0);
    const CharacterDetailEquipmentIcon& icons = *detail.getAvatarView()->getEquipmentIconView();
    EXPECT_TRUE(icons.isVisible());
    EquipmentIcon* pWeapon = icons.getIcon(CharacterDetailEquipmentIcon::kSlotWeapon);
    ASSERT_NE(pWeapon, nullptr);
    EXPECT_EQ(pWeapon->getShownItemUID(), kW1);
    EXPECT_EQ(pWeapon->getInfo().getRarity(), 4);
    EXPECT_EQ(icons.getIcon(CharacterDetailEquipmentIcon::kSlotUpperProtector)->getShownItemUID(), kP1);
    EXPECT_TRUE(icons.getIcon(CharacterDetailEquipmentIcon::kSlotHeadAccessory)->isEmpty());

    // The home page has sent requests of its own by now, so the tap is judged by the difference to
    // these counts and not by an empty list as in the other tests.
    const std::size_t sentBefore = requests().size();
    const std::size_t askedBefore = features.web.requests().size();
    touch(pWeapon->getTouchButton());
    settle();
    const auto pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getParameter().before.item,
              ItemBoxManager::getItemBox(ITEM_BOX_TYPE_WEAPON)->getItemByUID(kW1));
    EXPECT_EQ(pDetail->getButtonViewFlg(), 0) << "a view without the owner's buttons";
    harness().runFor(0.5);
    EXPECT_EQ(requests().size(), sentBefore) << "the own items are shown without asking the server";
    EXPECT_EQ(features.web.requests().size(), askedBefore);
    EXPECT_FALSE(log().contains("HomePagePort::"));
    EXPECT_FALSE(log().contains("Assert failed"));
    // The windows are closed here and not left to the fixture's destructor, since features with
    // its ports and its server ends with this scope and the open page still uses them.
    gui::WindowManager::terminateAllWindowSync();
}

} // namespace
} // namespace jqv
