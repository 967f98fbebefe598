// A sequence of web answers into the community board's live list views over fixture layouts: the
// friend answer through the friend manager into the friend list, the party and area member answers,
// the publisher-platform friends' in-game answer, the character popup's detail and item answers, the
// two player searches' answers, the location board's character list and the character detail's
// equipment answer, with view changes, popup closes, equipment taps and a view released and made
// again between them and a frame stepped after each input. Each step is a selector byte, a status
// byte, a two-byte length and that many bytes of body.
#include "../support/ScriptGarbage.h"
#include "game/tests/community/CommunityLayouts.h"
#include "game/tests/item_gui/detail/DetailLayouts.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "community/AreaList.h"
#include "community/AreaRecord.h"
#include "community/CommunityJoin.h"
#include "community/FriendList.h"
#include "community/FriendListItem.h"
#include "community/GpsBoard.h"
#include "community/GpsBoardRecord.h"
#include "community/HunterNameSearch.h"
#include "community/HunterSearch.h"
#include "community/PartyList.h"
#include "community/PartyRecord.h"
#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/platformfriend/gui/PlatformFriendList.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityLimits.h"
#include "community_model/FriendManager.h"
#include "community_model/PartyManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Gui.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/port/CommunityJoinCloseInfo.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "platform/android/publisher_sdk/QZTypes.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"
#include "engine/lua/LuaEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeTransport.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "testing/files/SourcePath.h"
#include "testing/files/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace layouts = communitytest::layouts;

// The status byte picks an entry by its remainder, so the order is part of the input format: byte
// 0 gives 200, and bytes 5 and 15 both give 404. Reordering or resizing the table changes what
// saved inputs mean, and the seed writer relies on indexes 0 and 5.
constexpr int kStatuses[] = {200, 201, 204, 299, 300, 404, 408, 500, 0, -1};
constexpr std::uint64_t kOwnCUID = 0x0000000500000007ull;
// Has to differ from kOwnCUID, because the equipment view is meant to show a character other than
// the logged-in one.
constexpr std::uint64_t kOtherCUID = 0x0000000900000003ull;
// The categories an item answer can refer to. The seed's items use 101, 201 and 302 from this
// table, and 950, which is absent on purpose to reach the unknown category case.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 202, "attributes": ["protector", "lower", "equipable"], "caption": "Greaves"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 302, "attributes": ["accessory", "arm", "equipable"], "caption": "Bangle"},
    {"id": 303, "attributes": ["accessory", "leg", "equipable"], "caption": "Anklet"}
])";

// Reads a whole layout file from the source tree. A file that cannot be opened gives an empty
// string without an error here.
std::string fixture(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Used for the setup as well as for the checks after each step, so a view that could not be made
// stops the run in the same way as a broken rule.
void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

std::string picture()
{
    // The 64 bytes are 4 by 4 pixels of four bytes each, all with the value 200.
    const std::vector<std::uint8_t> bytes =
        engine::testing::encodePng(4, 4, std::vector<std::uint8_t>(64, 200));
    return std::string(bytes.begin(), bytes.end());
}

// Everything the steps act on, built once and shared by all inputs of the process. View states,
// rows and friends therefore carry over from one input to the next, and a failure may depend on
// inputs that ran earlier. The views are held by reference-counted pointers, so they stay alive
// between steps whatever the scene does with them.
struct World {
    engine::testing::Harness harness;
    testkit::TemporaryDirectory package{"fuzz-community-package"};
    engine::RefPtr<jqv::FriendList> pFriends;
    engine::RefPtr<jqv::PartyList> pParty;
    engine::RefPtr<jqv::AreaList> pArea;
    engine::RefPtr<jqv::PlatformFriendList> pPlatform;
    engine::RefPtr<jqv::CommunityJoin> pPopup;
    engine::RefPtr<jqv::HunterSearch> pCodeSearch;
    engine::RefPtr<jqv::HunterNameSearch> pNameSearch;
    engine::RefPtr<jqv::GpsBoard> pBoard;
    // Kept apart from the icon view because makeEquipmentView replaces the view several times,
    // while the parent stays in the stage.
    std::shared_ptr<jqv::gui::Component> pEquipmentParent;
    std::shared_ptr<jqv::CharacterDetailEquipmentIcon> pEquipment;

    World()
    {
        // The refused answers' lines would pile up in the harness for the whole run.
        engine::setLogSink([](const std::string&) {});
        // No answer leaves the machine: every request gets a 404 in the next frame.
        engine::net::HttpClient::getInstance()->setTransport(
            std::make_unique<engine::testing::FakeTransport>());
        // The layouts, texts and pictures are written into a temporary package, so the views load
        // them by their usual paths. The layouts come partly from code and partly from fixture
        // files. A view added to this world needs its layout path here as well.
        resourcetest::StorageContents()
            .file("json_resource/community_texts.json",
                  R"({"error_list_info":"failed","not_quest_accept":"none","not_clan":"none",
                  "platformfriend_noplayplayer":{"not_world":"world %d","not_registered":"new"},
                  "party_state":{"mumber1":"solo"},"login_state":{"login_now":"now","logput_hour":"%llu h"}})")
            .file(jqv::FriendList::kLayoutPath, layouts::friendList())
            .file(jqv::FriendListItem::kLayoutPath, layouts::friendRow())
            .file(jqv::PartyList::kLayoutPath, layouts::partyList())
            .file(jqv::PartyRecord::kLayoutPath, layouts::partyRow())
            .file(jqv::AreaList::kLayoutPath, layouts::areaList())
            .file(jqv::AreaRecord::kLayoutPath, layouts::areaRow())
            .file(jqv::AreaList::kDropDownPath, layouts::script(layouts::root({}, 640, 900)))
            .file(jqv::PlatformFriendList::kLayoutPath, layouts::platformFriendList())
            .file(jqv::PlatformFriendRecord::kLayoutPath, layouts::platformFriendRow())
            .file(jqv::CommunityJoin::kLayoutPath, fixture("guiCommunityJoin.lua"))
            .file(jqv::HunterSearch::kLayoutPath, fixture("guiHunterSearch.lua"))
            .file(jqv::HunterNameSearch::kLayoutPath, fixture("guiHunterNameSearch.lua"))
            .file(jqv::GpsBoard::kLayoutPath, fixture("guiGpsBoard.lua"))
            .file(jqv::GpsBoardRecord::kLayoutPath, fixture("guiGpsBoardRecord.lua"))
            .file("json_resource/quest_texts.json",
                  R"({"gps":{"max_record":5,"level":"%d","overallpower":"%d"}})")
            .file("gui/community/detail/frame.png", picture())
            .file("gui/quest/board/gps/frame.png", picture())
            .file("gui/quest/board/gps/mark.png", picture())
            .file("gui/community/test/frame.png", picture())
            .file(jqv::EquipmentIcon::kLayoutFile, detailtest::iconLayout())
            .writeTo(package, "", "");
        // Has to come after the files are written and before the initialisation below, which looks
        // up its texts by paths relative to this root.
        engine::FileUtils::getInstance().setPackageRoot(package.path());
        jqv::ResourceManager::initialize();
        jqv::gui::initialize();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::LocalizeText::initialize(
            {"./json_resource/community_texts.json", "./json_resource/quest_texts.json"});
        // The own character and its id are set before the community managers and the views are
        // made, so none of them starts without a logged-in character.
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        jqv::FriendManager::getInstance()->initialize();
        jqv::PartyManager::getInstance()->initialize();
        // One group stands in for the game's screen: it is in the harness's scene, and the lists,
        // the platform friends and the equipment parent hang from it.
        auto* pStage = jqv::gui::Group::create();
        harness.scene().addChild(pStage);
        pFriends = jqv::FriendList::create(pStage);
        pParty = jqv::PartyList::create(pStage, pStage);
        pArea = jqv::AreaList::create(pStage, pStage);
        pPlatform = jqv::PlatformFriendList::create(nullptr);
        const engine::Rect rect(0.0f, 0.0f, 720.0f, 1104.0f);
        pPopup = jqv::CommunityJoin::create(rect, jqv::CommunityJoinOpenInfo::create(0, 9));
        pCodeSearch = jqv::HunterSearch::create(rect);
        pNameSearch = jqv::HunterNameSearch::create(rect);
        pBoard = jqv::GpsBoard::create(jqv::GpsBoard::CreateParam());
        // Checked before the pointers are used below, so a layout that no longer loads ends the
        // run at startup and not in the middle of an input.
        require(pFriends && pParty && pArea && pPlatform);
        require(pPopup != nullptr && pCodeSearch != nullptr && pNameSearch != nullptr && pBoard != nullptr);
        pStage->addChildComponent(pFriends->getGUIRoot());
        pStage->addChildComponent(pPlatform->getGUIRoot());
        // The platform list gets its friends before the first input, so that an in-game friends
        // answer has entries it can be matched against.
        givePlatformFriends();
        // The category table is filled before the equipment view is made, so an item answer never
        // runs against an empty table.
        jqv::item::category::CategoryTable::readJson(kCategories);
        jqv::item::category::CategoryTable::disposeCallbacks(jqv::item::category::Ready);
        pEquipmentParent = jqv::cc_make_shared(jqv::gui::Component::create());
        pStage->addChildComponent(pEquipmentParent.get());
        makeEquipmentView();
        // The lists' own requests are answered (404) in the frames after.
        harness.step(3);
        // The own character goes before the port registry it reaches while it is destroyed.
        std::atexit([] { jqv::OwnManager::terminate(); });
    }

    // Another character's equipment, asked for at once (the request gets its 404 later).
    void makeEquipmentView()
    {
        // Assigning the new view drops this world's reference to the old one. Whatever else still
        // refers to the old view, such as a request on its way, has to cope with that.
        pEquipment = jqv::CharacterDetailEquipmentIcon::create(pEquipmentParent, false);
        require(pEquipment != nullptr);
        // Only the id is filled in; the rest of the record keeps its defaults.
        jqv::CommunityCharInfo record;
        record.m_bodyInfo.m_cuid = kOtherCUID;
        pEquipment->visitDetail(record);
        pEquipment->refresh();
    }

    // Eight publisher-platform friends, "OID-0" to "OID-7", as the SDK would report them.
    void givePlatformFriends()
    {
        QZ::FriendGroupsRet groups;
        // The empty groups answer goes in before the users, so the list sees both SDK answers in
        // this order.
        pPlatform->recvSDKQueldaFriendID(groups);
        QZ::GroupFriendsInfoRet users;
        for (int i = 0; i < 8; ++i) {
            QZ::GroupUserInfo user;
            user.openID = "OID-" + std::to_string(i);
            user.nickName = "N" + std::to_string(i);
            users.info.push_back(user);
        }
        pPlatform->recvSDKQueldaFiendsInfo(users);
    }
};

// The world is built on the first input and deliberately never deleted. Its destructor therefore
// cannot run during exit, and the views still exist when the exit handler terminates the own
// character. The static pointer keeps it reachable.
World& world()
{
    static World* const s_pWorld = new World();
    return *s_pWorld;
}

// The rules that must hold after every step, whatever the status and body were. It only reads the
// views, so it can be called between any two steps.
void check(const World& w)
{
    require(w.pFriends->getRowData()->getDataCount() <= jqv::community::kMaxCommunityListRows);
    const auto& rows = w.pPlatform->getRowData()->data;
    // A row stands for a known friend, so a view may leave friends out but must not invent any.
    // The view that shows all of them needs exactly one row for each.
    require(rows.size() <= w.pPlatform->getFriends().size());
    if (w.pPlatform->getViewState() == jqv::platform_friend::kListViewState_All) {
        require(rows.size() == w.pPlatform->getFriends().size());
    }
    require(w.pEquipment->getReceivedItems().size() <= jqv::community::kMaxItemRecords + 1);
    require(w.pPopup->getEquipmentIcons().size() <= 2);
    // The board is either filled to its full number of rows or empty; a partly filled board is a
    // broken one.
    require(static_cast<int>(w.pBoard->getRows().size()) == w.pBoard->getMaxRecord() ||
            w.pBoard->getRows().empty());
    // An answer of any status, readable or not, must not leave a search marked as running.
    require(!w.pCodeSearch->isSearching() && !w.pNameSearch->isSearching());
    // Equal ranks may follow each other and gaps are allowed: with four rows, 1, 2, 2, 4 passes,
    // while 1, 3, 2, 4 fails on the third row and a rank of 5 fails as too large.
    std::uint32_t previous = 0;
    for (const auto& pRow : rows) {
        // Ranks only grow down the list and stay within it.
        require(pRow->m_rank >= previous && pRow->m_rank <= rows.size());
        previous = pRow->m_rank;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    World& w = world();
    std::size_t at = 0;
    // A step needs its four header bytes, so one to three bytes left at the end are ignored. The
    // condition also keeps the subtraction for the length below from wrapping around.
    while (at + 4 <= size) {
        const std::uint8_t selector = data[at];
        const int status = kStatuses[data[at + 1] % (sizeof(kStatuses) / sizeof(kStatuses[0]))];
        // The length is stored low byte first: 0x10 then 0x01 means 272. If only 100 bytes remain,
        // the body is those 100, so a damaged length still gives a usable last step. An empty body
        // is possible too, and the position still moves on by the four header bytes.
        const std::size_t length = std::min<std::size_t>(data[at + 2] | data[at + 3] << 8, size - at - 4);
        const std::string body(reinterpret_cast<const char*>(data + at + 4), length);
        at += 4 + length;
        // The remainder picks the action, and single bits of the same byte choose variants inside
        // cases 10 and 11. Several bytes therefore reach one action: 1 and 133 both mean the party
        // answer. Changing the 12 gives saved inputs and the seed writer's selectors another
        // meaning.
        switch (selector % 12) {
        case 0: {
            jqv::FriendManager* pManager = jqv::FriendManager::getInstance();
            // The callback takes its own reference to the list, so the list lives for as long as
            // the manager keeps the callback.
            engine::RefPtr<jqv::FriendList> pList = w.pFriends;
            pManager->requestOwnFriendInfo(
                [pList](int answered, const std::shared_ptr<jqv::FriendInfo>& pInfo) {
                    pList->responseFriendInfo(answered, pInfo);
                });
            // The answer is handed over in the same step, before the next frame is stepped, and
            // travels through the manager to the callback registered just above.
            pManager->responseOwnFriendInfo(status, body);
            break;
        }
        case 1:
            w.pParty->callbackMemberList(status, body);
            break;
        case 2:
            w.pArea->callbackMemberList(status, body);
            break;
        case 3:
            w.pPlatform->recvWEBInGameFriends(status, body);
            break;
        // Uses neither status nor body. Changing the views of both lists lets later answers arrive
        // while another view is showing, and check applies its stricter row count only in the view
        // of all friends.
        case 4:
            w.pFriends->onCallBackBtnTouchChange(nullptr, nullptr);
            w.pPlatform->onTapViewChange(nullptr, nullptr);
            break;
        // This popup's two answers are separate steps, so an input can deliver them in either
        // order, repeat one or leave one out.
        case 5:
            w.pPopup->callbackCharDetail(status, body);
            break;
        case 6:
            w.pPopup->callbackItemInfo(status, body);
            break;
        case 7:
            w.pCodeSearch->callbackHunterInfo(status, body);
            break;
        case 8:
            w.pNameSearch->callbackHunterInfo(status, body);
            break;
        case 9:
            w.pBoard->recvCharInfoList(status, body);
            break;
        case 10: {
            w.pEquipment->receiveEquipmentInfo(status, body);
            // The slot comes from the bits above the lowest three: selector 10 gives 1 and
            // selector 142 gives 17, each then reduced to the number of slots.
            const std::size_t slot = (selector >> 3) % jqv::CharacterDetailEquipmentIcon::kSlotCount;
            // The tap follows every equipment answer, including refused ones, so it also reaches
            // icons that have no item behind them.
            w.pEquipment->getIcon(slot)->getTouchButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside,
                                                                               nullptr);
            // Selector 142 takes this path: its remainder by 12 is 10 and its top bit is set.
            // Selector 10 keeps the present view.
            if ((selector & 0x80) != 0) {
                // The old view's request is still out; its answer must meet nothing.
                w.makeEquipmentView();
            }
            break;
        }
        // Only the remainder 11 arrives here. It closes the popup towards both lists with the same
        // character id.
        default: {
            // The id is the first body byte, or 0 for an empty body. The cast keeps a byte such as
            // 0xC8 at 200; where char is signed, it would otherwise widen to a huge number.
            const std::uint64_t cuid = length > 0 ? static_cast<std::uint8_t>(body[0]) : 0;
            // For selector 59, which is 0x3B, the bits 0x10 and 0x20 are both set, so both flags
            // are true here, while 0x40 is clear and the platform list below gets false for its
            // varying flag.
            w.pFriends->callbackCommunityJoinClose(jqv::CommunityJoinCloseInfo::create(
                cuid, (selector & 0x10) != 0, (selector & 0x20) != 0, true));
            w.pPlatform->callbackCommunityJoinClose(
                jqv::CommunityJoinCloseInfo::create(cuid, true, (selector & 0x40) != 0, true));
            break;
        }
        }
        // The rules are checked before the frame is stepped, so they are tested on the state the
        // answer itself left. The frame then lets the 404 answers of new requests arrive.
        check(w);
        w.harness.step();
    }
    // The requests of the last step get their answers, so nothing of this input stays in flight.
    w.harness.step();
    // The world and its script state outlive this input, so what the steps left behind is
    // collected here and does not add up over the run.
    fuzzsupport::collectScriptGarbage();
    return 0;
}
