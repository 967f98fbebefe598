/*
 * Tests how the quest enchantment screen gets its nearby characters through the location-bonus
 * port. The screen asks the port to open a board, the board hands its characters to a callback
 * when it is left, and the screen turns their number into free enchants. The first fixture
 * installs the community's adapter and covers a failed location fix. The second puts a counting
 * wrapper over that adapter and plays the whole exchange against scripted servers, once for each
 * way of leaving the board.
 */
#include "../../../community/GpsBoardScript.h"
#include "../../../community/NoFaceIcons.h"
#include "../../../quest_gui/QuestEnchantFixture.h"

#include "base/json11/Json.h"
#include "community/GpsBoard.h"
#include "community/GpsBoardRecord.h"
#include "gui/WindowManager.h"
#include "item/ItemRequestID.h"
#include "network/port/FeaturePorts.h"
#include "quest_gui/board/QuestEnchantBonus.h"
#include "startup/adapters/quest_gui/QuestGuiCommunityLocationBonus.h"
#include "system/input/KeypadEventDispatcher.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::GpsBoard;
using jqv::gui::WindowManager;

constexpr int kQuest = 41;

// Reads a whole layout file as text. A file that cannot be opened gives an empty string and no
// error here, so a wrong name shows up later, when the layout is used.
std::string fixture(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The enchant choice's texts with the location board's.
std::string questAndBoardTexts()
{
    std::string error;
    json11::Json::object texts = json11::Json::parse(questgui::kQuestTexts, error).object_items();
    // The board's texts are laid over a copy of the quest's own "gps" object, key by key.
    // Assigning the board's object outright would drop the quest's entries; a key present in both
    // takes the board's text.
    json11::Json::object gps = texts["gps"].object_items();
    const json11::Json board = json11::Json::parse(communitytest::boardTexts(5), error);
    for (const auto& [key, value] : board["gps"].object_items()) {
        gps[key] = value;
    }
    texts["gps"] = gps;
    return json11::Json(texts).dump();
}

// The quest enchantment choice over the community's location bonus and its board.
class QuestGuiCommunityLocationBonusTest : public questgui::QuestEnchantFixture {
protected:
    void SetUp() override
    {
        resourcetest::StorageContents package;
        package.file(GpsBoard::kLayoutPath, fixture("guiGpsBoard.lua"))
            .file(jqv::GpsBoardRecord::kLayoutPath, fixture("guiGpsBoardRecord.lua"))
            .file("gui/quest/board/gps/frame.png", png(30, 30, engine::Color4B(255, 255, 255, 255)))
            .file("gui/quest/board/gps/mark.png", png(20, 20, engine::Color4B(255, 255, 255, 255)));
        startEnchants(std::move(package), questAndBoardTexts());
        questgui::setEnchants({30, 50, 70});
        addQuests({questgui::enchantQuest(kQuest, 0x7)});
        addIssue(kQuest, true);
        points().paid = 1000;
    }

    // Installed while the fixture is constructed, so the port is in place before SetUp runs and
    // before a test creates the screen.
    testkit::ScopedPort<jqv::LocationBonusPort> m_location{
        std::make_unique<jqv::QuestGuiCommunityLocationBonus>()};
};

TEST_F(QuestGuiCommunityLocationBonusTest, TheEnchantChoicesLocationButtonOpensTheBoardAndTheScreenClosesIt)
{
    const auto pBonus = onStage(jqv::QuestEnchantBonus::create({kQuest}));
    ASSERT_NE(pBonus, nullptr);
    pBonus->onTapGPS(nullptr, nullptr);
    harness().step(30);
    const auto pBoard = WindowManager::searchWindow<GpsBoard>();
    ASSERT_NE(pBoard, nullptr) << "the location bonus opened the board";
    // No location setting can be asked for here: the fix fails, and the board closes having answered
    // the screen with nobody.
    EXPECT_FALSE(pBoard->isRequest());
    EXPECT_TRUE(pBonus->getNearbyCharacters().empty());

    // The board is closed through the port, the way the screen reaches it, and not through the
    // window itself. The two steps give the window manager time to drop it before the search.
    jqv::FeaturePorts::get<jqv::LocationBonusPort>().closeGpsBoard();
    harness().step(2);
    EXPECT_EQ(WindowManager::searchWindow<GpsBoard>(), nullptr);
}

// The community's location bonus, counting the board's answers on their way to the quest screen.
class CountedLocationBonus final : public jqv::LocationBonusPort {
public:
    // Keeps a reference to the counter, which therefore has to outlive this object. The fixture
    // declares m_answers before m_counted, so the counter is destroyed after it.
    explicit CountedLocationBonus(int& answers) : m_answers(answers) {}

    int getBonusNum(int kind, int characterCount, int alreadyUsed) const override
    {
        return m_bonus.getBonusNum(kind, characterCount, alreadyUsed);
    }
    int getCharNum(int kind, int bonus) const override { return m_bonus.getCharNum(kind, bonus); }
    bool isBonusMax(int kind, int characterCount) const override
    {
        return m_bonus.isBonusMax(kind, characterCount);
    }
    bool isBonusRatesData(int kind) const override { return m_bonus.isBonusRatesData(kind); }
    void requestSearchLocationBonus(int kind, const std::function<void(int)>& answer) override
    {
        m_bonus.requestSearchLocationBonus(kind, answer);
    }
    bool requestSubmitCharLocation(const std::function<void()>& answer) override
    {
        return m_bonus.requestSubmitCharLocation(answer);
    }
    void requestGpsPlayerFriendListAdd(const Characters& characters) override
    {
        m_bonus.requestGpsPlayerFriendListAdd(characters);
    }
    void openGpsBoard(const BoardCallback& onClose, int alreadyUsed) override
    {
        // The callback is run when the board is left, long after this call has returned. It
        // therefore holds its own copy of onClose, whose parameter is just a reference, and a
        // reference to the counter itself. It does not capture this object, so an answer needs the
        // counter and the screen's callback but not the wrapper.
        int& answers = m_answers;
        m_bonus.openGpsBoard(
            [&answers, onClose](const Characters& characters) {
                ++answers;
                onClose(characters);
            },
            alreadyUsed);
    }
    void closeGpsBoard() override { m_bonus.closeGpsBoard(); }

private:
    jqv::QuestGuiCommunityLocationBonus m_bonus;
    int& m_answers;
};

// How the player leaves the board once it has found the nearby characters.
enum class BoardEnd { FinishButton, BackKey };

// The whole chain from the enchant choice's location button: the location setting, the stand-in's
// fix, the submit and the bonus search at the scripted game server, the nearby records from the local
// HTTP server, and the board's answer back on the quest screen.
class CommunityLocationBonusChainTest : public QuestGuiCommunityLocationBonusTest,
                                        public communitytest::CommunityConnection,
                                        public ::testing::WithParamInterface<BoardEnd> {
protected:
    // Bases are constructed in the order they are listed, so the quest fixture's harness already
    // exists when the connection receives it.
    CommunityLocationBonusChainTest() : CommunityConnection(harness()) {}

    // Ends the windows before members and bases are destroyed. A board that still answered at this
    // point would find the counter, the ports and the connection in place.
    ~CommunityLocationBonusChainTest() override { WindowManager::terminateAllWindowSync(); }

    void SetUp() override
    {
        QuestGuiCommunityLocationBonusTest::SetUp();
        // The web answers are laid down before the login and long before the button is tapped, so
        // both requests find their reply waiting.
        m_web.answer("/api/get_location_config/",
                     communitytest::answered(200, communitytest::kLocationAllowed));
        m_web.answer("/api/char_list", communitytest::answered(200, communitytest::threeNearby()));
        logIn();
        // Comes after the login, so that the bonus search takes the counter's first value. The
        // check on the low 16 bits of the request number relies on this.
        jqv::ItemRequestID::resetCounter();
    }

    // Sends the button its touch-up event directly, so neither its position nor a window lying
    // over it matters. The assertion returns from this helper alone: when the button is missing
    // the test is marked as failed but goes on.
    static void tap(jqv::gui::Component* pRoot, const char* name)
    {
        auto* pButton = pRoot->findChildComponentByName<jqv::gui::Button>(name);
        ASSERT_NE(pButton, nullptr) << name;
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    communitytest::GpsBoardScript m_script{*this, harness()};
    int m_answers = 0;
    // Installed after the base fixture's m_location, so the screen's calls reach the counting
    // wrapper, which owns an adapter of its own.
    testkit::ScopedPort<jqv::LocationBonusPort> m_counted{std::make_unique<CountedLocationBonus>(m_answers)};
    testkit::ScopedPort<jqv::FaceIconPort> m_faces{std::make_unique<communitytest::NoFaceIcons>()};
};

TEST_P(CommunityLocationBonusChainTest, TheLocationButtonFindsTheNearbyCharactersAndTheScreenHearsOnce)
{
    using communitytest::halves;
    using communitytest::kOwnCUID;
    const auto pBonus = onStage(jqv::QuestEnchantBonus::create({kQuest}));
    ASSERT_NE(pBonus, nullptr);
    // No free enchants at the start, so the two expected at the end can come only from the board's
    // answer.
    EXPECT_EQ(pBonus->getFreeEnchantCount(), 0);
    // The clock is read before the tap and again after the scripted answers; the time inside the
    // request number has to lie between the two.
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    tap(pBonus->getLayoutRoot(), "btnGPS");
    ASSERT_TRUE(m_script.answerThreeNearby());
    const auto after = static_cast<std::uint32_t>(std::time(nullptr));
    const auto pBoard = WindowManager::searchWindow<GpsBoard>();
    ASSERT_NE(pBoard, nullptr);
    // Waits for both conditions, since the board has to have finished its request as well as hold
    // the three characters.
    ASSERT_TRUE(
        runUntil([&] { return !pBoard->isRequest() && pBoard->getCharacters().getCharacterTotal() == 3; }));
    harness().step(30);

    const auto submits = received(communitytest::kSubmitCharLocation);
    ASSERT_EQ(submits.size(), 1u);
    // Each read moves the reader on, so the checks must keep the order of the fields: the CUID's
    // high half, its low half, the latitude and the longitude. The coordinates travel as 32-bit
    // patterns and are turned back into floats.
    testkit::GameProcedureReader submit = submits[0];
    EXPECT_EQ(submit.i32(), halves(kOwnCUID).first);
    EXPECT_EQ(submit.i32(), halves(kOwnCUID).second);
    EXPECT_FLOAT_EQ(communitytest::asFloat(submit.u32()), communitytest::kLatitude);
    EXPECT_FLOAT_EQ(communitytest::asFloat(submit.u32()), communitytest::kLongitude);
    const auto searches = received(communitytest::kSearchLocationBonus);
    ASSERT_EQ(searches.size(), 1u);
    testkit::GameProcedureReader search = searches[0];
    // The number is the item requests' one: the time's low 16 bits above the counter's first value.
    const auto number = static_cast<std::uint32_t>(search.i32());
    // With a clock ending in 0xabcd the number is 0xabcd0001, of which the low half is checked
    // here. For the wrap handled below, take a start ending in 0xffff and a number carrying
    // 0x0001: the masked difference is 2, where a plain subtraction would give a huge unsigned
    // value.
    EXPECT_EQ(number & 0xffffU, 1u);
    // The seconds between the tap and the answer, counted across a wrap of the low 16 bits.
    EXPECT_LE(((number >> 16U) - before) & 0xffffU, after - before);
    // After the number come the bonus kind and then the same CUID and coordinates as in the
    // submit.
    EXPECT_EQ(search.i32(), jqv::LocationBonusPort::kBonusQuestEnchant);
    EXPECT_EQ(search.i32(), halves(kOwnCUID).first);
    EXPECT_EQ(search.i32(), halves(kOwnCUID).second);
    EXPECT_FLOAT_EQ(communitytest::asFloat(search.u32()), communitytest::kLatitude);
    EXPECT_FLOAT_EQ(communitytest::asFloat(search.u32()), communitytest::kLongitude);
    const std::string own = std::to_string(kOwnCUID);
    // The whole list is compared, so an extra or repeated request would fail as well. The commas
    // between the CUIDs are percent-encoded as %2C.
    EXPECT_EQ(m_web.requestLines(),
              (std::vector<std::string>{"GET /api/get_location_config/",
                                        "GET /api/char_list?requester_cuid=" + own +
                                            "&cuids=" + std::to_string(communitytest::kNear1) + "%2C" +
                                            std::to_string(communitytest::kNear2) + "%2C" +
                                            std::to_string(communitytest::kSystem)}));
    EXPECT_EQ(m_answers, 0) << "the board answers only when it is left";

    if (GetParam() == BoardEnd::FinishButton) {
        // Both ways out must lead to the same single answer, so the checks after this branch are
        // shared.
        tap(pBoard->getRoot(), "btnFinish");
    } else {
        jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
        pBoard->onKeypadClicked(&back);
    }
    harness().step(30);
    EXPECT_EQ(m_answers, 1);
    std::vector<std::pair<std::int32_t, std::int32_t>> nearby;
    // The CUIDs are turned into pairs of high and low halves, which the standard library can
    // compare, in the order the screen holds them.
    for (const GmClProto::t_CUID& cuid : pBonus->getNearbyCharacters()) {
        nearby.emplace_back(cuid.high, cuid.low);
    }
    EXPECT_EQ(nearby, (std::vector<std::pair<std::int32_t, std::int32_t>>{halves(communitytest::kNear1),
                                                                          halves(communitytest::kNear2),
                                                                          halves(communitytest::kSystem)}));
    // Three nearby reach the rate step (3, 2): two free enchants.
    EXPECT_EQ(pBonus->getFreeEnchantCount(), 2);

    // The shared pointer keeps the closed board alive, which lets the test press its finish button
    // a second time.
    pBoard->onFinishButton(nullptr, nullptr);
    harness().step(30);
    EXPECT_EQ(m_answers, 1) << "a board already left answers no more";
    // The counts are still those from before the board was left, so neither leaving it nor the
    // late press started another round with the servers.
    EXPECT_EQ(received(communitytest::kSubmitCharLocation).size(), 1u);
    EXPECT_EQ(received(communitytest::kSearchLocationBonus).size(), 1u);
    EXPECT_EQ(m_web.requestLines().size(), 2u);
    EXPECT_TRUE(popUps().empty());
    // Looks through the whole log, so that an unwired port or a failed assertion anywhere along
    // the chain fails the test and prints its line.
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("not wired"), std::string::npos) << line;
        EXPECT_EQ(line.find("Assert failed"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, CommunityLocationBonusChainTest,
                         ::testing::Values(BoardEnd::FinishButton, BoardEnd::BackKey));

} // namespace
