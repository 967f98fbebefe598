/*
 * Checks how the event settings become a list of events and what is worked out from them: valid
 * periods, the weighted draw of the menu banner, button addresses and images, and the version the
 * player has seen. A test writes its table as JSON text with event() and settings(), passes it
 * through read() and then questions the InformationEventInfo singleton. Clock and time zone are
 * fixed because the times are local, and random results are made repeatable by seeding EventRandom
 * just before the draw. A second read() in one test needs LocalizeText and ResourceManager
 * terminated first.
 */
#include "../HudResourceFixture.h"

#include "base/time/GameTimer.h"
#include "hud/information/EventRandom.h"
#include "hud/information/InformationEventInfo.h"
#include "hud/port/HunterIdPort.h"
#include "network/port/OwnPort.h"
#include "quest/QuestHistoryManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/settings/UserDefaults.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest/t_QuestHistoryArray.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

using jqv::InformationEventInfo;
using jqv::InformationEventInfoOne;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// 2023-11-14 22:13:20 UTC.
constexpr std::int64_t kNow = 1700000000;

class FixedHunter : public jqv::HunterIdPort {
public:
    // Appears in addresses as nine digits, 001234567, and in hexadecimal as 12d687.
    int getPlayerCode() const override { return 1234567; }
    int getCheckDigitOfVantorCouponSerial() const override { return 8; }
};

class FixedOwner : public jqv::OwnPort {
public:
    // Needs more than 32 bits: 0x11 times 2^32 plus 0x22 is 73014444066, so a value cut to 32 bits
    // would show up in the address.
    std::uint64_t getLoginCUID() const override { return (std::uint64_t{0x11} << 32) | 0x22; }
};

std::string png()
{
    // Four by four pixels with four bytes each.
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(4, 4, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// The settings table of each test, read with the clock at kNow and local time fixed to UTC.
class InformationEventInfoTest : public HudResourceFixture {
protected:
    InformationEventInfoTest()
    {
        const char* pZone = std::getenv("TZ");
        // Copied into a string because the setenv() below may invalidate the pointer from
        // getenv(). No value means that TZ was not set at all, which the destructor restores with
        // unsetenv() instead of an empty value.
        m_zone = pZone ? std::optional<std::string>(pZone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library take over the changed TZ; the times in the settings are read as
        // local time and would otherwise depend on the machine.
        tzset();
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(static_cast<int>(kNow), 0);
    }

    ~InformationEventInfoTest() override
    {
        // These objects outlive the test, so each is reset here, or its state would leak into the
        // next one.
        info().terminate();
        jqv::LocalizeText::terminate();
        jqv::GameTimer::terminate();
        jqv::QuestHistoryManager::getInstance().release();
        // The seen version is kept in the user defaults and would otherwise make a later test
        // start with the information already seen.
        engine::UserDefaults::getInstance()->setIntegerForKey(InformationEventInfo::kSeenVersionKey, 0);
        if (m_zone) {
            setenv("TZ", m_zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static InformationEventInfo& info() { return *InformationEventInfo::getInstance(); }

    // Reads a settings object; the images "a.png" and "b.png" exist.
    std::vector<std::string> read(const std::string& settings)
    {
        // The settings go in as raw JSON, so a case may pass "null" or an object that settings()
        // would not write.
        startWith(resourcetest::StorageContents()
                      .file("json_resource/event_setting.json", R"({"event_setting": )" + settings + "}")
                      .file("json_resource/information_texts.json",
                            R"({"period": {"period_format": "%Y/%m/%d %H:%M", "between_period_text": " ~ ",
                                           "no_setting_text": "-"}})")
                      .file("a.png", png())
                      .file("b.png", png()));
        // The event settings are loaded through LocalizeText along with the period texts, so this
        // must come before readEventInfo().
        jqv::LocalizeText::initialize(
            {"./json_resource/event_setting.json", "./json_resource/information_texts.json"});
        std::vector<std::string> errors;
        info().readEventInfo(errors);
        return errors;
    }

    // Builds the JSON of one event with both images present. An empty start or finish leaves that
    // end of the period open, and buttons is the text of a JSON object, left out altogether when
    // empty.
    static std::string event(int rate, const std::string& start = "", const std::string& finish = "",
                             const std::string& buttons = "")
    {
        return R"({"menu_banner_rate": )" + std::to_string(rate) +
               R"(, "banner_image": "a.png", "detail_image": "b.png", "start_time": ")" + start +
               R"(", "finish_time": ")" + finish + "\"" +
               (buttons.empty() ? "" : R"(, "buttons": )" + buttons) + "}";
    }

    // Writes "num" and the keys setting_0, setting_1 and so on in step with each other, always as
    // version 3. Cases where the count and the members disagree write their own JSON.
    static std::string settings(const std::vector<std::string>& events, const std::string& defaultUrl = "")
    {
        std::string text = R"({"version": 3, "url_default": ")" + defaultUrl + R"(", "num": )" +
                           std::to_string(events.size());
        for (std::size_t index = 0; index < events.size(); ++index) {
            text += ", \"setting_" + std::to_string(index) + "\": " + events[index];
        }
        return text + "}";
    }

    std::vector<int> drawIndices(int draws)
    {
        std::vector<int> indices;
        for (int draw = 0; draw < draws; ++draw) {
            info().lotMenuEvent();
            // Each draw replaces the index held by the singleton, so it is read before the next
            // one.
            indices.push_back(info().getMenuBannerIndex());
        }
        return indices;
    }

    std::optional<std::string> m_zone;
};

struct ReaderCase {
    const char* name;
    std::string settings;
    // Size of the list after reading. An event with a problem still counts: the case with rates -2
    // and 3 reports an error and keeps both events.
    std::size_t events;
    // The complete list of messages in order, so an additional message fails the case as well.
    std::vector<std::string> errors;
};

TEST_F(InformationEventInfoTest, TheReaderCollectsEveryProblemAndKeepsTheEventsItRead)
{
    // A rate of the wrong type counts as 0, which is why "five" is reported as a total of 0. In
    // the case with the huge num the table has three members, version, num and setting_0, so three
    // events are read; setting_1 and setting_2 do not exist, and each gives two messages, one per
    // image. A negative num reads nothing and reports nothing.
    const std::vector<ReaderCase> cases = {
        {"no table", "null", 0, {}},
        {"two good events",
         settings({event(1), event(2, "2023-11-01 00:00:00", "2023-12-01 00:00:00")}),
         2,
         {}},
        {"a negative rate",
         settings({event(-2), event(3)}),
         2,
         {"[error] menu banner rate is invalid of setting_0 : -2"}},
        {"rates adding to zero", settings({event(0)}), 1, {"[error] total menu banner rate is invalid : 0"}},
        {"a missing image",
         settings({R"({"menu_banner_rate": 1, "banner_image": "gone.png", "detail_image": "b.png"})"}),
         1,
         {"[error] not exist image of setting_0 : gone.png"}},
        {"a bad time",
         settings({event(1, "2023/11/01", "")}),
         1,
         {"[error] bad time format of setting_0 : start_time"}},
        {"a period ending before it starts",
         settings({event(1, "2023-12-01 00:00:00", "2023-11-01 00:00:00")}),
         1,
         {"[error] bad time setting of setting_0 : start_time : 2023-12-01 00:00:00, finish_time : "
          "2023-11-01 "
          "00:00:00"}},
        {"an unknown transition",
         settings({event(1, "", "", R"({"button_0": {"transition": "shop"}})")}),
         1,
         {"[error] transition is invalid of setting_0 : shop"}},
        {"a member of the wrong type",
         settings({R"({"menu_banner_rate": "five", "banner_image": "a.png",
                                                    "detail_image": "b.png"})"}),
         1,
         {"[error] total menu banner rate is invalid : 0"}},
        // A huge count reads only as far as the table's own members reach.
        {"a huge num",
         R"({"version": 1, "num": 1e300, "setting_0": )" + event(1) + "}",
         3,
         {"[error] not exist image of setting_1 : ", "[error] not exist image of setting_1 : ",
          "[error] not exist image of setting_2 : ", "[error] not exist image of setting_2 : "}},
        {"a negative num", R"({"version": 1, "num": -5})", 0, {}},
    };
    for (const ReaderCase& c : cases) {
        // The tables and files of the round before must go first, so that read() loads the new
        // settings.
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        EXPECT_THAT(read(c.settings), ElementsAreArray(c.errors)) << c.name;
        EXPECT_EQ(info().getEventInfoList().size(), c.events) << c.name;
    }
}

TEST_F(InformationEventInfoTest, TimesAreLocalAndThePeriodIsHalfOpen)
{
    // The three events sit right around kNow: one starts in that very second and is valid, one
    // finishes in it and is already over, and one starts a second later and is not valid yet.
    read(settings({event(1, "2023-11-14 22:13:20", ""), event(1, "", "2023-11-14 22:13:20"),
                   event(1, "2023-11-14 22:13:21", "")}));
    const std::vector<InformationEventInfoOne>& events = info().getEventInfoList();
    EXPECT_EQ(events[0].startTime, kNow);
    EXPECT_TRUE(events[0].isValid(kNow));
    EXPECT_FALSE(events[1].isValid(kNow));
    EXPECT_FALSE(events[2].isValid(kNow));
    // The format leaves out the seconds, and the missing finish is shown by no_setting_text, "-".
    // With neither time set, as in the line below, the whole text is empty instead of " ~ "
    // between two dashes.
    EXPECT_EQ(events[0].toStringPeriod(), "2023/11/14 22:13 ~ -");
    EXPECT_EQ(InformationEventInfoOne().toStringPeriod(), "");
}

TEST_F(InformationEventInfoTest, TheGeneratorIsTheStandardSixtyFourBitMersenneTwister)
{
    // The standard's check value: the 10000th output of a default-seeded MT19937-64.
    jqv::EventRandom::seed(5489);
    std::uint64_t value = 0;
    for (int draw = 0; draw < 10000; ++draw) {
        // With the largest 64-bit value as the limit nothing is scaled down, so the generator's
        // own output comes through and can be compared with the standard.
        value = jqv::EventRandom::uniform(std::numeric_limits<std::uint64_t>::max());
    }
    EXPECT_EQ(value, 9981545732273789042ULL);
}

TEST_F(InformationEventInfoTest, TheLotteryDrawsByWeightFromAReferenceSequence)
{
    // The rates add up to 4, so a draw gives r from 0 to 3. The event in the middle is valid and
    // keeps its index 1, but its rate of 0 leaves it no value of r.
    read(settings({event(3), event(0), event(1)}));
    // Seeded with 42 the twister's first outputs give, scaled to [0, 3], 3 2 3 0 3 0 2 1: r 0 to 2 draws
    // the first event, r 3 the third; the second is never drawn.
    jqv::EventRandom::seed(42);
    EXPECT_THAT(drawIndices(8), ElementsAre(2, 0, 2, 0, 2, 0, 0, 0));
    ASSERT_NE(info().getMenuBannerEvent(), nullptr);
    // The last of the eight draws chose index 0. The pointer leads into the list itself, not to a
    // copy.
    EXPECT_EQ(info().getMenuBannerEvent(), &info().getEventInfoList()[0]);
}

TEST_F(InformationEventInfoTest, WithoutWeightsTheFirstValidEventIsTheBannerAndWithoutValidEventsThereIsNone)
{
    // The first event ended in 2000 and is passed over. The other two are valid but have no
    // weight, so the first of them, index 1, is taken without a lottery.
    read(settings({event(0, "", "2000-01-01 00:00:00"), event(0), event(0)}));
    info().lotMenuEvent();
    EXPECT_EQ(info().getMenuBannerIndex(), 1);

    jqv::LocalizeText::terminate();
    jqv::ResourceManager::terminate();
    // The only event starts in 2030, long after kNow, so its rate of 5 does not help. No banner is
    // reported as index -1 and a null event, which a caller has to check for.
    read(settings({event(5, "2030-01-01 00:00:00", "")}));
    info().lotMenuEvent();
    EXPECT_EQ(info().getMenuBannerIndex(), -1);
    EXPECT_EQ(info().getMenuBannerEvent(), nullptr);
}

TEST_F(InformationEventInfoTest, ButtonUrlsFillThePlayersPlaceholders)
{
    // Both ports must stay in place while getURL() is called, as the hunter's code, the check
    // digit and the CUID in the addresses come from them.
    testkit::ScopedPort<jqv::HunterIdPort> hunter{std::make_unique<FixedHunter>()};
    testkit::ScopedPort<jqv::OwnPort> owner{std::make_unique<FixedOwner>()};
    GmClProto::t_QuestHistoryArray history;
    // The quest id packs the three parts of its text form into one number: "001_002_00003" is 1 in
    // the top byte, 2 in the next and 3 in the lower half, 0x01020003 or 16908291. The third
    // argument is the clear count, shown with three digits and capped at 999, so 1234 becomes 999
    // and 7 becomes 007.
    history.add(GmClProto::t_QuestHistory(0x01020003, 1300, 1234, 0));
    history.add(GmClProto::t_QuestHistory(0x01020004, 9, 7, 0));
    jqv::QuestHistoryManager::getInstance().recv(1 | 2 | 4, history);
    read(settings(
        {event(
            1, "", "",
            R"({"button_0": {"transition": "notify", "url": "https://e.example/${hunter_id}/${cuid}?c=${vantor_coupon_check_digit}"},
                             "button_1": {"transition": "browser", "url": "https://e.example/q/${quest_id}/${quest_clear_count}", "quest_id": "001_002_00003"},
                             "button_2": {"transition": "browser", "url": "https://e.example/q/${quest_id}/${quest_clear_count}", "quest_id": "001_002_00004"},
                             "button_3": {"transition": "notify", "url": "https://e.example/${quest_id}"},
                             "button_4": {"transition": "notify", "url_page": "news/7"},
                             "button_5": {"transition": "none"},
                             "button_6": {"transition": "notify", "url": "https://e.example/r/${hunter_id_hex_random}"}})")},
        "https://e.example/page/${url_page}"));
    const std::vector<InformationEventInfoOne::ButtonInfo>& buttons = info().getEventInfoList()[0].buttons;
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(buttons[0].getURL(), "https://e.example/001234567/73014444066?c=8");
    EXPECT_EQ(buttons[1].getURL(), "https://e.example/q/16908291/999");
    EXPECT_EQ(buttons[2].getURL(), "https://e.example/q/16908292/007");
    // This button has no quest_id, so its placeholder stays in the address as written.
    EXPECT_EQ(buttons[3].getURL(), "https://e.example/${quest_id}");
    // Having only a url_page, the button takes url_default and puts the page into it.
    EXPECT_EQ(buttons[4].getURL(), "https://e.example/page/news/7");
    // A default address alone is not enough: this button has neither url nor url_page and stays
    // without an address.
    EXPECT_EQ(buttons[5].getURL(), "");
    // Seeded with 7, the first draw scaled to [0, 255] is 193 (0xc1).
    jqv::EventRandom::seed(7);
    // The hunter's code in hexadecimal, 12d687, is followed by the random byte in two digits, c1.
    // The number is drawn inside getURL(), which is why the seed is set after the settings have
    // been read.
    EXPECT_EQ(buttons[6].getURL(), "https://e.example/r/12d687c1");
}

TEST_F(InformationEventInfoTest, AnEmptyDefaultUrlLeavesAPageOnlyButtonWithoutUrl)
{
    read(settings({event(1, "", "", R"({"button_0": {"transition": "notify", "url_page": "news/7"}})")}));
    EXPECT_EQ(info().getEventInfoList()[0].buttons[0].url, "");
    EXPECT_EQ(info().getEventInfoList()[0].buttons[0].getURL(), "");
}

TEST_F(InformationEventInfoTest, ButtonImagesDefaultByTransition)
{
    InformationEventInfoOne::ButtonInfo button;
    // Types 1 to 4 each have a picture of their own; 0 and the unknown 9 give none.
    const std::vector<std::pair<int, std::string>> cases = {{0, ""},
                                                            {1, "gui/information/info02_button01.png"},
                                                            {2, "gui/information/info02_button02.png"},
                                                            {3, "gui/information/info02_button03.png"},
                                                            {4, "gui/information/info02_button04.png"},
                                                            {9, ""}};
    for (const auto& [type, file] : cases) {
        button.transitionType = type;
        EXPECT_EQ(button.getButtonImageFile(), file) << type;
    }
    // The type is still 9 from the last case, so this also shows that a button's own picture is
    // used even where the type offers none.
    button.buttonImage = "own.png";
    EXPECT_EQ(button.getButtonImageFile(), "own.png");
}

TEST_F(InformationEventInfoTest, TheSeenVersionCountsWhenAtLeastTheCurrentOneAndAChangeIsAnnounced)
{
    read(settings({event(1)}));
    int announced = 0;
    info().getEventDispatcher().addEventListener(this, [&announced](engine::Ref*) { ++announced; });
    // The stored version starts at 0 and the settings carry version 3, so the information counts
    // as new.
    EXPECT_FALSE(info().isSawInformation());
    info().saveSawInformation();
    EXPECT_TRUE(info().isSawInformation());
    info().saveSawInformation();
    // The second save found version 3 already stored and changed nothing, so only the first was
    // announced.
    EXPECT_EQ(announced, 1);
    // The stored 9 is above the current 3 and still counts as seen, so the comparison is not for
    // equality.
    engine::UserDefaults::getInstance()->setIntegerForKey(InformationEventInfo::kSeenVersionKey, 9);
    EXPECT_TRUE(info().isSawInformation());
    // The singleton outlives this test, while the listener refers to the local counter, so it has
    // to be removed before the function returns.
    info().getEventDispatcher().removeEventListener(this);
}

} // namespace
