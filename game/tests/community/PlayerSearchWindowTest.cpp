/*
 * Opens the two player search windows, by code and by name, and works them as a player would: tap
 * the input, answer the edit dialog, tap the search button. The searches go to a test web server,
 * and each outcome is read from the notices, the state of the buttons and the open info kept for
 * the popup. A test calls startSearch() first, then openWindow(), then type() and search().
 * Closing only hides a window, so the same object comes back when it is opened again. The last
 * test counts characters in raw strings and needs no window.
 */
#include "community/HunterNameSearch.h"
#include "community/HunterSearch.h"
#include "community/NameSearchInputDelegate.h"

#include "CommunityFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/TextInput.h"
#include "gui/WindowManager.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityFixture;
using jqv::HunterNameSearch;
using jqv::HunterSearch;
using jqv::PlayerSearchWindow;
using jqv::gui::WindowManager;

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);
// The number of frames after which a search without an answer is given up; the deadline test
// checks shortly before and shortly after it.
constexpr int kDeadlineFrames = 900;
// The notices the tests expect, word for word. The list of refused names also holds a number, so
// reading it has to cope with an entry that is not a string.
constexpr const char* kSearchTexts =
    R"({"huntersearch_input_notnumber":"Digits only","huntersearch_input_notfind":"Nobody found",
    "huntersearch_char_info_failure":"Search failed","huntersearch_input_blacklistname":"Not that name",
    "blackListSearchName":["GM", 3]})";

// Reads a layout from the source tree, so the windows are tested with the files they are used
// with. A file that can't be opened gives an empty string rather than an error.
std::string layout(const std::string& name)
{
    std::ifstream in(testkit::sourcePath(VARDEL_COMMUNITY_LAYOUT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayerSearchWindowTest : public CommunityFixture {
protected:
    PlayerSearchWindowTest()
    {
        // Set up before any window exists and taken down after the last one is gone.
        jqv::gui::ActionFactory::initialize();
        addTable("community_texts", kSearchTexts);
    }

    ~PlayerSearchWindowTest() override
    {
        // The windows go first, then the link to the render root, then the root itself. The root
        // is null if the test never called startSearch().
        WindowManager::terminateAllWindowSync();
        WindowManager::unlinkToRender();
        if (m_pWindowRoot) {
            m_pWindowRoot->removeFromParent();
        }
        jqv::gui::ActionFactory::terminate();
    }

    void startSearch()
    {
        package()
            .file(HunterSearch::kLayoutPath, layout("guiHunterSearch.lua"))
            .file(HunterNameSearch::kLayoutPath, layout("guiHunterNameSearch.lua"));
        // The package needs both layouts before the community part starts, and the window manager
        // needs its root before a window is opened.
        startCommunity();
        m_pWindowRoot = jqv::cc_make_shared(addRoot(1));
        WindowManager::linkToRender(m_pWindowRoot);
    }

    template <class Window> std::shared_ptr<Window> openWindow()
    {
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value; the callers check the pointer themselves.
        EXPECT_TRUE(Window::createOrOpen(kRect));
        // Lets the opening run to its end, so that the first tap meets a window that is ready.
        harness().step(30);
        return WindowManager::searchWindow<Window>();
    }

    static jqv::gui::Button* button(const PlayerSearchWindow& window, const std::string& name)
    {
        return window.getRoot()->findChildComponentByName<jqv::gui::Button>(name);
    }

    static std::string label(const PlayerSearchWindow& window, const std::string& name)
    {
        return window.getRoot()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    // The three groups of the code joined with dashes, such as "000-012-345".
    static std::string labels(const PlayerSearchWindow& window)
    {
        return label(window, "labelHunterID1") + "-" + label(window, "labelHunterID2") + "-" +
               label(window, "labelHunterID3");
    }

    // A button counts as usable only with both flags set, so a test also notices when just one of
    // them was restored.
    static bool usable(const jqv::gui::Button* pButton)
    {
        return pButton->isEnabled() && pButton->isTouchEnabled();
    }

    // The player types the text into the input through the device's edit dialog.
    void type(const PlayerSearchWindow& window, const std::string& text)
    {
        // The tap opens the edit dialog, which must be there before it can be answered; the frame
        // afterwards lets the window take the text.
        tapOn(button(window, "btnInput"));
        harness().answerTextInput(text);
        harness().step();
    }

    void search(const PlayerSearchWindow& window)
    {
        tapOn(button(window, "btnSearch"));
        harness().step();
    }

    // Waits for the window to be hidden at the back of the stack.
    bool closed(const PlayerSearchWindow& window)
    {
        // Only visibility is checked: a closed window can still be found through the window
        // manager.
        return runUntil([&] { return !window.isVisible(); });
    }

    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};

// One text typed into the code input and the state expected after it, including what is left in
// the input field.
struct CodeCase {
    const char* typed;
    int code;
    const char* labels;
    bool searchable;
    std::vector<std::string> notices;
    const char* textAfter;
};

TEST_F(PlayerSearchWindowTest, TheCodeInputTakesDigitsOnlyAndShowsThemInThreeGroups)
{
    // 12345 is padded to nine digits and split into 000-012-345. One letter refuses the whole text
    // and empties the field. "000" is made of digits, so there is no notice and the text stays,
    // but its code is 0 and can't be searched for. The rows share one window, so "12a4" also has
    // to clear the code of the row before.
    const CodeCase cases[] = {
        {"012345", 12345, "000-012-345", true, {}, "012345"},
        {"123456789", 123456789, "123-456-789", true, {}, "123456789"},
        {"12a4", 0, "000-000-000", false, {"Digits only"}, ""},
        {"", 0, "000-000-000", false, {}, ""},
        {"000", 0, "000-000-000", false, {}, "000"},
    };
    startSearch();
    const auto pWindow = openWindow<HunterSearch>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getInput()->getMaxLength(), 9);
    EXPECT_EQ(labels(*pWindow), "000-000-000");
    EXPECT_FALSE(usable(button(*pWindow, "btnSearch")));
    for (const CodeCase& c : cases) {
        type(*pWindow, c.typed);
        EXPECT_EQ(pWindow->getHunterID().getPlayerCode(), c.code) << c.typed;
        EXPECT_EQ(labels(*pWindow), c.labels) << c.typed;
        EXPECT_EQ(usable(button(*pWindow, "btnSearch")), c.searchable) << c.typed;
        EXPECT_EQ(notices(), c.notices) << c.typed;
        EXPECT_EQ(pWindow->getInput()->getText(), c.textAfter) << c.typed;
        // Notices pile up, so each row starts from an empty list.
        clearNotices();
    }
}

// One web answer and its outcome, used for both searches. A found id of 0 means that no popup is
// opened.
struct AnswerCase {
    const char* what;
    int status;
    const char* body;
    std::vector<std::string> notices;
    std::uint64_t found;
};

TEST_F(PlayerSearchWindowTest, TheCodeSearchOpensThePopupOfTheCharacterFoundOrSaysWhy)
{
    // The id must be a non-zero string in an array; otherwise nobody is found. A body that is no
    // JSON, or no array, ends the search without a notice. Only status 200 counts here. The id
    // found, 12884901897, is 3 * 2^32 + 9, so it would not survive being cut to 32 bits, and the
    // second entry is ignored. That row is last because it hides the window.
    const AnswerCase cases[] = {
        {"not found", 200, "[]", {"Nobody found"}, 0},
        {"id 0", 200, R"([{"CUID":"0"}])", {"Nobody found"}, 0},
        {"id as a number", 200, R"([{"CUID":77}])", {"Nobody found"}, 0},
        {"not JSON", 200, "<html>", {}, 0},
        {"an object", 200, R"({"CUID":"77"})", {}, 0},
        {"status 201", 201, R"([{"CUID":"77"}])", {"Search failed"}, 0},
        {"found", 200, R"([{"CUID":"12884901897"},{"CUID":"5"}])", {}, 12884901897ULL},
    };
    startSearch();
    const auto pWindow = openWindow<HunterSearch>();
    ASSERT_NE(pWindow, nullptr);
    type(*pWindow, "012345");
    for (const AnswerCase& c : cases) {
        // The code goes into the path as a number, so the typed leading zero is gone.
        m_web.answer("/api/searchplayer/12345", answered(c.status, c.body));
        const std::size_t before = m_web.requests().size();
        search(*pWindow);
        ASSERT_TRUE(runUntil([&] { return !pWindow->isSearching(); })) << c.what;
        ASSERT_EQ(m_web.requests().size(), before + 1) << c.what;
        EXPECT_EQ(m_web.requests().back().method, "GET") << c.what;
        EXPECT_EQ(notices(), c.notices) << c.what;
        clearNotices();
        // Whatever the outcome, all three buttons must come back, or the player could neither
        // search again nor leave.
        for (const char* pName : {"btnSearch", "btnClose", "btnInput"}) {
            EXPECT_TRUE(usable(button(*pWindow, pName))) << c.what << " " << pName;
        }
        if (c.found == 0) {
            EXPECT_EQ(pWindow->getOpenInfo(), nullptr) << c.what;
            continue;
        }
        ASSERT_NE(pWindow->getOpenInfo(), nullptr);
        EXPECT_EQ(pWindow->getOpenInfo()->m_targetCUID, c.found);
        EXPECT_EQ(pWindow->getOpenInfo()->m_communityType, 0);
        EXPECT_EQ(pWindow->getOpenInfo()->m_disableButtons, 0x01);
        // The popup gets the window itself as its close target, together with the callback that is
        // called below.
        EXPECT_EQ(pWindow->getOpenInfo()->m_pCloseTarget.get(), pWindow.get());
        EXPECT_TRUE(closed(*pWindow));
        EXPECT_EQ(WindowManager::searchWindow<HunterSearch>(), pWindow);
        // Called by hand in place of a popup being closed; it has to drop the open info.
        pWindow->getOpenInfo()->m_closeCallback(nullptr);
        EXPECT_EQ(pWindow->getOpenInfo(), nullptr);
    }
}

TEST_F(PlayerSearchWindowTest, AnUnansweredSearchFailsAtTheDeadlineAndItsLateAnswerIsDropped)
{
    startSearch();
    // Holds the answer back until the test lets it go. If an assertion ends the test early, the
    // destroyed promise ends the wait as well.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    m_web.answerWith("/api/searchplayer/7", [released](const testkit::HttpRecordedRequest&) {
        released.wait();
        return answered(200, R"([{"CUID":"77"}])");
    });
    const auto pWindow = openWindow<HunterSearch>();
    ASSERT_NE(pWindow, nullptr);
    type(*pWindow, "7");
    search(*pWindow);
    // Makes sure the request is really at the server, so that what follows tests a missing answer
    // and not a missing request.
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::seconds(10)));
    // With the frame inside search() this makes 896 of 900, so the search is still on and can't be
    // closed. The ten frames below carry it past the deadline.
    harness().step(kDeadlineFrames - 5);
    EXPECT_TRUE(pWindow->isSearching());
    EXPECT_FALSE(usable(button(*pWindow, "btnClose")));
    harness().step(10);
    EXPECT_FALSE(pWindow->isSearching());
    EXPECT_EQ(notices(), std::vector<std::string>{"Search failed"});
    EXPECT_TRUE(usable(button(*pWindow, "btnSearch")));
    EXPECT_TRUE(usable(button(*pWindow, "btnClose")));
    release.set_value();
    // Time for the late answer to arrive. Had it been used, there would be an open info and the
    // window would be hidden.
    harness().runUntil([] { return false; }, 60, std::chrono::milliseconds(600));
    EXPECT_EQ(pWindow->getOpenInfo(), nullptr);
    EXPECT_TRUE(pWindow->isVisible());
}

TEST_F(PlayerSearchWindowTest, ClosingHidesTheWindowAndReopeningResetsTheCodeButKeepsTheText)
{
    startSearch();
    auto pWindow = openWindow<HunterSearch>();
    ASSERT_NE(pWindow, nullptr);
    type(*pWindow, "42");
    ASSERT_TRUE(usable(button(*pWindow, "btnSearch")));
    tapOn(button(*pWindow, "btnClose"));
    EXPECT_TRUE(closed(*pWindow));
    EXPECT_EQ(WindowManager::searchWindow<HunterSearch>(), pWindow);
    // The same object comes back. Its code is reset to zero and the search button is off, while
    // the input field still shows the old text, so the two no longer agree until something is
    // typed.
    EXPECT_EQ(pWindow, openWindow<HunterSearch>());
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(labels(*pWindow), "000-000-000");
    EXPECT_FALSE(usable(button(*pWindow, "btnSearch")));
    EXPECT_EQ(pWindow->getInput()->getText(), "42");

    // The back key is handed straight to the window and has to act like its close button: hidden,
    // but kept.
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    EXPECT_TRUE(closed(*pWindow));
    EXPECT_EQ(WindowManager::searchWindow<HunterSearch>(), pWindow);
}

// One typed name and the name the window holds afterwards, which need not come from this row.
struct NameCase {
    const char* typed;
    const char* accepted;
    bool searchable;
    std::vector<std::string> notices;
};

TEST_F(PlayerSearchWindowTest, TheNameInputIsCutToEightCharactersAndRefusesTheBlackListedNames)
{
    // The limit counts characters, not bytes: the third name has nine characters of three bytes
    // each and keeps eight, which is 24 bytes. The refused "GM" leaves the name of the row before
    // in place but turns the search off, so the order of these two rows matters. An empty text is
    // accepted without a notice.
    const NameCase cases[] = {
        {"Mio", "Mio", true, {}},
        {"abcdefghij", "abcdefgh", true, {}},
        {"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f"
         "\xe3\x81\x91",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f",
         true,
         {}},
        {"GM",
         "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b\xe3\x81\x8d\xe3\x81\x8f",
         false,
         {"Not that name"}},
        {"", "", false, {}},
    };
    startSearch();
    const auto pWindow = openWindow<HunterNameSearch>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FALSE(usable(button(*pWindow, "btnSearch")));
    for (const NameCase& c : cases) {
        type(*pWindow, c.typed);
        EXPECT_EQ(pWindow->getSearchName(), c.accepted) << c.typed;
        EXPECT_EQ(usable(button(*pWindow, "btnSearch")), c.searchable) << c.typed;
        EXPECT_EQ(notices(), c.notices) << c.typed;
        clearNotices();
    }
}

TEST_F(PlayerSearchWindowTest, TheNameSearchPostsTheNameAndReadsTheResults)
{
    // Unlike the code search, status 201 counts as success here, and an array is read as nobody
    // found, because the entries are expected under "results". Broken JSON gives no notice, only a
    // log line.
    const AnswerCase cases[] = {
        {"status 201 counts", 201, R"({"results":[]})", {"Nobody found"}, 0},
        {"no results", 200, R"({"other":1})", {"Nobody found"}, 0},
        {"an array", 200, R"([{"CUID":"77"}])", {"Nobody found"}, 0},
        {"not JSON", 200, "{", {}, 0},
        {"status 500", 500, R"({"results":[{"CUID":"77"}]})", {"Search failed"}, 0},
        {"found", 200, R"({"results":[{"CUID":"77"}]})", {}, 77},
    };
    startSearch();
    const auto pWindow = openWindow<HunterNameSearch>();
    ASSERT_NE(pWindow, nullptr);
    type(*pWindow, "Mio Kai");
    for (const AnswerCase& c : cases) {
        m_web.answer("/api/searchbyname", answered(c.status, c.body));
        // Cleared for each row, since the check below looks for the line anywhere in the log.
        log().clear();
        search(*pWindow);
        ASSERT_TRUE(runUntil([&] { return !pWindow->isSearching(); })) << c.what;
        EXPECT_EQ(m_web.requests().back().method, "POST") << c.what;
        // The space is sent as %20, not as a plus sign.
        EXPECT_EQ(m_web.requests().back().body, "target=Mio%20Kai") << c.what;
        EXPECT_EQ(notices(), c.notices) << c.what;
        EXPECT_EQ(log().contains("Failed to HunterNameSearch::callbackHunterInfo json error."),
                  std::string(c.what) == "not JSON")
            << c.what;
        clearNotices();
        EXPECT_EQ(pWindow->getOpenInfo() ? pWindow->getOpenInfo()->m_targetCUID : 0, c.found) << c.what;
    }
    // The last row found somebody, which hides the window; the typed text stays.
    EXPECT_TRUE(closed(*pWindow));
    EXPECT_EQ(pWindow->getInput()->getText(), "Mio Kai");
}

TEST(NameSearchInputDelegateTest, CountsEverySequenceFormAndStopsAtABadLeadByte)
{
    // The third row has sequences of two, three and four bytes, the fourth row the old forms of
    // five and six bytes. A sequence cut off at the end is not counted. A stray continuation byte
    // or 0xff stops the count, so the z behind it is not reached and the result is 1.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xc3\xa9\xe3\x81\x82\xf0\x9f\x98\x80", 3},
        {"\xf8\x80\x80\x80\x80\xfc\x80\x80\x80\x80\x80", 2},
        {"ab\xe3\x81", 2},
        {"a\x80z", 1},
        {"a\xffz", 1},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(jqv::NameSearchInputDelegate::countCharacters(text), count) << text;
    }
}

} // namespace
