// The player's commands in one bout against the scripted game server on 127.0.0.1: the server's
// item lists and escape skill build the item bar, a tap on an enemy picks the target and starts the
// bar, and the skill and escape requests go out through the real receivers and the game contract.
#include "CommandFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleReceiver.h"
#include "battle/BoutCommandLink.h"
#include "battle/BoutSkillOne.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/TargetSelector.h"
#include "battle/ui/sixth_sense/SixthSenseItemSelectorIcon.h"
#include "gui/WindowManager.h"
#include "network/port/BattlePort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The item uids need more than 32 bits, so a lost high word would show in the requests. The gap
// between kAxe and kCoin is filled by sendBar with 0x100000003 to 0x100000005.
constexpr std::uint64_t kSword = 0x100000001ull;
constexpr std::uint64_t kAxe = 0x100000002ull;
constexpr std::uint64_t kCoin = 0x100000006ull;
constexpr unsigned int kExclusive = 11;
constexpr unsigned int kCommand = 12;
constexpr unsigned int kEscape = 90;

// Builds a server message as raw bytes. The string is cut at getUsedSize(), not at the size of the
// storage behind it, and gets its length outright because the bytes may contain zeros.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

GmClProto::t_arrBattleSkillDetailInfo skills(std::initializer_list<GmClProto::t_BattleSkillDetailInfo> list)
{
    GmClProto::t_arrBattleSkillDetailInfo all;
    for (const auto& one : list) {
        all.get().push_back(one);
    }
    return all;
}

// One decoded use-skill request. The battle uid and the three zero words have no field here, as
// readSkillRequest checks them and drops them.
struct SkillRequest {
    std::uint64_t bout = 0;
    std::uint64_t executor = 0;
    std::uint64_t item = 0;
    unsigned int skill = 0;
    unsigned int skillId = 0;
    unsigned int level = 0;
    std::vector<std::uint64_t> targets;
    int index = 0;
};

// Reads a 64-bit uid, high word first. The two reads are separate statements because the operands
// of | have no fixed order of evaluation. The casts to unsigned 32 bits stop a low word such as -1
// from being sign-extended over the high one. For kSword the words 1 and 1 give 0x100000001.
std::uint64_t pairOf(testkit::GameProcedureReader& reader)
{
    const auto high = static_cast<std::uint32_t>(reader.i32());
    const auto low = static_cast<std::uint32_t>(reader.i32());
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Decodes the fields strictly in wire order; moving one read shifts those after it. The reader
// comes by value, so the caller's copy keeps its position. The checks are EXPECT because a gtest
// ASSERT can't be used in a function that returns a value.
SkillRequest readSkillRequest(testkit::GameProcedureReader reader)
{
    SkillRequest request;
    EXPECT_EQ(pairOf(reader), 0u) << "battle";
    request.bout = pairOf(reader);
    request.executor = pairOf(reader);
    request.item = pairOf(reader);
    for (int word = 0; word < 3; ++word) {
        EXPECT_EQ(reader.u32(), 0u);
    }
    request.skill = reader.u32();
    request.skillId = reader.u32();
    request.level = reader.u32();
    const std::uint32_t count = reader.u32();
    for (std::uint32_t target = 0; target < count; ++target) {
        request.targets.push_back(pairOf(reader));
    }
    request.index = reader.i32();
    EXPECT_TRUE(reader.atEnd());
    return request;
}

class BattleCommandEndToEndTest : public battletest::CommandFixture {
protected:
    // The server and the ports are members with initialisers, so they exist before this body runs
    // and the login finds the receivers in place. The window layer is linked before the login too.
    BattleCommandEndToEndTest()
    {
        jqv::gui::WindowManager::initialize();
        m_pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindows->setContentSize(m_harness.director().getVisibleSize());
        m_harness.scene().addChild(m_pWindows.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindows);
        m_server.login();
        appearParty();
    }

    // Windows are closed first, while the manager is still linked to their layer; then the layer
    // leaves the scene and the manager ends. The server and the ports outlive this body, since
    // members are destroyed after it.
    ~BattleCommandEndToEndTest() override
    {
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindows->removeFromParent();
        jqv::gui::WindowManager::terminate();
    }

    void send(const std::string& bytes) { m_server.peer().sendGameProcedure(bytes); }

    // Announces one of the hero's items with its skills. order is the slot in the bar, counted
    // from 0.
    void sendItem(std::uint64_t itemUid, unsigned int order, unsigned int maxCount,
                  const GmClProto::t_arrBattleSkillDetailInfo& list)
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ITEM_SKILL_LIST, GmClProto::t_BoutCharUID(0, kHero),
                       GmClProto::pairFromUInt64<GmClProto::t_ItemUID>(itemUid), item(order, maxCount),
                       list));
    }

    // Five weapons (the sword with an exclusive and a command skill) and a sixth-sense coin.
    void sendBar(std::uint64_t exclusiveCastable, std::uint64_t commandCastable)
    {
        // The second argument marks a skill as exclusive (1) or command (2), the fourth is the
        // time from which it can be cast, and the fifth is taken off that time to give the cast
        // start. A castable time of 600000 keeps a skill from going out during a test.
        sendItem(kSword, 0, 6,
                 skills({skill(kExclusive, 1, 0, exclusiveCastable, 1000),
                         skill(kCommand, 2, 0, commandCastable)}));
        sendItem(kAxe, 1, 6, skills({skill(21, 1, 0, 600000)}));
        for (unsigned int order = 2; order < 5; ++order) {
            sendItem(0x100000001ull + order, order, 6, skills({skill(30 + order, 1, 0, 600000)}));
        }
        sendItem(kCoin, 5, 6, skills({skill(40, 2, 0, 0, 1000, 0, 2, 3)}));
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_ESCAPE_SKILL, GmClProto::t_BoutCharUID(0, kHero),
                       skill(kEscape, 0, 2, 0)));
        // The messages arrive during later frames, so frames are run until all six items and the
        // escape button exist. A failed ASSERT leaves only this helper, and the test body goes on.
        ASSERT_TRUE(m_harness.runUntil(
            [this] {
                const auto* pManager = m_pBout->getSkillSelectorManager();
                return pManager && pManager->getItems().size() == 6 && pManager->getCommandSkillSelector() &&
                       pManager->getCommandSkillSelector()->getEscapeButton();
            },
            2000));
    }

    void tapEnemy(std::uint64_t uid)
    {
        characters().getCharacterByCUID(uid)->onSelectCharacter(nullptr, nullptr);
    }

    jqv::ItemSelectorView& bar() { return *selector().getItemSelectorView(); }

    // Decodes anew, on each call, every use-skill request sent so far, so tests can poll it and
    // compare its size.
    std::vector<SkillRequest> skillRequests() const
    {
        std::vector<SkillRequest> requests;
        for (const auto& reader : m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ)) {
            requests.push_back(readSkillRequest(reader));
        }
        return requests;
    }

    std::shared_ptr<jqv::gui::Window> m_pWindows;
    testkit::LoggedInGame m_server{m_harness};
    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
    testkit::ScopedPort<jqv::BoutCommandPort> m_commands{std::make_unique<jqv::BoutCommandLink>()};
};

TEST_F(BattleCommandEndToEndTest, TheServersItemListsAndEscapeSkillBuildTheBar)
{
    ASSERT_TRUE(waitForBout());
    sendBar(600000, 600000);

    const jqv::ItemSelectorView& view = bar();
    ASSERT_EQ(view.getSlotCount(), 6u);
    ASSERT_EQ(view.getIcons().size(), 6u);
    for (std::size_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(view.getIcons()[slot]->isSixthSense(), slot == 5) << slot;
        EXPECT_TRUE(view.getIcons()[slot]->hasItem()) << slot;
    }
    EXPECT_FLOAT_EQ(view.getSpacing(), 18.75f);
    EXPECT_EQ(view.getIconByItemUID(kCoin)->getSurplus(), 2);
    EXPECT_EQ(view.getIconByItemUID(kCoin)->getMaximum(), 3);
    EXPECT_TRUE(view.getSword()->isVisible()) << "two items or more show the sword";
    EXPECT_EQ(selector().getCurrentEquippedItem(), kSword);
    // The command skills are the sword's 12 and the coin's 40; the exclusive ones are 11, 21, 32,
    // 33 and 34. The escape skill has its own button and counts in neither.
    EXPECT_EQ(selector().getCommandSkills().size(), 2u);
    EXPECT_EQ(selector().getExclusiveSkills().size(), 5u);
    const jqv::EscapeButton& escape = *selector().getEscapeButton();
    EXPECT_EQ(escape.getEPCost(), 0u);
    EXPECT_EQ(manager().getSkill(skillUid(kExclusive))->getCastableTime(), 600000);
    EXPECT_EQ(manager().getSkill(skillUid(kExclusive))->getCastStartTime(), 600000 - 1000);

    // A second list for a known item changes nothing.
    sendItem(kSword, 0, 6, skills({skill(kExclusive, 1, 0, 900000, 1000)}));
    // There is no change to wait for, so a few frames are run to let the message arrive. Had it
    // been applied, the castable time would read 900000.
    m_harness.step(5);
    EXPECT_EQ(manager().getSkill(skillUid(kExclusive))->getCastableTime(), 600000);
    EXPECT_EQ(selector().getExclusiveSkills().size(), 5u);
}

TEST_F(BattleCommandEndToEndTest, ATapOnAnEnemySetsTheTargetAndTheExclusiveSkillGoesOutOneAtATime)
{
    ASSERT_TRUE(waitForBout());
    // The sword's exclusive skill comes due 400 ms from now, while the other exclusive skills wait
    // until 600000, so the requests below can only be its own.
    const std::uint64_t castable = now() + 400;
    sendBar(castable, 600000);
    ASSERT_FALSE(selector().getTargetSelector()->isActive());

    tapEnemy(kBack);
    EXPECT_EQ(manager().getCurrentTargetCUID(), kBack);
    EXPECT_TRUE(selector().getTargetSelector()->isActive()) << "the first tap starts the bar";
    EXPECT_EQ(manager().getEstimateTargetCounter(), nullptr);

    m_harness.step(3);
    EXPECT_TRUE(skillRequests().empty()) << "not before its castable time";
    ASSERT_TRUE(m_harness.runUntil([this] { return !skillRequests().empty(); }, 600));
    EXPECT_GT(now(), castable);
    // No answer has been sent, so the pending request alone holds back a second one during these
    // 30 frames.
    m_harness.step(30);
    std::vector<SkillRequest> requests = skillRequests();
    ASSERT_EQ(requests.size(), 1u) << "one at a time until the answer";
    EXPECT_EQ(requests[0].bout, kBoutUid);
    EXPECT_EQ(requests[0].executor, kHero);
    EXPECT_EQ(requests[0].item, kSword);
    EXPECT_EQ(requests[0].skill, kExclusive);
    EXPECT_EQ(requests[0].skillId, 500 + kExclusive);
    EXPECT_EQ(requests[0].level, 3u);
    EXPECT_EQ(requests[0].targets, std::vector<std::uint64_t>{kBack});
    EXPECT_EQ(requests[0].index, 1);

    // An answer for another request is ignored; the pending one's answer frees the next request.
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 7, 0));
    // The first number in an answer is the index of the request it belongs to. 7 matches none, so
    // index 1 stays pending.
    m_harness.step(30);
    EXPECT_EQ(skillRequests().size(), 1u);
    EXPECT_EQ(selector().getRespondingRequestIndex(), 1);
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 1, 0));
    ASSERT_TRUE(m_harness.runUntil([this] { return skillRequests().size() == 2; }, 600));
    EXPECT_EQ(skillRequests()[1].index, 2);

    // The continue request shares the counter.
    m_pBout->setContinuePrice(30);
    // The skill requests took 1 and 2, so this one gets 3; a counter of its own would have
    // returned 1.
    EXPECT_EQ(m_pBout->requestToContinue(), 3);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ, 1));
    testkit::GameProcedureReader reader =
        m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ).front();
    EXPECT_EQ(pairOf(reader), 0u);
    EXPECT_EQ(pairOf(reader), kBoutUid);
    EXPECT_EQ(pairOf(reader), kHero);
    EXPECT_EQ(reader.i32(), 30);
    EXPECT_EQ(reader.i32(), 3);
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(BattleCommandEndToEndTest, TheCommandSkillChosenOnTheConfirmPlateGoesOutOnceCastable)
{
    ASSERT_TRUE(waitForBout());
    // The exclusive skill is put off to 600000, so the only request that can appear is the command
    // skill's, due in 3000 ms.
    sendBar(600000, now() + 3000);
    tapEnemy(kFront);
    ASSERT_TRUE(m_harness.runUntil([this] { return bar().isActive(); }, 600)) << "the bar scrolled in";

    selector().displayConfirmUI(kSword);
    EXPECT_TRUE(selector().isConfirmShown());
    EXPECT_TRUE(bar().isSkillSelectorShown());
    // The choice is kept while the skill recasts: these 60 frames end before the castable time,
    // and the request then leaves without a second choice.
    m_harness.step(60);
    EXPECT_TRUE(skillRequests().empty()) << "still recasting";
    ASSERT_TRUE(m_harness.runUntil([this] { return !skillRequests().empty(); }, 600));
    const SkillRequest request = skillRequests().front();
    EXPECT_EQ(request.skill, kCommand);
    EXPECT_EQ(request.targets, std::vector<std::uint64_t>{kFront});
    EXPECT_FALSE(selector().isConfirmShown()) << "using the skill closes the plate";
    EXPECT_TRUE(bar().getIconByItemUID(kSword)->isSkillRequestSent());
}

// The icon's tap through the touch dispatch, as a finger gives it: the plate opens and, the skill being
// castable, its request goes out at once on the target.
TEST_F(BattleCommandEndToEndTest, ATapOnAnItemsIconUsesItsCommandSkill)
{
    ASSERT_TRUE(waitForBout());
    // A castable time of 0 has already passed, so the tap has no recast to wait out.
    sendBar(600000, 0);
    tapEnemy(kFront);
    ASSERT_TRUE(m_harness.runUntil([this] { return bar().isActive(); }, 600)) << "the bar scrolled in";
    m_harness.step(5);
    const jqv::ItemSelectorIcon& icon = *bar().getIconByItemUID(kSword);

    // The icon's position is relative to its parent, while the tap takes a point in world
    // coordinates. It is read only after the bar has scrolled in.
    m_harness.tap(icon.getParent()->convertToWorldSpace(icon.getPosition()));
    ASSERT_TRUE(m_harness.runUntil([this] { return !skillRequests().empty(); }));
    const SkillRequest request = skillRequests().front();
    EXPECT_EQ(request.item, kSword);
    EXPECT_EQ(request.skill, kCommand);
    EXPECT_EQ(request.targets, std::vector<std::uint64_t>{kFront});
    EXPECT_FALSE(selector().isConfirmShown()) << "using the skill closes the plate";
}

TEST_F(BattleCommandEndToEndTest, ConfirmedEscapeGoesOutAtOnceAndThenAtMostOnceASecond)
{
    ASSERT_TRUE(waitForBout());
    sendBar(600000, 600000);
    tapEnemy(kFront);
    jqv::EscapeButton& escape = *selector().getEscapeButton();
    // Where the back HUD would place it.
    m_pUIRoot->addChildComponent(&escape);
    ASSERT_TRUE(m_harness.runUntil([&escape] { return escape.isUsable(); }, 600));

    escape.callbackEscapeButton(nullptr, nullptr);
    EXPECT_FALSE(m_pBout->isOperative()) << "the question stops the bout's commands";
    std::shared_ptr<jqv::EscapeConfirmMenu> pMenu;
    // The shared pointer keeps the menu alive through the calls below, including the one made
    // after it has been answered.
    ASSERT_TRUE(m_harness.runUntil(
        [&pMenu] {
            pMenu = jqv::gui::WindowManager::searchWindow<jqv::EscapeConfirmMenu>();
            return pMenu != nullptr;
        },
        60));
    pMenu->callbackConfirm(nullptr, nullptr);
    EXPECT_TRUE(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ).empty())
        << "not before the fade-in ends";
    // The first confirm came during the fade-in and was dropped. Once the menu operates, the
    // second is taken, and the cancel after it must not undo it.
    ASSERT_TRUE(m_harness.runUntil([&pMenu] { return pMenu->isOperating(); }, 60));
    pMenu->callbackConfirm(nullptr, nullptr);
    pMenu->callbackCancel(nullptr, nullptr);
    EXPECT_TRUE(m_pBout->isOperative());
    EXPECT_TRUE(selector().isEscapeRequested()) << "the second answer did nothing";

    // Taken before the wait for the first request, so the 2500 ms below count from the
    // confirmation. Requests fall at about 0, 1000 and 2000 ms, which makes 3; the next would be
    // due at about 3000.
    const std::uint64_t confirmed = now();
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ, 1));
    auto requests = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ);
    testkit::GameProcedureReader reader = requests.front();
    EXPECT_EQ(pairOf(reader), 0u);
    EXPECT_EQ(pairOf(reader), kBoutUid);
    EXPECT_EQ(pairOf(reader), kHero);
    EXPECT_TRUE(reader.atEnd());

    // 2.5 s of frames while the escape stands: sent at once, after one second and after two.
    ASSERT_TRUE(m_harness.runUntil([&] { return now() >= confirmed + 2500; }, 600));
    // Ends the escape before a fourth request is due. The 90 frames then leave room for one to
    // turn up if the repeat were still running.
    selector().onChargeSkill();
    m_harness.step(90);
    EXPECT_EQ(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ).size(), 3u)
        << "not on every frame, and the charge that follows ends them";
}

} // namespace
