/*
 * Drives the popup that shows another player's details: a local HTTP server answers its web
 * questions, a peer answers its game procedures, and the tests press buttons and read back labels,
 * button states, notices and sent bytes. Three fixtures build on each other: the first opens the
 * popup, the second adds quest data and the quest ports, the third the mercenary selection and the
 * acceptance window. Text tables and package files go in before startPopup(), and logIn() comes
 * before a test exchanges procedures with the peer. The popup's deadlines are counted in harness
 * frames, so tests step through them instead of waiting.
 */
#include "community/CommunityJoin.h"
#include "community/CommunityJoinForGps.h"

#include "CommunityFixture.h"
#include "NoFaceIcons.h"

#include "../quest/QuestTestMessages.h"
#include "../quest_gui/QuestEnchantFixture.h"
#include "base/object/CCMakeShared.h"
#include "chat/ChatGroupInfo.h"
#include "chat/ChatSystem.h"
#include "chat/Group.h"
#include "field_window/mercenary/MercenarySelect.h"
#include "field_window/mercenary/MercenarySelectItem.h"
#include "field_window/mercenary/port/JobNamePort.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowManager.h"
#include "hud/port/FeatureWindowsPort.h"
#include "item/ItemOne.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/port/EquipmentViewPort.h"
#include "network/webapi/WebApi.h"
#include "protocol/common/t_GmBasicStatus.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestManagerPort.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/board/QuestAccept.h"
#include "quest_gui/board/QuestEnchantBonus.h"
#include "quest_gui/port/SixthSenseViewPort.h"

#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityFixture;
using communitytest::halves;
using communitytest::kOwnCUID;
using jqv::CommunityJoin;
using jqv::CommunityJoinCloseInfo;
using jqv::CommunityJoinOpenInfo;
using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);
// The halves differ, 3 and 9 here, 4 and 11 for the other target, 5 and 7 for the own character,
// so a request that swaps the halves or names the wrong player fails the byte checks.
constexpr std::uint64_t kTarget = 0x0000000300000009ull;
constexpr std::uint64_t kOtherTarget = 0x000000040000000bull;
// The four requests below pair up in order with the four responses after them; a response carries
// one result, where 1 accepts and 2 refuses.
constexpr std::uint32_t kFriendAddReq = 0x3533fc6d;
constexpr std::uint32_t kFriendDeleteReq = 0x9152fd13;
constexpr std::uint32_t kFavoriteRegisterReq = 0x7f0f6ab5;
constexpr std::uint32_t kFavoriteUnregisterReq = 0xcdaad95c;
constexpr std::uint32_t kFriendAddResponse = 0x211962ea;
constexpr std::uint32_t kFriendDeleteResponse = 0x7a9e6e9a;
constexpr std::uint32_t kFavoriteRegisterResponse = 0xa629da91;
constexpr std::uint32_t kFavoriteUnregisterResponse = 0x2a5472d2;
constexpr std::uint32_t kInviteToChatGroup = 0x07e055ae;
// The raw string needs its own delimiter: the text "(%d)" followed by a quote contains the very
// characters that would end a plain raw string.
constexpr const char* kChatTexts =
    R"js({"group_chat_text":{"invite":{"error_already_belong":"Already a member",
    "error_group_member_upper_limit":"The group is full","result_success":"Invited %s",
    "result_failure":"%s was not invited (%d)"}}})js";
// The answer deadline in frames of the harness.
constexpr int kDeadlineFrames = 900;

// Takes the place of the community_texts table that CommunityFixture registers. The texts differ
// from one another, so a label or notice shows which case the popup chose.
constexpr const char* kPopupTexts =
    R"({"loading_chardetail":"Loading","not_chardetail":"No detail","not_quest_accept":"No quest",
    "not_clan":"No clan","not_party_skill":"No skill","no_friend_warp_warning":"Friends only",
    "quest_warp_retire_warning":"Retire first?"})";

std::string layout(const std::string& name)
{
    // A file that cannot be opened yields an empty string here, not an error; the popup would then
    // get an empty layout.
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A "char_detail" answer for one character; `extra` is the extra part's "friend" object.
std::string detail(std::uint64_t cuid, const std::string& name, const std::string& friendship = "{}",
                   const std::string& profile = "", int partySize = 1, const std::string& quests = "[]")
{
    // The same id serves as the header's target, the character and the party leader. The status
    // numbers differ from field to field, so a label filled from the wrong one is noticed: attack
    // is 2, dark attack 14. A friendship of "{}" stands for a stranger, {"favorite":0} for a
    // friend, {"favorite":1} for a friend who is also a favourite. The strings go in unescaped, so
    // a name or profile with a quote would break the JSON.
    const std::string id = std::to_string(cuid);
    return R"({"header":{"target":")" + id + R"(","owner":"1"},"body":{"detail":{"cuid":")" + id +
           R"(","level":45,"job":3,"name":")" + name + R"(","hunterrank":9,"rank":0,"profile":")" + profile +
           R"(","system_number":1,"playercode":123456789,"party":{"skill":"Guard","leader_cuid":")" + id +
           R"(","uid":"77","size":)" + std::to_string(partySize) +
           R"(},"status":{"overall":1234,"hp":1,"atk":2,"def":3,"hit":4,"avoid":5,"critical":6,"magic_atk":7,
           "magic_def":8,"fire_atk":9,"water_atk":10,"wind_atk":11,"earth_atk":12,"light_atk":13,"dark_atk":14}},
           "extra":{"clan_name":"","friend":)" +
           friendship + R"(,"quest":)" + quests + "}}}";
}

// The equipment icon's parts, each a plain component.
constexpr const char* kIconLayout = R"lua(local gui = jqv.gui
function createRootWindow()
    return createGUIComponent({ guiType = gui.kGUI_Group, name = "root", isEnabledContentSize = true,
        contentSize = {90, 90}, children = {
            { guiType = gui.kGUI_Button, name = "TouchButton", children = {
                { guiType = gui.kGUI_Image, name = "Drawing" } } },
            { guiType = gui.kGUI_Group, name = "IconFrame" },
            { guiType = gui.kGUI_Image, name = "EmptyIcon" },
            { guiType = gui.kGUI_Image, name = "LockedIcon" },
            { guiType = gui.kGUI_Image, name = "SpecialRareIcon" },
            { guiType = gui.kGUI_Group, name = "LevelFrame", children = {
                { guiType = gui.kGUI_Image, name = "LevelBG" },
                { guiType = gui.kGUI_LabelTTF, name = "Level", text = "", fontName = "Arial", fontSize = 20 } } },
            { guiType = gui.kGUI_Group, name = "EquipCostFrame", children = {
                { guiType = gui.kGUI_Image, name = "EquipCostImage" } } },
            { guiType = gui.kGUI_Image, name = "GiftIcon" },
            { guiType = gui.kGUI_Image, name = "MasterIcon" },
            { guiType = gui.kGUI_Group, name = "EffectBase" } } })
end
)lua";

// The ids that itemRecord() is called with: 101 is a weapon, 201 an upper protector, 202 a lower
// one, 301 an accessory. The popup tells the items apart by these attributes.
constexpr const char* kItemCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 202, "attributes": ["protector", "lower", "equipable"], "caption": "Greaves"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"}
])";

// One item record of the item web API.
std::string itemRecord(std::uint64_t uid, int category)
{
    // Only the uid and the category vary, because the uid identifies the shown icon and the
    // category decides which group it belongs to.
    return R"({"id":"001_002_00003","icon_id":"001_002_003","name":"Blade","ruby":"blade","rarelity":4,
        "category":)" +
           std::to_string(category) + R"(,"element":"FIRE","where_to_equip":9,"uid":")" +
           std::to_string(uid) +
           R"(","quantity":1,"level":5,"level_cap":20,"level_cap_step":1,"exp":7,"core_uniform_bonus":1.25,"status":{"vitality":1,"hit_rate":2,"avoidance_rate":3,"critical_hit_rate":4,
        "physical":{"strength":5,"diffense":6},"magical":{"strength":7,"defence":8},"elemental":{
        "fire":{"strength":1,"resistance":1},"water":{"strength":1,"resistance":1},"wind":{"strength":1,"resistance":1},
        "earth":{"strength":1,"resistance":1},"light":{"strength":1,"resistance":1},"dark":{"strength":1,"resistance":1}}},
        "cores":[],"skills":{"native":[],"distributable":[],"rewritable":[]}})";
}

// The item answer: the weapon question's records, then the protector box's.
std::string itemAnswer(const std::vector<std::string>& weapons, const std::vector<std::string>& protectors)
{
    // Writes a comma before a record unless the text is still empty, so no records give "[]" and
    // two give "[a,b]". The outer array has the weapons at index 0 and the protectors at index 1,
    // in the order of the popup's two questions.
    const auto join = [](const std::vector<std::string>& records) {
        std::string text;
        for (const std::string& record : records) {
            text += (text.empty() ? "" : ",") + record;
        }
        return "[" + text + "]";
    };
    return R"([{"body":)" + join(weapons) + R"(},{"body":)" + join(protectors) + "}]";
}

// Opens the popup under a window root of its own and keeps what its close callback reported. The
// answers for a target must be set on m_web before open(), which waits for the detail.
class CommunityJoinTest : public CommunityFixture {
protected:
    CommunityJoinTest()
    {
        jqv::gui::ActionFactory::initialize();
        // The base constructor has already registered a table of this name; this call replaces it,
        // so the login texts are not available in these tests.
        addTable("community_texts", kPopupTexts);
    }

    ~CommunityJoinTest() override
    {
        // The windows are closed synchronously while their root and the action factory still
        // exist; then the root is unlinked and taken off the stage. The comment switch is a static
        // of the popup class and is reset, otherwise a test that turned it on would change the
        // heights the next test measures.
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::gui::ActionFactory::terminate();
        CommunityJoin::s_isViewFullComment = false;
    }

    void startPopup(const std::string& popupLayout = layout("guiCommunityJoin.lua"),
                    engine::Color4B frame = engine::Color4B(255, 255, 255, 255))
    {
        package()
            .file(CommunityJoin::kLayoutPath, popupLayout)
            .file("gui/community/detail/frame.png", png(30, 30, [frame](int, int) { return frame; }))
            .file(jqv::EquipmentIcon::kLayoutFile, kIconLayout);
        // The package must be filled by now, since startCommunity() starts the HUD over it. The
        // item categories and the linked window root have to be in place before a popup is opened.
        startCommunity();
        jqv::item::category::CategoryTable::readJson(kItemCategories);
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        WindowManager::linkToRender(m_pWindowRoot);
    }

    // Opens the popup and waits for its detail answer.
    std::shared_ptr<CommunityJoin> open(std::uint64_t target, int kind = 0, int mask = 0)
    {
        CommunityJoinOpenInfo* pInfo = CommunityJoinOpenInfo::create(kind, target, mask);
        // Copies the three values out of the close info instead of keeping its pointer. The
        // callback writes into the fixture, so m_closed also shows how often popups closed.
        pInfo->m_closeCallback = [this](CommunityJoinCloseInfo* pClose) {
            m_closed.push_back({pClose->m_targetCUID, pClose->m_isFriend, pClose->m_isDetailLoaded});
        };
        CommunityJoin::createOrOpen(kRect, pInfo);
        // The window is looked up two frames after the request. When the popup could not be
        // created the search gives null and nothing is waited for. Otherwise the wait ends on
        // either outcome, the loaded detail or the "No detail" text, so a test of a failed answer
        // does not run through the whole frame limit.
        harness().step(2);
        std::shared_ptr<CommunityJoin> pPopup = WindowManager::searchWindow<CommunityJoin>();
        if (pPopup) {
            runUntil(
                [&] { return pPopup->isDetailLoaded() || label(*pPopup, "labelLoading") == "No detail"; });
        }
        return pPopup;
    }

    static std::string label(const CommunityJoin& popup, const std::string& name)
    {
        auto* pLabel = popup.getRoot()->findChildComponentByName<jqv::gui::Label>(name);
        return pLabel ? pLabel->getText() : "<none>";
    }

    static jqv::gui::Button* button(const CommunityJoin& popup, const std::string& name)
    {
        return popup.getRoot()->findChildComponentByName<jqv::gui::Button>(name);
    }

    // "+" visible and touchable, "-" visible and untouchable, "x" hidden.
    static std::string state(const CommunityJoin& popup, const std::string& name)
    {
        // Hidden is tested first, so a hidden button reads "x" whether or not it is touchable. The
        // button must exist, as the pointer is used unchecked.
        const jqv::gui::Button* pButton = button(popup, name);
        if (!pButton->isVisible()) {
            return "x";
        }
        return pButton->isTouchEnabled() ? "+" : "-";
    }

    static std::string buttonRow(const CommunityJoin& popup)
    {
        // Ten characters in the order of these names. For a friend, "-+++x++xx+" reads: warp grey;
        // party, chat and detail on; friend entry hidden, removal on; favourite entry on, removal
        // hidden; black list hidden; invitation on.
        std::string row;
        for (const char* pName :
             {"btnWarp", "btnParty", "btnChat", "btnDetail", "btnFriendEntry", "btnFriendRemove",
              "btnFavoriteEntry", "btnFavoriteRemove", "btnNGAppend", "btnInviteToGroupChat"}) {
            row += state(popup, pName);
        }
        return row;
    }

    struct Closed {
        std::uint64_t target;
        bool isFriend;
        bool isDetailLoaded;
    };

    // Null until startPopup() has run, which is why the destructor checks it before taking the
    // root off the stage.
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
    std::vector<Closed> m_closed;
};

TEST_F(CommunityJoinTest, ALayoutWithoutACloseButtonOpensNothing)
{
    std::string withoutClose = layout("guiCommunityJoin.lua");
    const std::string close = "name = \"btnClose\"";
    // The name has to occur in the layout: find() would otherwise give npos and replace() would
    // throw std::out_of_range. Renaming the button rather than cutting it out keeps the rest of
    // the Lua layout valid.
    withoutClose.replace(withoutClose.find(close), close.size(), "name = \"elsewhere\"");
    startPopup(withoutClose);
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    EXPECT_EQ(open(kTarget), nullptr);
}

TEST_F(CommunityJoinTest, TheDetailFillsTheTextsAndAsksForTheTargetOnBehalfOfTheOwnCharacter)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio", "{}", "hello there")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_TRUE(pPopup->isDetailLoaded());
    const auto requests = m_web.requests();
    // The detail is the first question the popup asks. Both ids travel as decimal numbers, so the
    // target 0x0000000300000009 appears as target=12884901897 and the own character as
    // owner=21474836487.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().method, "GET");
    EXPECT_NE(requests.front().target.find("owner=" + std::to_string(kOwnCUID)), std::string::npos);
    EXPECT_NE(requests.front().target.find("target=" + std::to_string(kTarget)), std::string::npos);
    EXPECT_EQ(label(*pPopup, "labelName"), "Mio");
    EXPECT_EQ(label(*pPopup, "labelLevel"), "45");
    EXPECT_EQ(label(*pPopup, "labelClan"), "No clan");
    EXPECT_EQ(label(*pPopup, "labelQuest"), "No quest");
    EXPECT_EQ(label(*pPopup, "labelOverallpower"), "1234");
    EXPECT_EQ(label(*pPopup, "labelAttack"), "2");
    EXPECT_EQ(label(*pPopup, "labelDark"), "14");
    // The answer does name a skill, "Guard", but its party has size 1, and the label shows the
    // text for no skill.
    EXPECT_EQ(label(*pPopup, "labelPartySkillName"), "No skill");
    EXPECT_EQ(label(*pPopup, "labelCommentShort"), "hello there");
    EXPECT_TRUE(button(*pPopup, "btnClose")->isTouchEnabled());
    EXPECT_TRUE(pPopup->getRoot()->findChildComponentByName<jqv::gui::Group>("groupInfo")->isVisible());
    EXPECT_FALSE(pPopup->getRoot()->findChildComponentByName<jqv::gui::Group>("groupLoading")->isVisible());
}

TEST_F(CommunityJoinTest, AFailedDetailShowsItsMessageAndFreesTheCloseButton)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(404, "{}"));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // A failure also ends the loading, so the close button works and the popup can be left. Its
    // close callback then says that no detail was loaded.
    EXPECT_FALSE(pPopup->isDetailLoaded());
    EXPECT_EQ(label(*pPopup, "labelLoading"), "No detail");
    EXPECT_TRUE(button(*pPopup, "btnClose")->isTouchEnabled());
    tapOn(button(*pPopup, "btnClose"));
    ASSERT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
    ASSERT_EQ(m_closed.size(), 1u);
    EXPECT_EQ(m_closed[0].target, kTarget);
    EXPECT_FALSE(m_closed[0].isDetailLoaded);
}

// One relation with the button row it must give. The mask bits used below grey one button at kind
// 0: 0x01 the warp, 0x04 the party, 0x20 the friend removal, 0x40 the invitation. The row follows
// the order of buttonRow().
struct ButtonCase {
    const char* what;
    std::uint64_t target;
    const char* friendship;
    int kind;
    int mask;
    bool blackListed;
    // warp party chat detail friend+ friend- fav+ fav- NG invite
    const char* row;
};

TEST_F(CommunityJoinTest, TheButtonsFollowTheRelationTheBlackListAndTheMask)
{
    // The details list no quest, so the warp is grey even for the unmasked friend. The own
    // character keeps only the detail button pressable. A black-listed stranger sees both friend
    // buttons, grey, and the black-list button grey as well. Masking the removal turns that button
    // from "+" to "-", while the favourite removal beside it stays pressable. In the last row,
    // kind 5 with every bit set up to 0x40, the buttons are hidden instead of grey.
    const ButtonCase cases[] = {
        {"friend", kTarget, R"({"favorite":0})", 0, 0, false, "-+++x++xx+"},
        {"own", kOwnCUID, "{}", 0, 0, false, "---+--xxx-"},
        {"black-listed stranger", kTarget, "{}", 0, 0, true, "-+++--xx-+"},
        {"stranger, warp masked", kTarget, "{}", 0, 0x01, false, "-++++xxx++"},
        {"stranger, party masked", kTarget, "{}", 0, 0x04, false, "--+++xxx++"},
        {"friend, removal masked", kTarget, R"({"favorite":1})", 0, 0x20, false, "-+++x-x+x+"},
        {"stranger, invitation masked", kTarget, "{}", 0, 0x40, false, "-++++xxx+-"},
        {"ranking, everything masked", kTarget, "{}", 5, 0x7f, false, "xxxxxxxxxx"},
    };
    startPopup();
    logIn();
    for (const ButtonCase& c : cases) {
        // The black list outlives a popup, so it is emptied here; an entry from the case before
        // would otherwise grey this case's buttons.
        jqv::BlackListMgr::getInstance()->terminate();
        jqv::BlackListMgr::getInstance()->initialize();
        if (c.blackListed) {
            // The peer sends a list with a count of 1, then the id's upper half, lower half and
            // the name. The wait matters: a popup opened before the manager knows the entry could
            // show the stranger's row instead.
            GameProcedureWriter writer(communitytest::kBlackListHave);
            writer.u32(1).i32(halves(c.target).first).i32(halves(c.target).second).text("Mio");
            send(writer);
            ASSERT_TRUE(runUntil([&] { return jqv::BlackListMgr::getInstance()->isExist(c.target); }));
        }
        m_web.answer("/api/char_detail", answered(200, detail(c.target, "Mio", c.friendship)));
        const auto pPopup = open(c.target, c.kind, c.mask);
        ASSERT_NE(pPopup, nullptr) << c.what;
        ASSERT_TRUE(pPopup->isDetailLoaded()) << c.what;
        EXPECT_EQ(buttonRow(*pPopup), c.row) << c.what;
        // Closes the popup now, so that the next open() starts from a new one.
        WindowManager::terminateAllWindowSync();
    }
}

// One button press from its starting relation to the state after an accepted answer. The request
// and answer ids belong together, since the popup's wait ends only on the answer to the request it
// sent.
struct RequestCase {
    const char* what;
    const char* friendship;
    const char* button;
    std::uint32_t request;
    std::uint32_t answer;
    bool isFriendAfter;
    bool isFavoriteAfter;
    const char* rowAfter;
};

TEST_F(CommunityJoinTest, EachPressSendsOneRequestThatHoldsTheCloseButtonUntilItsAnswer)
{
    // Deleting a friend also drops the favourite: the case starts with favorite 1 and ends as
    // neither, with the same row a stranger gets. Registering and unregistering a favourite leave
    // the friendship as it was and only swap the two favourite buttons.
    const RequestCase cases[] = {
        {"friend add", "{}", "btnFriendEntry", kFriendAddReq, kFriendAddResponse, true, false, "-+++x++xx+"},
        {"friend delete", R"({"favorite":1})", "btnFriendRemove", kFriendDeleteReq, kFriendDeleteResponse,
         false, false, "-++++xxx++"},
        {"favourite register", R"({"favorite":0})", "btnFavoriteEntry", kFavoriteRegisterReq,
         kFavoriteRegisterResponse, true, true, "-+++x+x+x+"},
        {"favourite unregister", R"({"favorite":1})", "btnFavoriteRemove", kFavoriteUnregisterReq,
         kFavoriteUnregisterResponse, true, false, "-+++x++xx+"},
    };
    startPopup();
    logIn();
    for (const RequestCase& c : cases) {
        m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio", c.friendship)));
        const auto pPopup = open(kTarget);
        ASSERT_NE(pPopup, nullptr) << c.what;
        const std::size_t before = received(c.request).size();
        // The second tap falls while the first request waits and must send nothing. waitFor()
        // returns as soon as one new request is there, so five more frames give an unwanted second
        // one the time to show up before the exact count is checked.
        tapOn(button(*pPopup, c.button));
        harness().step();
        tapOn(button(*pPopup, c.button));
        harness().step();
        ASSERT_TRUE(waitFor(c.request, before + 1)) << c.what;
        harness().step(5);
        const auto sent = received(c.request);
        ASSERT_EQ(sent.size(), before + 1) << c.what;
        auto bytes = sent.back();
        EXPECT_EQ(bytes.i32(), halves(kTarget).first) << c.what;
        EXPECT_EQ(bytes.i32(), halves(kTarget).second) << c.what;

        // This tap is ignored, because a request still waits for its answer. The same tap closes
        // the popup further down, once the answer has come.
        tapOn(button(*pPopup, "btnClose"));
        harness().step(30);
        EXPECT_NE(WindowManager::searchWindow<CommunityJoin>(), nullptr) << c.what;

        // Result 1 accepts. Both request flags are watched, since two cases wait for a friend
        // answer and two for a favourite answer.
        send(GameProcedureWriter(c.answer).i32(1));
        ASSERT_TRUE(runUntil([&] {
            return !pPopup->isFriendRequesting() && !pPopup->isFavoriteRequesting();
        })) << c.what;
        EXPECT_EQ(pPopup->isFriend(), c.isFriendAfter) << c.what;
        EXPECT_EQ(pPopup->isFavorite(), c.isFavoriteAfter) << c.what;
        EXPECT_EQ(buttonRow(*pPopup), c.rowAfter) << c.what;
        tapOn(button(*pPopup, "btnClose"));
        ASSERT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }))
            << c.what;
    }
    // One entry per case: the taps on the held close button added none. Entry 0 comes from the
    // friend add, entry 1 from the friend delete.
    ASSERT_EQ(m_closed.size(), 4u);
    EXPECT_TRUE(m_closed[0].isFriend);
    EXPECT_FALSE(m_closed[1].isFriend);
}

TEST_F(CommunityJoinTest, ARefusedFriendAddKeepsTheRelationAndTheBlackListAppendSendsTheName)
{
    startPopup();
    logIn();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnFriendEntry"));
    ASSERT_TRUE(waitFor(kFriendAddReq, 1));
    // Result 2 refuses: the wait ends, the relation stays and the entry button can be pressed
    // again.
    send(GameProcedureWriter(kFriendAddResponse).i32(2));
    ASSERT_TRUE(runUntil([&] { return !pPopup->isFriendRequesting(); }));
    EXPECT_FALSE(pPopup->isFriend());
    EXPECT_EQ(state(*pPopup, "btnFriendEntry"), "+");

    // Two taps again stand for one request. Unlike the friend requests, this one carries the name
    // after the two halves of the id.
    tapOn(button(*pPopup, "btnNGAppend"));
    harness().step();
    tapOn(button(*pPopup, "btnNGAppend"));
    ASSERT_TRUE(waitFor(communitytest::kBlackListAppendReq, 1));
    harness().step(5);
    ASSERT_EQ(received(communitytest::kBlackListAppendReq).size(), 1u);
    auto append = received(communitytest::kBlackListAppendReq).front();
    EXPECT_EQ(append.i32(), halves(kTarget).first);
    EXPECT_EQ(append.i32(), halves(kTarget).second);
    EXPECT_EQ(append.text(), "Mio");
    EXPECT_TRUE(pPopup->isBlackListRequesting());
    // The answer repeats the id and the name after the result. With the target now on the black
    // list, the append button stays visible but grey.
    send(GameProcedureWriter(communitytest::kBlackListAppendResponse)
             .i32(1)
             .i32(halves(kTarget).first)
             .i32(halves(kTarget).second)
             .text("Mio"));
    ASSERT_TRUE(runUntil([&] { return !pPopup->isBlackListRequesting(); }));
    EXPECT_EQ(state(*pPopup, "btnNGAppend"), "-");
}

TEST_F(CommunityJoinTest, AnUnansweredFriendAddEndsAtTheDeadlineAndItsLateAnswerIsDropped)
{
    startPopup();
    logIn();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnFriendEntry"));
    ASSERT_TRUE(waitFor(kFriendAddReq, 1));
    // At 60 frames a second, 900 frames are the 15 s of the log line. After 840 frames the request
    // must still wait; 61 more make 901 and pass the deadline. The margin of 60 leaves room for
    // the frames waitFor() itself used after the request was sent.
    harness().step(kDeadlineFrames - 60);
    EXPECT_TRUE(pPopup->isFriendRequesting());
    harness().step(61);
    EXPECT_FALSE(pPopup->isFriendRequesting());
    EXPECT_EQ(state(*pPopup, "btnFriendEntry"), "+");
    EXPECT_TRUE(log().contains("[ CommunityJoin ] no answer to the friend request after 15 s"));
    // The answer says accepted, yet the popup no longer waits for one, so the target does not
    // become a friend.
    send(GameProcedureWriter(kFriendAddResponse).i32(1));
    harness().step(30);
    EXPECT_FALSE(pPopup->isFriend());
    tapOn(button(*pPopup, "btnClose"));
    EXPECT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
}

TEST_F(CommunityJoinTest, TheBackKeyClosesWhileARequestWaits)
{
    startPopup();
    logIn();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnFriendEntry"));
    ASSERT_TRUE(waitFor(kFriendAddReq, 1));
    // The key goes directly to the popup. Unlike the close button it is not held back by the
    // waiting request.
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pPopup->onKeypadClicked(&back);
    EXPECT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
    ASSERT_EQ(m_closed.size(), 1u);
    EXPECT_TRUE(m_closed[0].isDetailLoaded);
}

TEST_F(CommunityJoinTest, ARetargetedPopupKeepsTheNewestDetailWhenTheOlderAnswersLast)
{
    startPopup();
    // The server decides by the target in the URL: the first target's answer is held for 300 ms,
    // the second one's goes out at once, so the answers arrive in the opposite order of the
    // questions.
    m_web.answerWith("/api/char_detail", [](const testkit::HttpRecordedRequest& request) {
        const bool older = request.target.find("target=" + std::to_string(kTarget)) != std::string::npos;
        testkit::HttpAnswer answer =
            answered(200, older ? detail(kTarget, "Older") : detail(kOtherTarget, "Newer"));
        answer.delay = std::chrono::milliseconds(older ? 300 : 0);
        return answer;
    });
    CommunityJoin::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kTarget));
    harness().step(2);
    const auto pPopup = WindowManager::searchWindow<CommunityJoin>();
    ASSERT_NE(pPopup, nullptr);
    // With a popup already open this changes its target; the pointer taken above stays the one to
    // check.
    CommunityJoin::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kOtherTarget));
    ASSERT_TRUE(runUntil([&] { return pPopup->isDetailLoaded(); }));
    EXPECT_EQ(label(*pPopup, "labelName"), "Newer");
    // Makes sure that both questions reached the server. Without this the older one might not have
    // been asked, and the check below would prove nothing.
    ASSERT_TRUE(runUntil([&] {
        const auto requests = m_web.requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.path() == "/api/char_detail"; }) == 2;
    }));
    // The condition is never true, so the run goes to its limits. Its 600 ms are twice the older
    // answer's delay, which lets that answer arrive before the name is read a second time.
    harness().runUntil([] { return false; }, 60, std::chrono::milliseconds(600));
    EXPECT_EQ(label(*pPopup, "labelName"), "Newer");
    EXPECT_EQ(pPopup->getTargetCUID(), kOtherTarget);
}

TEST_F(CommunityJoinTest, TheCommentSwitchChangesTheHeightAndTheMarginsAndIsHiddenWithoutAComment)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio", "{}", "long words")));
    auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    const auto* pRoot = pPopup->getRoot();
    const auto* pComment = pRoot->findChildComponentByName<jqv::gui::Group>("groupComment");
    const auto* pStatus = pRoot->findChildComponentByName<jqv::gui::Image9Slice>("imageStatusParam");
    const auto* pLine = pRoot->findChildComponentByName<jqv::gui::Image9Slice>("imageLine2");
    // The short view takes 53 off the comment group's height of 120, giving 67, and moves the
    // parts below up: the status frame from 300 to 230, the line from 560 to 500. The switch
    // restores the three full values.
    EXPECT_FLOAT_EQ(pComment->getContentSize().height, 120.0f - 53.0f);
    EXPECT_FLOAT_EQ(pStatus->getAnchorRect().top, 300.0f - 70.0f);
    EXPECT_FLOAT_EQ(pLine->getAnchorRect().top, 560.0f - 60.0f);
    EXPECT_TRUE(button(*pPopup, "buttonSwitchComment")->isVisible());
    tapOn(button(*pPopup, "buttonSwitchComment"));
    harness().step();
    EXPECT_TRUE(CommunityJoin::s_isViewFullComment);
    EXPECT_FLOAT_EQ(pComment->getContentSize().height, 120.0f);
    EXPECT_FLOAT_EQ(pStatus->getAnchorRect().top, 300.0f);
    EXPECT_FLOAT_EQ(pLine->getAnchorRect().top, 560.0f);
    EXPECT_TRUE(pRoot->findChildComponentByName<jqv::gui::Label>("labelCommentFull")->isVisible());
    EXPECT_FALSE(pRoot->findChildComponentByName<jqv::gui::Group>("groupStatusElement")->isVisible());

    m_web.answer("/api/char_detail", answered(200, detail(kOtherTarget, "Quiet")));
    // The popup is still open, so this retargets it, and the components found above remain in use.
    // The static switch is still on full view, but an empty comment hides the button and brings
    // back the short height of 67.
    pPopup = open(kOtherTarget);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FALSE(button(*pPopup, "buttonSwitchComment")->isVisible());
    EXPECT_FLOAT_EQ(pComment->getContentSize().height, 120.0f - 53.0f);
    EXPECT_TRUE(pRoot->findChildComponentByName<jqv::gui::Label>("labelCommentShort")->isVisible());
}

TEST_F(CommunityJoinTest, TheWarpWarnsAStrangerAndStopsForAQuestWithoutSourceData)
{
    startPopup();
    // Two quests light the warp button. This fixture loads no quest master data, which is what the
    // second half of the test depends on.
    const std::string quests = R"([{"issueduid":"5","id":70},{"issueduid":"6","id":71}])";
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio", "{}", "", 1, quests)));
    auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(state(*pPopup, "btnWarp"), "+");
    // For a stranger the press ends in a notice: the button stays lit and no request begins.
    tapOn(button(*pPopup, "btnWarp"));
    harness().step(2);
    EXPECT_EQ(notices(), std::vector<std::string>{"Friends only"});
    EXPECT_EQ(state(*pPopup, "btnWarp"), "+");
    EXPECT_FALSE(pPopup->isWarpRequesting());
    clearNotices();

    m_web.answer("/api/char_detail",
                 answered(200, detail(kTarget, "Mio", R"({"favorite":0})", "", 1, quests)));
    pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // A friend passes the first check, but neither quest has source data. The button goes grey
    // without a notice and without a request, and since nothing is waiting the close button still
    // works.
    tapOn(button(*pPopup, "btnWarp"));
    harness().step(2);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(state(*pPopup, "btnWarp"), "-");
    EXPECT_FALSE(pPopup->isWarpRequesting());
    tapOn(button(*pPopup, "btnClose"));
    EXPECT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
}

TEST_F(CommunityJoinTest, UnansweredQuestDataEndsTheLoadingAtTheDeadline)
{
    startPopup();
    logIn();
    m_web.answer("/api/char_detail",
                 answered(200, detail(kTarget, "Mio", "{}", "", 1, R"([{"issueduid":"5","id":70}])")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // The detail is already loaded when open() returns, yet the close button is grey because the
    // data of quest 70 is still awaited. Nobody answers, so after 901 frames the popup gives up
    // and shows the text for no quest.
    EXPECT_FALSE(button(*pPopup, "btnClose")->isTouchEnabled());
    harness().step(kDeadlineFrames + 1);
    EXPECT_TRUE(button(*pPopup, "btnClose")->isTouchEnabled());
    EXPECT_EQ(label(*pPopup, "labelQuest"), "No quest");
}

TEST_F(CommunityJoinTest, TheGroupChatInvitationChecksMembershipAndRoomAndReportsTheAnswer)
{
    addTable("chat_text", kChatTexts);
    startPopup();
    logIn();
    jqv::chat::ChatSystem::initialize(kOwnCUID);
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // The room has three of four places taken and lists no members, so it would accept the target.
    // The cases below copy it and change one value at a time.
    const jqv::chat::Group group{5, 77};
    jqv::chat::ChatGroupInfo info(group, 10);
    info.memberCount = 3;
    info.memberLimit = 4;

    // An empty group means that nothing was chosen: the call returns false and no notice appears.
    EXPECT_FALSE(pPopup->onCloseGroupChatLogSelectWindow(jqv::chat::Group(), info, nullptr));
    harness().step(2);
    EXPECT_TRUE(notices().empty());

    // First the target is put among the members, then a second copy is filled to 4 of 4. Both are
    // refused on the spot with a notice, and no invitation reaches the server.
    jqv::chat::ChatGroupInfo member = info;
    member.members.push_back({kTarget, 0, 0});
    pPopup->onCloseGroupChatLogSelectWindow(group, member, nullptr);
    jqv::chat::ChatGroupInfo full = info;
    full.memberCount = 4;
    pPopup->onCloseGroupChatLogSelectWindow(group, full, nullptr);
    harness().step(2);
    EXPECT_EQ(notices(), (std::vector<std::string>{"Already a member", "The group is full"}));
    EXPECT_TRUE(received(kInviteToChatGroup).empty());
    clearNotices();

    // Result 0 is the success and names the target. Other results go into the failure text
    // together with their number.
    const std::pair<int, const char*> answers[] = {
        {0, "Invited Mio"}, {3, "Mio was not invited (3)"}, {4, "Mio was not invited (4)"}};
    for (const auto& [result, text] : answers) {
        const std::size_t before = received(kInviteToChatGroup).size();
        pPopup->onCloseGroupChatLogSelectWindow(group, info, nullptr);
        ASSERT_TRUE(waitFor(kInviteToChatGroup, before + 1));
        harness().step(5);
        ASSERT_EQ(received(kInviteToChatGroup).size(), before + 1);
        // The request starts with an id that the answer has to carry. It is read from the newest
        // invitation, and the answer is handed straight to the chat system instead of going
        // through the peer.
        const std::uint32_t requestId = received(kInviteToChatGroup).back().u32();
        jqv::chat::ChatSystem::C_GMCL_INVITE_TO_CHAT_GROUP_Response(requestId, result);
        harness().step(2);
        EXPECT_EQ(notices(), std::vector<std::string>{text});
        clearNotices();
    }

    pPopup->onCloseGroupChatLogSelectWindow(group, info, nullptr);
    // With no answer the wait ends after 901 frames and the failure text shows -1, a number the
    // answers above do not use.
    harness().step(kDeadlineFrames + 1);
    EXPECT_EQ(notices(), std::vector<std::string>{"Mio was not invited (-1)"})
        << "an invitation without an answer is told from the server's own results";
    jqv::chat::ChatSystem::terminate();
}

TEST_F(CommunityJoinTest, TheInvitationButtonClosesThePopupForTheSelectionWindow)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // Leaving through this button counts as a normal close, so the close callback runs once.
    tapOn(button(*pPopup, "btnInviteToGroupChat"));
    EXPECT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
    ASSERT_EQ(m_closed.size(), 1u);
}

TEST_F(CommunityJoinTest, TheOwnPopupFollowsTheOwnStatusAndTheBoardsVariantOpensBesideIt)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kOwnCUID, "Me")));
    const auto pPopup = open(kOwnCUID);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_EQ(label(*pPopup, "labelAttack"), "2");
    GmClProto::t_GmBasicStatus status;
    status.attack = 99;
    status.darkAttack = 7;
    // The popup of the own character takes over status changes at once, with no frame in between:
    // attack goes from the answer's 2 to 99, dark attack from 14 to 7.
    jqv::OwnManager::getInstance()->onStatusChanged(status);
    EXPECT_EQ(label(*pPopup, "labelAttack"), "99");
    EXPECT_EQ(label(*pPopup, "labelDark"), "7");

    // The variant is a window type of its own. Opening it with another target must not retarget
    // the plain popup, which keeps showing the own character.
    ASSERT_TRUE(
        jqv::CommunityJoinForGps::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kTarget, 0x01)));
    harness().step(2);
    const auto pGps = WindowManager::searchWindow<jqv::CommunityJoinForGps>();
    ASSERT_NE(pGps, nullptr);
    EXPECT_EQ(pGps->getTargetCUID(), kTarget);
    EXPECT_EQ(WindowManager::searchWindow<CommunityJoin>(), pPopup);
    EXPECT_EQ(pPopup->getTargetCUID(), kOwnCUID);
}

TEST_F(CommunityJoinTest, TheItemQuestionAsksForTheWeaponAndTheProtectorBoxOfTheTarget)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    ASSERT_NE(open(kTarget), nullptr);
    // The item question goes out besides the detail question, so two requests are awaited and the
    // item one is found by its path, not by its position. With every web API under "/api/" that
    // path is just the target's id.
    ASSERT_TRUE(runUntil([&] { return m_web.requests().size() >= 2; }));
    const auto requests = m_web.requests();
    const auto item = std::find_if(requests.begin(), requests.end(), [](const auto& request) {
        return request.path() == "/api/" + std::to_string(kTarget);
    });
    ASSERT_NE(item, requests.end());
    // The form field holds a URL-encoded JSON array with two questions. Their order matters,
    // because the answer is matched by position: weapons first, protectors second.
    EXPECT_EQ(item->method, "POST");
    EXPECT_EQ(item->body, "x=" + jqv::webapi::UrlEncode(R"([{"x":"w","a":"","t":"","o":""},)"
                                                        R"({"x":"c","b":"20101","a":"","t":""}])"));
}

// One item answer and what the popup makes of it. The armour's icon and the armour item are
// checked apart, since an item can be kept while its icon stays empty.
struct IconCase {
    const char* what;
    int status;
    std::string body;
    // Per group: "" no icon, "empty" a disabled empty icon, else the shown item's uid.
    std::string weapon;
    std::string armour;
    std::uint64_t armourItem;
};

TEST_F(CommunityJoinTest, TheEquipmentIconsFollowTheItemAnswer)
{
    // In the first case the accessory 21 is passed over and the upper protector 22 is shown. With
    // only the lower protector 23 the icon is empty, although the popup keeps 23 as its armour
    // item; this case also shows that status 201 counts as an answer. Three elements or unreadable
    // text give two empty icons, as if the target wore nothing. Status 404 creates no icons.
    const IconCase cases[] = {
        {"accessory then upper protector", 200,
         itemAnswer({itemRecord(11, 101)}, {itemRecord(21, 301), itemRecord(22, 201)}), "11", "22", 22},
        {"no upper protector", 201,
         itemAnswer({itemRecord(11, 101)}, {itemRecord(21, 301), itemRecord(23, 202)}), "11", "empty", 23},
        {"no weapon", 200, itemAnswer({}, {itemRecord(22, 201)}), "empty", "22", 22},
        {"three elements", 200, R"([{"body":[]},{"body":[]},{"body":[]}])", "empty", "empty", 0},
        {"not an answer", 200, "<html>", "empty", "empty", 0},
        {"status 404", 404, itemAnswer({itemRecord(11, 101)}, {itemRecord(22, 201)}), "", "", 0},
    };
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    for (const IconCase& c : cases) {
        m_web.answer("/api/" + std::to_string(kTarget), answered(c.status, c.body));
        const std::size_t before = m_web.requests().size();
        const auto pPopup = open(kTarget);
        ASSERT_NE(pPopup, nullptr) << c.what;
        ASSERT_TRUE(runUntil([&] { return m_web.requests().size() >= before + 2; })) << c.what;
        // The number of icons to wait for. When it is zero the wait below would succeed before the
        // answer had arrived, so the popup first gets up to 300 ms to create an unwanted icon.
        const std::size_t icons = (c.weapon.empty() ? 0 : 1) + (c.armour.empty() ? 0 : 1);
        if (icons == 0) {
            harness().runUntil([] { return false; }, 30, std::chrono::milliseconds(300));
        }
        ASSERT_TRUE(runUntil([&] { return pPopup->getEquipmentIcons().size() == icons; })) << c.what;
        // Finds the icon whose view hangs under the named group and turns it into text. An empty
        // icon with a live touch button reads "enabled empty" and so fails, and a group without an
        // icon gives an empty string.
        const auto shown = [&](const char* pGroup) {
            auto* pGroupNode = pPopup->getRoot()->findChildComponentByName<jqv::gui::Group>(pGroup);
            for (const auto& pIcon : pPopup->getEquipmentIcons()) {
                if (pIcon->getView() && pIcon->getView()->getParent() == pGroupNode) {
                    if (pIcon->isEmpty()) {
                        return std::string(pIcon->getTouchButton()->isEnabled() ? "enabled empty" : "empty");
                    }
                    return std::to_string(pIcon->getShownItemUID());
                }
            }
            return std::string();
        };
        EXPECT_EQ(shown("groupEquioIconNo1"), c.weapon) << c.what;
        EXPECT_EQ(shown("groupEquioIconNo2"), c.armour) << c.what;
        const auto& pArmour = pPopup->getArmorItem();
        EXPECT_EQ(pArmour ? pArmour->getItemUID() : 0, c.armourItem) << c.what;
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(CommunityJoinTest, ARetargetedPopupShowsTheNewestTargetsEquipmentWhenTheOlderAnswersLast)
{
    startPopup();
    m_web.answer("/api/char_detail", answered(200, detail(kOtherTarget, "Newer")));
    // The first target's items 11 and 21 are held for 300 ms, while 12 and 22 of the second target
    // come at once. If the popup took the late answer, the uids checked at the end would go back
    // to 11 and 21.
    testkit::HttpAnswer older = answered(200, itemAnswer({itemRecord(11, 101)}, {itemRecord(21, 201)}));
    older.delay = std::chrono::milliseconds(300);
    m_web.answer("/api/" + std::to_string(kTarget), older);
    m_web.answer("/api/" + std::to_string(kOtherTarget),
                 answered(200, itemAnswer({itemRecord(12, 101)}, {itemRecord(22, 201)})));
    CommunityJoin::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kTarget));
    harness().step(2);
    const auto pPopup = WindowManager::searchWindow<CommunityJoin>();
    ASSERT_NE(pPopup, nullptr);
    CommunityJoin::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kOtherTarget));
    ASSERT_TRUE(runUntil([&] { return pPopup->getEquipmentIcons().size() == 2; }));
    // Runs past the delay of the older answer; two icons afterwards also show that it added none
    // beside the newer ones.
    harness().runUntil([] { return false; }, 60, std::chrono::milliseconds(600));
    ASSERT_EQ(pPopup->getEquipmentIcons().size(), 2u);
    EXPECT_EQ(pPopup->getEquipmentIcons()[0]->getShownItemUID(), 12u);
    EXPECT_EQ(pPopup->getEquipmentIcons()[1]->getShownItemUID(), 22u);
    EXPECT_EQ(pPopup->getWeaponItem()->getItemUID(), 12u);
}

TEST_F(CommunityJoinTest, ThePopupOfAFriendIsDrawnOnTheSoftwareDevice)
{
    harness().usePixels();
    // Every button picture in its state's colour, over a dark frame.
    for (int kind = 0; kind <= 10; ++kind) {
        // Kinds 0 to 10 give eleven base names, each with a picture for the normal state in green
        // and a "_cover" one in grey.
        const std::string base = CommunityJoin::btnBaseName(static_cast<CommunityJoin::BtnKind>(kind));
        package()
            .file(base + ".png", png(120, 60, [](int, int) { return engine::Color4B(60, 170, 90, 255); }))
            .file(base + "_cover.png",
                  png(120, 60, [](int, int) { return engine::Color4B(120, 120, 120, 255); }));
    }
    startPopup(layout("guiCommunityJoin.lua"), engine::Color4B(50, 50, 80, 255));
    // The render root covers the screen, as the game's does.
    m_pWindowRoot->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    // Together with the anchor at the lower left, this size makes the pixel at (360, 640) below
    // the middle of the root.
    m_pWindowRoot->setContentSize(engine::Size(720.0F, 1280.0F));
    m_web.answer("/api/char_detail",
                 answered(200, detail(kTarget, "Mio", R"({"favorite":1})", "hello there")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    ASSERT_TRUE(pPopup->isDetailLoaded());
    harness().runFor(1.0);
    // The dark background frame at the middle of the screen.
    const engine::Color4B middle = harness().pixels()->screenPixel(360, 640);
    // The frame picture has blue 80, the button pictures have 90 and 120, so the value shows that
    // the background was drawn there. The golden image then covers the whole screen.
    EXPECT_EQ(middle.b, 80);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/community_join.png")));
}

TEST_F(CommunityJoinTest, TheButtonRowIsAlignedByItsLayout)
{
    std::string aligned = layout("guiCommunityJoin.lua");
    const std::string row = "name = \"groupBtn3\",";
    // The alignment and the gap are inserted right after the row's name, which must occur in the
    // layout or replace() throws. Neighbouring buttons then stand 180 apart, and warp and chat
    // 360.
    aligned.replace(aligned.find(row), row.size(), row + " groupAlign = 3, gap = 30,");
    startPopup(aligned);
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    const float warp = button(*pPopup, "btnWarp")->getPositionX();
    EXPECT_FLOAT_EQ(button(*pPopup, "btnParty")->getPositionX() - warp, 180.0f);
    EXPECT_FLOAT_EQ(button(*pPopup, "btnChat")->getPositionX() - warp, 360.0f);
}

TEST_F(CommunityJoinTest, APopupWithoutTheButtonRowKeepsItsButtonsWhereTheLayoutPutsThem)
{
    std::string withoutRow = layout("guiCommunityJoin.lua");
    const std::string row = "name = \"groupBtn3\"";
    // Under another name the popup does not find the row. It still opens, and warp and party keep
    // the layout's own distance of 160.
    withoutRow.replace(withoutRow.find(row), row.size(), "name = \"buttons\"");
    startPopup(withoutRow);
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    EXPECT_FLOAT_EQ(button(*pPopup, "btnParty")->getPositionX() - button(*pPopup, "btnWarp")->getPositionX(),
                    160.0f);
}

TEST_F(CommunityJoinTest, ADetailHeldBeyondTheDeadlineEndsAsAFailureAndFreesTheCloseButton)
{
    startPopup();
    // The answer outwaits the test and the server's stop drops it: only the popup's deadline, counted
    // on the manual clock, ends the wait.
    testkit::HttpAnswer held = answered(200, detail(kTarget, "Mio"));
    held.delay = std::chrono::hours(1);
    m_web.answer("/api/char_detail", held);
    // The popup is opened without open(), which would wait for the detail and so run through the
    // deadline before the checks could look at it. The same 840 and 61 frames as for a friend
    // request are stepped here.
    CommunityJoin::createOrOpen(kRect, CommunityJoinOpenInfo::create(0, kTarget, 0));
    harness().step(2);
    const auto pPopup = WindowManager::searchWindow<CommunityJoin>();
    ASSERT_NE(pPopup, nullptr);
    harness().step(kDeadlineFrames - 60);
    EXPECT_FALSE(button(*pPopup, "btnClose")->isTouchEnabled());
    harness().step(61);
    EXPECT_EQ(label(*pPopup, "labelLoading"), "No detail");
    EXPECT_TRUE(button(*pPopup, "btnClose")->isTouchEnabled());
    EXPECT_FALSE(pPopup->isDetailLoaded());
    tapOn(button(*pPopup, "btnClose"));
    ASSERT_TRUE(runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; }));
}

TEST_F(CommunityJoinTest, OnlyAnAcceptedFriendAddReportsTheAnalyticsEventOnce)
{
    auto pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopAppsFlyer analytics(*pJava);
    standin::JavaCallers::install(pJava);
    startPopup();
    logIn();
    m_web.answer("/api/char_detail", answered(200, detail(kTarget, "Mio")));
    const auto pPopup = open(kTarget);
    ASSERT_NE(pPopup, nullptr);
    // First a refusal, then an acceptance. The refusal leaves the button pressable, so the second
    // tap sends a second request; two requests and one event in the end show that the event
    // depends on the answer.
    for (int result : {2, 1}) {
        tapOn(button(*pPopup, "btnFriendEntry"));
        ASSERT_TRUE(runUntil([&] { return pPopup->isFriendRequesting(); })) << result;
        send(GameProcedureWriter(kFriendAddResponse).i32(result));
        ASSERT_TRUE(runUntil([&] { return !pPopup->isFriendRequesting(); })) << result;
    }
    // A second accepted answer with no request waiting reports nothing.
    send(GameProcedureWriter(kFriendAddResponse).i32(1));
    harness().step(30);
    // The fake caller is taken out before the checks, so that a failing ASSERT below does not
    // leave it installed for other tests.
    standin::JavaCallers::install(nullptr);
    ASSERT_TRUE(pPopup->isFriend());
    const auto events = analytics.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "add in-game friend");
    EXPECT_EQ(received(kFriendAddReq).size(), 2u);
}

using Generator = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
// The issue id of the quest the own character is playing. The retirement request sends it as the
// lower half after an upper half of 0, and the answer has to bring back the same number.
constexpr int kActiveQuestLow = 900;
constexpr const char* kFriendQuests = R"([{"issueduid":"5","id":70},{"issueduid":"6","id":71}])";
constexpr const char* kQuestRetireTexts = R"({"quest_retire_error":{"failure":"Retire failed"}})";

// Closes of the HUD's feature windows, in order.
class JoinRecordedWindows : public jqv::FeatureWindowsPort {
public:
    explicit JoinRecordedWindows(std::vector<jqv::FeatureWindow>& closed) : m_closed(closed) {}
    bool closeWindow(jqv::FeatureWindow window) override
    {
        m_closed.push_back(window);
        return true;
    }

private:
    std::vector<jqv::FeatureWindow>& m_closed;
};

// A friend playing quests 70 and 71, both known to the quest master data, with the quest answers
// reaching the quest manager.
class CommunityJoinWarpTest : public CommunityJoinTest {
protected:
    CommunityJoinWarpTest()
    {
        // Replaces the location texts registered under this name, because the popup reads its
        // retirement failure from this table.
        addTable("quest_texts", kQuestRetireTexts);
        jqv::QuestManager::getInstance().initialize();
        // Source data for both quests of the friend. Without it the warp stops early, as the
        // stranger and friend test above shows, and sends nothing.
        GmClProto::t_QuestSrcDataArray quests;
        quests.add(questtest::quest(70, 1));
        quests.add(questtest::quest(71, 1));
        jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    }

    ~CommunityJoinWarpTest() override
    {
        // The managers are shared by the whole process. Their quests are dropped here, so that the
        // next test starts with neither sources nor an active quest.
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestIssueManager::getInstance().terminate();
        jqv::QuestSrcManager::getInstance().terminate();
    }

    std::shared_ptr<CommunityJoin> openFriend(int kind = CommunityJoinOpenInfo::kCommunityType_Friend)
    {
        m_web.answer("/api/char_detail",
                     answered(200, detail(kTarget, "Mio", R"({"favorite":0})", "", 1, kFriendQuests)));
        return open(kTarget, kind);
    }

    static void activateQuest(int questID)
    {
        // Marks one quest as being played by the own character. Whether the friend's list contains
        // it decides between warping and asking to retire.
        jqv::QuestManager::getInstance().recvQuestInfoBase(questtest::base(kActiveQuestLow, questID));
    }

    // Presses a button of the newest notice.
    void answerNotice(const std::string& buttonName)
    {
        // Past the notice's opening.
        harness().step(30);
        jqv::gui::Component* pLayer = NotifyWindow::getAddTargetLayer(NotifyWindow::kNotifyWindowType_Normal);
        // A failing ASSERT leaves only this helper and the calling test goes on, so the caller's
        // next checks may fail as well.
        ASSERT_NE(pLayer, nullptr);
        ASSERT_FALSE(pLayer->getChildren().empty());
        // The layer keeps its pop-ups oldest first, so the last child is the newest notice.
        auto* pNotice = dynamic_cast<jqv::gui::Component*>(pLayer->getChildren().back());
        ASSERT_NE(pNotice, nullptr);
        auto* pButton = pNotice->findChildComponentByName<jqv::gui::Button>(buttonName);
        ASSERT_NE(pButton, nullptr) << buttonName;
        tapOn(pButton);
        // The notice answers once its closing has run.
        harness().step(60);
    }

    bool closedPopup()
    {
        return runUntil([] { return WindowManager::searchWindow<CommunityJoin>() == nullptr; });
    }

    // Declared before the port that writes into it, so the vector is constructed first and
    // destroyed last.
    std::vector<jqv::FeatureWindow> m_windowsClosed;
    testkit::ScopedPort<jqv::FeatureWindowsPort> m_windows{
        std::make_unique<JoinRecordedWindows>(m_windowsClosed)};
    testkit::ScopedPort<jqv::QuestPort> m_quests{std::make_unique<jqv::QuestManagerPort>()};
};

TEST_F(CommunityJoinWarpTest, TheWarpIntoAQuestTheFriendSharesCarriesTheRelationOfTheList)
{
    // Every list kind that names a relation passes it; any other kind sends none.
    const std::pair<int, int> relations[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}};
    startPopup();
    logIn();
    // The active quest is the second one in the friend's list, so the request must name the shared
    // quest 71 and not simply the first, 70.
    activateQuest(71);
    for (const auto& [kind, relation] : relations) {
        const auto pPopup = openFriend(kind);
        ASSERT_NE(pPopup, nullptr) << kind;
        ASSERT_EQ(state(*pPopup, "btnWarp"), "+") << kind;
        const std::size_t before = received(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ).size();
        tapOn(button(*pPopup, "btnWarp"));
        // The second tap must not send a second request; the five frames below give it time to
        // appear.
        harness().step();
        tapOn(button(*pPopup, "btnWarp"));
        ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ, before + 1)) << kind;
        harness().step(5);
        const auto sent = received(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ);
        ASSERT_EQ(sent.size(), before + 1) << kind;
        // Read in wire order: the quest, the upper and lower half of the friend's id, then the
        // relation.
        auto bytes = sent.back();
        EXPECT_EQ(bytes.i32(), 71) << kind;
        EXPECT_EQ(bytes.i32(), halves(kTarget).first) << kind;
        EXPECT_EQ(bytes.i32(), halves(kTarget).second) << kind;
        EXPECT_EQ(bytes.i32(), relation) << kind;
        EXPECT_TRUE(pPopup->isWarpRequesting()) << kind;
        EXPECT_EQ(state(*pPopup, "btnWarp"), "-") << kind;
        // The request is left unanswered, which holds the close button, so the popup is closed
        // with the back key before the next kind is opened.
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pPopup->onKeypadClicked(&back);
        ASSERT_TRUE(closedPopup()) << kind;
    }
    EXPECT_TRUE(m_windowsClosed.empty());
}

TEST_F(CommunityJoinWarpTest, ARefusedWarpSetsTheButtonAgainAndAnAcceptedOneClosesThePopupAndTheBoard)
{
    startPopup();
    logIn();
    activateQuest(70);
    const auto pPopup = openFriend();
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnWarp"));
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ, 1));
    // Ignored while the warp request waits: the popup is still there 30 frames later.
    tapOn(button(*pPopup, "btnClose"));
    harness().step(30);
    ASSERT_NE(WindowManager::searchWindow<CommunityJoin>(), nullptr);

    send(GameProcedureWriter(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response).i32(2));
    ASSERT_TRUE(runUntil([&] { return !pPopup->isWarpRequesting(); }));
    EXPECT_EQ(state(*pPopup, "btnWarp"), "+");
    EXPECT_NE(WindowManager::searchWindow<CommunityJoin>(), nullptr);
    EXPECT_TRUE(m_windowsClosed.empty());

    tapOn(button(*pPopup, "btnWarp"));
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ, 2));
    // Result 1 closes the popup and asks the HUD to close the community board. The refusal before
    // it, result 2, did neither and only made the button pressable again.
    send(GameProcedureWriter(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response).i32(1));
    ASSERT_TRUE(closedPopup());
    EXPECT_EQ(m_windowsClosed, std::vector<jqv::FeatureWindow>{jqv::FeatureWindow::CommunityBoard});
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ).empty());
}

TEST_F(CommunityJoinWarpTest, AnUnansweredWarpEndsAtTheDeadlineAndItsLateAnswerIsDropped)
{
    startPopup();
    logIn();
    activateQuest(70);
    const auto pPopup = openFriend();
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnWarp"));
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ, 1));
    // The same 15 s deadline as for the friend request: still waiting after 840 frames, given up
    // after 901. The accepted answer sent after that must neither close the popup nor the board.
    harness().step(kDeadlineFrames - 60);
    EXPECT_TRUE(pPopup->isWarpRequesting());
    harness().step(61);
    EXPECT_FALSE(pPopup->isWarpRequesting());
    EXPECT_EQ(state(*pPopup, "btnWarp"), "+");
    send(GameProcedureWriter(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ_Response).i32(1));
    harness().step(30);
    EXPECT_NE(WindowManager::searchWindow<CommunityJoin>(), nullptr);
    EXPECT_TRUE(m_windowsClosed.empty());
}

TEST_F(CommunityJoinWarpTest, AnotherActiveQuestAsksToRetireFirstAndOnlyItsRetirementClosesThePopup)
{
    startPopup();
    logIn();
    // Quest 99 is not among the friend's quests 70 and 71, so there is nothing to join until it
    // has been retired.
    activateQuest(99);
    const auto pPopup = openFriend();
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnWarp"));
    harness().step(2);
    EXPECT_EQ(notices(), std::vector<std::string>{"Retire first?"});
    EXPECT_EQ(state(*pPopup, "btnWarp"), "-");
    // Saying no lights the button again and leaves the running quest alone; no retirement is sent.
    answerNotice("BtnNo");
    EXPECT_EQ(state(*pPopup, "btnWarp"), "+");
    EXPECT_FALSE(pPopup->isWarpRequesting());
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ).empty());

    // A refused retirement (and one of another quest) shows the failure; its OK frees the warp.
    const std::pair<int, int> refusals[] = {{kActiveQuestLow, 2}, {kActiveQuestLow + 1, 1}};
    // The two refusals differ: the first answers for quest issue 900 with result 2, the second
    // with result 1 but for issue 901. Both count as failures, because an acceptance for another
    // issue says nothing about the one that was to be retired.
    std::size_t retires = 0;
    for (const auto& [low, result] : refusals) {
        clearNotices();
        tapOn(button(*pPopup, "btnWarp"));
        harness().step(2);
        answerNotice("BtnYes");
        ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ, ++retires)) << low;
        auto bytes = received(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ).back();
        // The request names the active issue as {0, 900} in both rounds, whatever issue the answer
        // will name.
        EXPECT_EQ(bytes.i32(), 0) << low;
        EXPECT_EQ(bytes.i32(), kActiveQuestLow) << low;
        EXPECT_TRUE(pPopup->isWarpRequesting()) << low;
        send(GameProcedureWriter(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ_Response)
                 .i32(0)
                 .i32(low)
                 .i32(result));
        ASSERT_TRUE(runUntil([] { return notices() == std::vector<std::string>{"Retire failed"}; })) << low;
        // The popup counts as requesting until the failure notice is answered; only its button
        // makes the warp available again.
        EXPECT_TRUE(pPopup->isWarpRequesting()) << low;
        answerNotice("BtnClose");
        EXPECT_FALSE(pPopup->isWarpRequesting()) << low;
        EXPECT_EQ(state(*pPopup, "btnWarp"), "+") << low;
    }

    clearNotices();
    tapOn(button(*pPopup, "btnWarp"));
    harness().step(2);
    answerNotice("BtnYes");
    // Two retirements were sent in the loop, so this is the third. Its answer matches the issue
    // and accepts, which closes the popup and the board. No warp request follows, as the check at
    // the end shows.
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ, retires + 1));
    send(GameProcedureWriter(Generator::FUNCTION_ID_C_GMCL_QUEST_RETIRE_REQ_Response)
             .i32(0)
             .i32(kActiveQuestLow)
             .i32(1));
    ASSERT_TRUE(closedPopup());
    EXPECT_EQ(m_windowsClosed, std::vector<jqv::FeatureWindow>{jqv::FeatureWindow::CommunityBoard});
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ).empty());
}

// One answer to the acceptance request. The messages come with accepted answers too, but are shown
// only for a refusal whose flags do not keep it quiet.
struct AcceptAnswerCase {
    const char* what;
    int result;
    int flags;
    std::vector<std::string> messages;
    // The notice shown, empty for none.
    const char* notice;
};

TEST_F(CommunityJoinWarpTest, AQuestNotIssuedIsAcceptedDirectlyWithThePopupGreyUntilTheAnswer)
{
    const AcceptAnswerCase cases[] = {
        {"refused", 2, 0, {"Full", "Try later"}, "Full\nTry later\n"},
        {"refused quietly", 2, 2, {"Full"}, ""},
        {"accepted", 1, 0, {"Full"}, ""},
    };
    startPopup();
    logIn();
    for (const AcceptAnswerCase& c : cases) {
        clearNotices();
        const auto pPopup = openFriend();
        ASSERT_NE(pPopup, nullptr) << c.what;
        // Neither of the friend's quests has been issued to the own character, and none is active.
        // The popup therefore asks for acceptance itself, with the first quest of the list and no
        // window in between.
        const std::size_t before = received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ).size();
        tapOn(button(*pPopup, "btnWarp"));
        ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ, before + 1)) << c.what;
        auto bytes = received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ).back();
        // Kind 2, an issue of {0, 0} since the quest was not issued, quest 70 and the friend's two
        // halves 3 and 9. The relation is 0 here, whereas the acceptance window sends 1 for a
        // friend. The two counts after it say no mercenary and nobody nearby.
        const std::vector<std::int32_t> expected = {
            2, 0, 0, 0, 0, 70, halves(kTarget).first, halves(kTarget).second, 0, 0, 0};
        for (std::int32_t value : expected) {
            EXPECT_EQ(bytes.i32(), value) << c.what;
        }
        EXPECT_EQ(bytes.u32(), 0u) << c.what;
        EXPECT_EQ(bytes.u32(), 0u) << c.what;
        EXPECT_TRUE(pPopup->isWarpRequesting()) << c.what;
        EXPECT_FALSE(pPopup->isTouchEnabledForChildlen()) << c.what;

        // The answer holds the result, two numbers for the issue, the flags, the number of
        // messages and then the messages. The count has to match the texts that follow, or the
        // reader loses its place.
        GameProcedureWriter answer(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ_Response);
        answer.i32(c.result).i32(0).i32(5).i32(c.flags).u32(static_cast<std::uint32_t>(c.messages.size()));
        for (const std::string& message : c.messages) {
            answer.text(message);
        }
        send(answer);
        ASSERT_TRUE(runUntil([&] { return pPopup->isTouchEnabledForChildlen(); })) << c.what;
        harness().step(2);
        // The messages are joined with a line break after each, hence "Full\nTry later\n" with one
        // at the end. After a shown refusal the warp is held until the notice is closed.
        if (*c.notice == '\0') {
            EXPECT_TRUE(notices().empty()) << c.what;
        } else {
            EXPECT_EQ(notices(), std::vector<std::string>{c.notice}) << c.what;
            answerNotice("BtnClose");
            EXPECT_FALSE(pPopup->isWarpRequesting()) << c.what;
            EXPECT_EQ(state(*pPopup, "btnWarp"), "+") << c.what;
        }
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pPopup->onKeypadClicked(&back);
        ASSERT_TRUE(closedPopup()) << c.what;
    }
}

TEST_F(CommunityJoinWarpTest, OnlyTheFirstThirtyTwoQuestsOfTheFriendCountForTheWarp)
{
    std::string quests;
    // Builds ids 1 to 33 with a comma before all but the first, so quest 33 is the one beyond the
    // limit.
    for (int id = 1; id <= 33; ++id) {
        quests += std::string(id == 1 ? "" : ",") + R"({"issueduid":"1","id":)" + std::to_string(id) + "}";
    }
    // The 32nd quest is shared; the 33rd is cut off, so it asks to retire first.
    const std::pair<int, bool> cases[] = {{32, true}, {33, false}};
    GmClProto::t_QuestSrcDataArray sources;
    for (int id = 1; id <= 33; ++id) {
        sources.add(questtest::quest(id, 1));
    }
    jqv::QuestSrcManager::getInstance().recvSrc(7, sources);
    startPopup();
    logIn();
    for (const auto& [active, warps] : cases) {
        clearNotices();
        // Starts the quest manager afresh, so that only this case's quest is active and the one of
        // the case before does not count as shared.
        jqv::QuestManager::getInstance().terminate();
        jqv::QuestManager::getInstance().initialize();
        activateQuest(active);
        m_web.answer("/api/char_detail",
                     answered(200, detail(kTarget, "Mio", R"({"favorite":0})", "", 1, "[" + quests + "]")));
        const auto pPopup = open(kTarget, CommunityJoinOpenInfo::kCommunityType_Friend);
        ASSERT_NE(pPopup, nullptr) << active;
        tapOn(button(*pPopup, "btnWarp"));
        harness().step(2);
        // Quest 32 is found in the friend's list and the request goes out without a notice. Quest
        // 33 is in the answer but not counted, so the popup treats it as another quest and asks to
        // retire it.
        EXPECT_EQ(pPopup->isWarpRequesting(), warps) << active;
        EXPECT_EQ(notices().size(), warps ? 0u : 1u) << active;
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pPopup->onKeypadClicked(&back);
        ASSERT_TRUE(closedPopup()) << active;
    }
    // Only the first case sends a warp request, and its first field is the shared quest 32.
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ, 1));
    EXPECT_EQ(received(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ).front().i32(), 32);
}

TEST_F(CommunityJoinWarpTest, AnIssuedQuestGoesToTheMercenarySelectionUnlessItsSourceSkipsIt)
{
    struct IssuedCase {
        int questID;
        bool skipsSelection;
    };
    // Both quests are issued to the own character and differ in one flag of their source. Issued
    // quests take the path through the windows, unlike the direct acceptance in the test above.
    const IssuedCase cases[] = {{80, false}, {81, true}};
    GmClProto::t_QuestSrcDataArray sources;
    GmClProto::t_AcceptableQuestArray issues;
    for (const IssuedCase& c : cases) {
        auto source = questtest::quest(c.questID, 1);
        source.skip_mercenary_select = c.skipsSelection;
        sources.add(source);
        GmClProto::t_AcceptableQuest issue;
        issue.issued_uid = GmClProto::t_QuestIssueUID(0, c.questID);
        issue.quest_id = c.questID;
        issue.is_acceptable = true;
        issues.add(issue);
    }
    jqv::QuestSrcManager::getInstance().recvSrc(7, sources);
    jqv::QuestIssueManager::getInstance().recv(7, issues);
    startPopup();
    logIn();
    for (const IssuedCase& c : cases) {
        // Clears the log so that the failed load found below belongs to this quest and not to the
        // one before.
        log().clear();
        const std::string quests = R"([{"issueduid":"1","id":)" + std::to_string(c.questID) + "}]";
        m_web.answer("/api/char_detail",
                     answered(200, detail(kTarget, "Mio", R"({"favorite":0})", "", 1, quests)));
        const auto pPopup = open(kTarget, CommunityJoinOpenInfo::kCommunityType_Friend);
        ASSERT_NE(pPopup, nullptr) << c.questID;
        tapOn(button(*pPopup, "btnWarp"));
        harness().step(5);
        // The fixture has no selection layout: its failed load shows that it was asked for.
        EXPECT_EQ(log().contains("Failed to load [mercenary select] file."), !c.skipsSelection) << c.questID;
        // The button is grey since the popup has handed the quest on to another window, but it is
        // not requesting and its own buttons stay touchable, because nothing was sent.
        EXPECT_EQ(state(*pPopup, "btnWarp"), "-") << c.questID;
        EXPECT_FALSE(pPopup->isWarpRequesting()) << c.questID;
        EXPECT_TRUE(pPopup->isTouchEnabledForChildlen()) << c.questID;
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pPopup->onKeypadClicked(&back);
        ASSERT_TRUE(closedPopup()) << c.questID;
    }
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ).empty());
}

constexpr std::uint64_t kMercenary = 0x0000000300000003ull;

// The mercenaries' job names, none known: the names are not what these tests look at.
class NoJobNames final : public jqv::JobNamePort {
public:
    bool findJobName(int /*jobID*/, std::string& /*name*/) const override { return false; }
};

// The acceptance's linked windows, none of them opened by these tests, closed as it goes.
class QuietBonus final : public questgui::BonusPort {
public:
    void closeGpsBoard() override {}
};

class NoEquipmentDetail final : public jqv::EquipmentViewPort {
public:
    void closeDetailWindow() override {}
};

class NoRewardDetail final : public jqv::SixthSenseViewPort {
public:
    void closeRewardDetail() override {}
};

std::string mercenaryLayout(const std::string& name)
{
    // Like layout(), but from the mercenary layouts' directory; a file that cannot be opened gives
    // an empty string.
    std::ifstream in(testkit::sourcePath(VARDEL_MERCENARY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Quest 80, whose source asks for a mercenary, and quest 81, which skips the choice, both issued to
// the own character; the mercenary selection and the acceptance with their own tests' layouts.
class CommunityJoinAcceptTest : public CommunityJoinWarpTest {
protected:
    // The ids lie outside the friend quests 70 and 71 of the base fixture, so a test's answer has
    // to name them through openFriendPlaying().
    static constexpr int kChoosing = 80;
    static constexpr int kSkipping = 81;

    CommunityJoinAcceptTest()
    {
        // The acceptance's texts, with the retirement's failure the popup reads, and the popup's rank.
        addTable("quest_texts", questgui::kQuestTexts);
        addTable("ranking_texts",
                 R"({"ranking_texts":{"not_rank":"No rank","record_texts":{"rank":"Rank %d"}}})");
        GmClProto::t_QuestSrcDataArray sources;
        GmClProto::t_AcceptableQuestArray issues;
        // Each quest gets a source and an issue. The issue uid is {0, quest id}, which later comes
        // back in the acceptance request as 0 and 80. Quest 81 alone carries the flag that leaves
        // out the mercenary choice.
        for (const int questID : {kChoosing, kSkipping}) {
            auto source = questtest::quest(questID, 1);
            source.skip_mercenary_select = questID == kSkipping;
            sources.add(source);
            GmClProto::t_AcceptableQuest issue;
            issue.issued_uid = GmClProto::t_QuestIssueUID(0, questID);
            issue.quest_id = questID;
            issue.is_acceptable = true;
            issues.add(issue);
        }
        jqv::QuestSrcManager::getInstance().recvSrc(7, sources);
        jqv::QuestIssueManager::getInstance().recv(7, issues);
        const auto white = [](int, int) { return engine::Color4B(255, 255, 255, 255); };
        package()
            .file(jqv::MercenarySelect::kLayoutPath, mercenaryLayout("guiMercenarySelect.lua"))
            .file(jqv::MercenarySelectItem::kLayoutPath, mercenaryLayout("guiMercenarySelectItem.lua"))
            .file("gui/mercenary/button.png", png(8, 8, white))
            .file("gui/mercenary/frame.png", png(30, 30, white))
            .file("gui/mercenary/row.png", png(8, 8, white))
            .file(jqv::QuestAccept::kLayoutFile, questgui::acceptLayout())
            .file(jqv::QuestEnchantBonus::kLayoutFile, questgui::enchantLayout())
            .file(questgui::kFramePicture, png(30, 30, white));
        // A single mercenary, so the tests can pick row 0 without searching. Its id and its update
        // time of 5 are found again in the acceptance window and in the request sent from there.
        m_web.answer("/api/select_list",
                     answered(200, R"({"list":{"header":{"listmax":1},"body":[{"name":"Aki","cuid":")" +
                                       std::to_string(kMercenary) +
                                       R"(","updatetime":5,"jobid":3,"joblevel":12,"overallpower":3456,
                                       "appearinfo":{}}]}})"));
    }

    std::shared_ptr<CommunityJoin> openFriendPlaying(int questID)
    {
        const std::string quests = R"([{"issueduid":"1","id":)" + std::to_string(questID) + "}]";
        m_web.answer("/api/char_detail",
                     answered(200, detail(kTarget, "Mio", R"({"favorite":0})", "", 1, quests)));
        return open(kTarget, CommunityJoinOpenInfo::kCommunityType_Friend);
    }

    // The selection or the acceptance when it is the front window.
    static std::shared_ptr<jqv::MercenarySelect> selection()
    {
        // Only the front window is looked at. The cast gives null when another window is in front
        // or there is none, so null also tells that the selection has closed.
        return std::dynamic_pointer_cast<jqv::MercenarySelect>(WindowManager::getFrontWindow());
    }

    static std::shared_ptr<jqv::QuestAccept> acceptance()
    {
        return std::dynamic_pointer_cast<jqv::QuestAccept>(WindowManager::getFrontWindow());
    }

    static jqv::gui::Button* acceptButton(const jqv::QuestAccept& window, const char* name)
    {
        return window.getLayoutRoot()->findChildComponentByName<jqv::gui::Button>(name);
    }

    // The mercenary list answered and its only row chosen: the acceptance opens.
    std::shared_ptr<jqv::QuestAccept> chooseTheMercenary()
    {
        // Waits until the selection has its list, as before that there is no row to press. A null
        // result tells the test that the list did not come, had other than one row, or led to no
        // acceptance.
        if (!runUntil(
                [] { return selection() && selection()->getState() == jqv::MercenarySelect::kState_List; })) {
            return nullptr;
        }
        const auto pSelection = selection();
        if (pSelection->getRows().size() != 1) {
            return nullptr;
        }
        // The event is raised on the button itself instead of by a touch on the screen, so it does
        // not depend on where the row is drawn.
        pSelection->getRows()[0]->getButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        runUntil([] { return acceptance() != nullptr; });
        harness().step(30);
        return acceptance();
    }

    // Every port the run reaches is wired, and nothing asserted.
    void expectCleanLog()
    {
        // Goes through the whole log of the test and names the offending line when a port was used
        // without being set up or an assertion was logged.
        for (const std::string& line : log().lines()) {
            EXPECT_EQ(line.find("not wired"), std::string::npos) << line;
            EXPECT_EQ(line.find("Assert failed"), std::string::npos) << line;
        }
    }

    testkit::ScopedPort<jqv::JobNamePort> m_jobs{std::make_unique<NoJobNames>()};
    testkit::ScopedPort<jqv::OwnCharacterPort> m_points{std::make_unique<questgui::PointsPort>()};
    testkit::ScopedPort<jqv::LocationBonusPort> m_bonus{std::make_unique<QuietBonus>()};
    testkit::ScopedPort<jqv::EquipmentViewPort> m_equipment{std::make_unique<NoEquipmentDetail>()};
    testkit::ScopedPort<jqv::SixthSenseViewPort> m_rewards{std::make_unique<NoRewardDetail>()};
    // Comes before the port below, which is built from it.
    questgui::Owner m_owner;
    testkit::ScopedPort<jqv::QuestOwnerPort> m_questOwner{std::make_unique<questgui::OwnerPort>(m_owner)};
    testkit::ScopedPort<jqv::FaceIconPort> m_faces{std::make_unique<communitytest::NoFaceIcons>()};
};

// The three ways out of the windows that follow the warp button. Each must light the button again,
// although different windows hold the popup's callback at that moment.
enum class AcceptEnd { SelectionClosed, AcceptanceClosedAfterTheChoice, AcceptanceClosedWithoutAChoice };

struct AcceptPathCase {
    const char* what;
    int questID;
    AcceptEnd end;
};

TEST_F(CommunityJoinAcceptTest, EitherWindowOfTheAcceptanceGivesTheWarpBackWhenItCloses)
{
    const AcceptPathCase cases[] = {
        {"selection closed", kChoosing, AcceptEnd::SelectionClosed},
        {"mercenary chosen, acceptance closed", kChoosing, AcceptEnd::AcceptanceClosedAfterTheChoice},
        {"no choice, acceptance closed", kSkipping, AcceptEnd::AcceptanceClosedWithoutAChoice},
    };
    startPopup();
    logIn();
    // Counts the cases that go through the selection, to know how many list requests to expect in
    // the end.
    std::size_t selections = 0;
    for (const AcceptPathCase& c : cases) {
        const auto pPopup = openFriendPlaying(c.questID);
        ASSERT_NE(pPopup, nullptr) << c.what;
        ASSERT_EQ(state(*pPopup, "btnWarp"), "+") << c.what;
        tapOn(button(*pPopup, "btnWarp"));
        harness().step(5);
        EXPECT_EQ(state(*pPopup, "btnWarp"), "-") << c.what;
        EXPECT_FALSE(pPopup->isWarpRequesting()) << c.what << ": nothing was sent";

        std::shared_ptr<jqv::QuestAccept> pAccept;
        if (c.end == AcceptEnd::SelectionClosed) {
            // The selection may be in front before its close button works, so the wait asks for
            // both.
            ASSERT_TRUE(runUntil([] { return selection() && selection()->getCloseButton()->isEnabled(); }))
                << c.what;
            selection()->getCloseButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
            harness().step(60);
            EXPECT_EQ(selection(), nullptr) << c.what;
            EXPECT_EQ(acceptance(), nullptr) << c.what;
        } else if (c.end == AcceptEnd::AcceptanceClosedAfterTheChoice) {
            pAccept = chooseTheMercenary();
            ASSERT_NE(pAccept, nullptr) << c.what;
            EXPECT_EQ(pAccept->getMercenary().getCUID(), kMercenary) << c.what;
            EXPECT_EQ(pAccept->getMercenary().getUpdateTime(), 5) << c.what;
        } else {
            // Quest 81 goes straight to the acceptance, without a selection in front of it. With
            // nothing chosen, the mercenary's id is 0.
            harness().step(30);
            pAccept = acceptance();
            ASSERT_NE(pAccept, nullptr) << c.what;
            EXPECT_EQ(selection(), nullptr) << c.what;
            EXPECT_EQ(pAccept->getMercenary().getCUID(), 0u) << c.what;
        }
        if (pAccept) {
            EXPECT_EQ(pAccept->getQuestID(), c.questID) << c.what;
            // The community's view of the acceptance has no room choice.
            EXPECT_FALSE(acceptButton(*pAccept, "btnRoom")->isEnabled()) << c.what;
            EXPECT_TRUE(acceptButton(*pAccept, "btnGo")->isEnabled()) << c.what;
            EXPECT_EQ(state(*pPopup, "btnWarp"), "-") << c.what;
            // Declines. Up to here the popup's warp button is still grey; once the acceptance has
            // closed it must be lit again.
            acceptButton(*pAccept, "btnNo")->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
            harness().step(60);
            EXPECT_EQ(acceptance(), nullptr) << c.what;
        }
        EXPECT_EQ(state(*pPopup, "btnWarp"), "+") << c.what;
        if (c.questID == kChoosing) {
            ++selections;
        }
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pPopup->onKeypadClicked(&back);
        ASSERT_TRUE(closedPopup()) << c.what;
        // The windows that hold the popup's callbacks close with it.
        EXPECT_TRUE(runUntil([] {
            return !WindowManager::searchWindow<jqv::MercenarySelect>() &&
                   !WindowManager::searchWindow<jqv::QuestAccept>();
        })) << c.what;
    }
    // Collects the list requests from everything the server received.
    std::vector<std::string> asked;
    for (const std::string& line : m_web.requestLines()) {
        if (line.find("/api/select_list") != std::string::npos) {
            asked.push_back(line);
        }
    }
    // Two of the three cases use quest 80, so the same line is expected twice. The quest that
    // skips the choice must not ask for the list.
    EXPECT_EQ(asked,
              std::vector<std::string>(selections, "GET /api/select_list?cuid=" + std::to_string(kOwnCUID) +
                                                       "&questid=" + std::to_string(kChoosing)));
    // Each case ended by closing a window, so the server must have received neither an acceptance
    // nor a warp.
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ).empty());
    EXPECT_TRUE(received(Generator::FUNCTION_ID_C_GMCL_COMMUNITY_QUEST_WARP_REQ).empty());
    expectCleanLog();
}

TEST_F(CommunityJoinAcceptTest, TheChosenMercenaryGoesWithTheAcceptanceAndARefusalsOkFreesBothWindows)
{
    startPopup();
    logIn();
    const auto pPopup = openFriendPlaying(kChoosing);
    ASSERT_NE(pPopup, nullptr);
    tapOn(button(*pPopup, "btnWarp"));
    const auto pAccept = chooseTheMercenary();
    ASSERT_NE(pAccept, nullptr);
    // Pressed twice in a row without a frame between; the acceptance is busy after the first
    // press, and one request is expected.
    acceptButton(*pAccept, "btnGo")->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    acceptButton(*pAccept, "btnGo")->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_TRUE(waitFor(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ, 1));
    harness().step(5);
    const auto sent = received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ);
    ASSERT_EQ(sent.size(), 1u);
    auto bytes = sent[0];
    // Kind 2 (another's quest), the issue {0, 80}, no field, the quest, the friend with the friend
    // relation, no enchants, the one mercenary with its update time, nobody nearby.
    const std::vector<std::int32_t> expected = {
        2, 0, kChoosing, 0, 0, kChoosing, halves(kTarget).first, halves(kTarget).second, 1, 0, 0};
    for (const std::int32_t value : expected) {
        EXPECT_EQ(bytes.i32(), value);
    }
    // One mercenary follows: its halves are both 3, its update time is the 5 from the list answer.
    // The 0 after it is the number of people nearby.
    EXPECT_EQ(bytes.u32(), 1u);
    EXPECT_EQ(bytes.i32(), halves(kMercenary).first);
    EXPECT_EQ(bytes.i32(), halves(kMercenary).second);
    EXPECT_EQ(bytes.u32(), 5u);
    EXPECT_EQ(bytes.u32(), 0u);
    // The platform login's open id and access token; the Android client type.
    EXPECT_EQ(bytes.text(), "OID");
    EXPECT_EQ(bytes.u32(), 2u);
    EXPECT_EQ(bytes.text(), "AT");
    EXPECT_TRUE(pAccept->isBusy());

    GameProcedureWriter answer(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ_Response);
    // A refusal for issue {0, 80} with no flags and two messages, so the texts are shown in one
    // notice, a line each.
    answer.i32(2).i32(0).i32(kChoosing).i32(0).u32(2).text("Full").text("Try later");
    send(answer);
    ASSERT_TRUE(runUntil([] { return !notices().empty(); }));
    harness().step(5);
    EXPECT_EQ(notices(), std::vector<std::string>{"Full\nTry later\n"});
    // Until the notice is closed both windows wait. Its button frees the acceptance for another
    // try and lights the popup's warp button, while the acceptance stays in front.
    answerNotice("BtnClose");
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(pAccept->isBusy());
    EXPECT_TRUE(acceptButton(*pAccept, "btnGo")->isEnabled());
    EXPECT_FALSE(pPopup->isWarpRequesting());
    EXPECT_EQ(state(*pPopup, "btnWarp"), "+");
    EXPECT_EQ(acceptance(), pAccept);
    // Closing the notice does not send the acceptance again; that takes another press.
    EXPECT_EQ(received(Generator::FUNCTION_ID_C_GMCL_TW_QUEST_ACCEPT_REQ).size(), 1u);
    expectCleanLog();
}

} // namespace
