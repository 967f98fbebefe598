/*
 * Runs the group search window against a chat web answered in process and checks both the
 * questions it sends and what it then shows. The fixture's handler records each batch of search
 * questions and answers it from strings that a test may change before opening the window. Opening
 * already triggers the first search, so tests that look at later requests drain the recorded
 * questions first. Requests are answered while the harness settles, which lets a test look at the
 * window before or after the answers. Derived fixtures vary the sort path, add the chat window or
 * draw real pixels.
 */
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchWindow.h"

#include "../../../chat_groupchat/GroupChatWindowFixture.h"
#include "../../ChatWindowPictures.h"
#include "character/OwnManager.h"
#include "chat/GroupSearchGroupInfo.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat_window/ChatWindow.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupListOneView.h"
#include "chat_window/chatgroupsearch/gui/ChatGroupSearchDetailWindow.h"
#include "gui/Pager.h"
#include "gui/Scroller.h"
#include "gui/ToggleButton.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::chat::ChatGroupSearchDetailWindow;
using jqv::chat::ChatGroupSearchWindow;

// The group search over the chat web answered in process: a sort table of "Newest" (both ways) and
// "Members" (descending), the two filter conditions, and search answers of `m_rows` and 5 pages.
class ChatGroupSearchWindowTest : public groupchattest::GroupChatWindowFixture {
protected:
    void SetUp() override
    {
        // The text is put together from m_sortPath at this moment, so a derived fixture has to
        // change the path before SetUp runs.
        m_chatOption =
            R"j({"chatOption": {"group_attribute_setting": {"url_action": {"atmosphere": "attr/color",
            "recruiting_state": "attr/want_level"}}, "group_search_setting": {"url_action": {"sort": ")j" +
            m_sortPath + R"j(", "filter": "search/filter"},
            "filter_none_text": {"atmosphere": "Any mood", "recruiting_state": "Any state"},
            "sort_label_text": {"desc": " (down)", "asc": " (up)"}}}})j";
        addSearchWindowFiles(package());
        jqv::OwnManager::initialize();
        jqv::OwnManager::getInstance()->setLoginCUID(groupchattest::kOwn);
        startChat();
        m_web.setHandler([this](const chattest::ChatWebFake::Request& request) { return answer(request); });
    }

    void TearDown() override { jqv::OwnManager::terminate(); }

    // Sort and filter tables are matched by path, search questions by their content, and whatever
    // is left goes to the group chat fixture's own answers.
    chattest::ChatWebFake::Answer answer(const chattest::ChatWebFake::Request& request)
    {
        if (request.path == "/chat/search/sort") {
            return {200, R"([{"id": 2, "label": "Newest", "descendable": true, "ascendable": true},
                {"id": 4, "label": "Members", "descendable": true, "ascendable": false}])"};
        }
        if (request.path == "/chat/search/filter") {
            return {200, R"([{"name": "color", "label": "Mood", "type": "int"},
                {"name": "want_level", "label": "State", "type": "int"}])"};
        }
        // The pattern has no closing quote, so it matches both kinds of search question, "gl" for
        // the rows and "glp" for the page count. The first two characters of the body stand before
        // the JSON array and are cut off, since the parser would reject the text with them.
        if (request.post && request.body.find("\"x\":\"gl") != std::string::npos) {
            m_questions.push_back(request.body.substr(2));
            std::string error;
            std::string items;
            const json11::Json questions = json11::Json::parse(request.body.substr(2), error);
            // One post can hold several questions. Each gets its own item in the same order, so
            // for a "gl" followed by a "glp" the answer is the rows and then the page count.
            for (const json11::Json& question : questions.array_items()) {
                const bool rows = question["x"].string_value() == "gl";
                items += (items.empty() ? "" : ",") + chattest::ChatWebFake::item(rows ? m_rows : m_pages);
            }
            return {200, "[" + items + "]"};
        }
        return answerChatWeb(request);
    }

    // Opens the window and lets the settings and the first search be answered. On return the rows
    // are in place, and the first batch of questions is still in m_questions.
    std::shared_ptr<ChatGroupSearchWindow> openSearch()
    {
        auto pWindow = open<ChatGroupSearchWindow>(
            [] { return ChatGroupSearchWindow::create(engine::Rect(0, 0, 720, 1104)); });
        settle();
        return pWindow;
    }

    // The questions sent since the last look, and forgets them.
    std::vector<std::string> takeQuestions() { return std::exchange(m_questions, {}); }

    std::string m_sortPath = "search/sort";
    // The two rows differ on purpose: the first is complete and owned by 202, while the second
    // lacks the creation time, both attributes and the description, and its owner is the player.
    std::string m_rows =
        R"([{"address": "32.7", "name": "Guild", "member_count": 3, "created_time": 1700000000,
        "color": 2, "want_level": 1, "description": "We talk", "owner": {"cuid": "202", "name": "Bob"}},
        {"address": "32.8", "name": "Mine", "member_count": 1, "owner": {"cuid": "101", "name": "Me"}}])";
    // The numbers agree with each other: 60 rows at 12 to a page make 5 pages.
    std::string m_pages = R"({"pages": 5, "page_size": 12, "rows": 60})";
    std::vector<std::string> m_questions;
};

// An empty filter list as it appears in the sent text. The test below compares raw text, so the
// spacing and the order of the members count.
const char* const kFilterMembers = R"("f": [], )";

TEST_F(ChatGroupSearchWindowTest, TheSettingsArrivalAsksForTheFirstPageAndItsCountWithTheFirstSort)
{
    const auto pWindow = openSearch();
    ASSERT_NE(nullptr, pWindow);
    // Both questions travel in one post, hence a single recorded string. The "o" of 2 is the id of
    // "Newest", the first entry of the sort table, and "d" of 1 goes with the "(down)" label
    // checked below.
    EXPECT_EQ((std::vector<std::string>{std::string(R"([{"x":"gl","group":"32","d": 1, )") + kFilterMembers +
                                        R"("o": 2, "p": 0, "v": 1},{"x":"glp","group":"32",)" +
                                        kFilterMembers + R"("v": 1}])"}),
              takeQuestions());
    ASSERT_EQ(2U, pWindow->getResults()->data.size());
    EXPECT_EQ("Guild", pWindow->getResults()->data[0]->name());
    EXPECT_EQ("Calm", pWindow->getResults()->data[0]->atmosphereLabel());
    EXPECT_EQ(0U, pWindow->getPendingRequestCount());
    // Pages are sent counting from 0 and shown counting from 1, so the "p" of 0 above appears as
    // "1".
    EXPECT_EQ("1", labelOf(pWindow->getLayout(), "labelPageCount"));
    EXPECT_EQ("5", labelOf(pWindow->getLayout(), "labelPageMaxCount"));
    EXPECT_EQ("Newest (down)", labelOf(pWindow->getLayout(), "buttonSortLabel"));
    EXPECT_EQ("Any mood", labelOf(pWindow->getLayout(), "buttonFilterAtmosphereLabel"));
    EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("imageListEmptyMessage")->isVisible());
    auto* pScroller = pWindow->getLayout()->findChildComponentByName<jqv::gui::Scroller>("scrollerGroupList");
    ASSERT_EQ(2U, pScroller->getRows().size());
    auto* pRow = dynamic_cast<jqv::chat::ChatGroupListOneView*>(pScroller->getRows()[0].second.get());
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(engine::Size(618, 135), pRow->getContentSize());
    // 1700000000 seconds after the epoch is 22:13:20 on 14 November 2023 in UTC.
    EXPECT_EQ("2023/11/14", labelOf(pRow->getWindow(), "labelGroupCreatedTime"));
    EXPECT_EQ("3", labelOf(pRow->getWindow(), "labelMemberCount"));
    // The rows carry a member count of 3 but no maximum, so the 20 does not come from the search
    // answer.
    EXPECT_EQ("20", labelOf(pRow->getWindow(), "labelMemberMaxCount"));
}

TEST_F(ChatGroupSearchWindowTest, PagingSortingFilteringAndTheToggleAskForWhatTheyChange)
{
    const auto pWindow = openSearch();
    takeQuestions();
    // One action with the kinds of question it should cause, in order, and the page the window
    // should be on afterwards. An empty list of kinds means the action must send nothing.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<const char*> kinds;
        std::uint32_t page;
    };
    ChatGroupSearchWindow& window = *pWindow;
    const auto filter = [](const char* label, unsigned id) {
        return jqv::chat::GroupFilterTable::Filter(label, "color", "equal", id);
    };
    // The steps share one window and build on each other, so their order matters. The sort in
    // force is chosen on page 1 to show that an ignored choice keeps the page, and the next step
    // then shows that a real change goes back to page 0. Paging and sorting leave the number of
    // matches alone and ask only for rows, while a filter or the toggle can change it and also
    // asks for the page count.
    const std::vector<Step> steps{
        {"next", [&] { window.onSelectButtonNextPage(nullptr, nullptr); }, {"gl"}, 1},
        {"previous", [&] { window.onSelectButtonPrevPage(nullptr, nullptr); }, {"gl"}, 0},
        {"previous at the first page", [&] { window.onSelectButtonPrevPage(nullptr, nullptr); }, {}, 0},
        {"next", [&] { window.onSelectButtonNextPage(nullptr, nullptr); }, {"gl"}, 1},
        {"the sort in force", [&] { window.onSelectDropDownListSort("Newest", 2, true); }, {}, 1},
        {"another sort", [&] { window.onSelectDropDownListSort("Newest", 2, false); }, {"gl"}, 0},
        {"a filter",
         [&] { window.onSelectDropDownListFilterAtmosphere(filter("Lively", 3)); },
         {"gl", "glp"},
         0},
        {"the filter in force",
         [&] { window.onSelectDropDownListFilterAtmosphere(filter("Lively", 3)); },
         {},
         0},
        {"the toggle",
         [&] { window.onSelectToggleButtonShowMaxMemberGroup(nullptr, nullptr); },
         {"gl", "glp"},
         0},
    };
    for (const Step& step : steps) {
        step.act();
        settle();
        const std::vector<std::string> sent = takeQuestions();
        std::string error;
        std::vector<std::string> kinds;
        for (const std::string& text : sent) {
            const json11::Json questions = json11::Json::parse(text, error);
            for (const json11::Json& question : questions.array_items()) {
                kinds.push_back(question["x"].string_value());
                // Only the row question carries a page. For a step that sends nothing this check
                // does not run, and the comparison with the window's parameters below is what
                // covers its page.
                if (question["x"].string_value() == "gl") {
                    EXPECT_EQ(step.page, question["p"].int_value()) << step.what;
                }
            }
        }
        EXPECT_EQ(std::vector<std::string>(step.kinds.begin(), step.kinds.end()), kinds) << step.what;
        EXPECT_EQ(step.page, window.getParameters().getPage()) << step.what;
    }
    EXPECT_EQ("Newest (up)", labelOf(pWindow->getLayout(), "buttonSortLabel"));
    EXPECT_EQ("Lively", labelOf(pWindow->getLayout(), "buttonFilterAtmosphereLabel"));
}

TEST_F(ChatGroupSearchWindowTest, TheLastPageAndAnUnknownPageCountGoNowhere)
{
    // With 0 pages there is no next page, and the window is already on the first one, so neither
    // button may send anything. Both labels then read "0" instead of the usual page plus one.
    m_pages = R"({"pages": 0})";
    const auto pWindow = openSearch();
    takeQuestions();
    pWindow->onSelectButtonNextPage(nullptr, nullptr);
    pWindow->onSelectButtonPrevPage(nullptr, nullptr);
    settle();
    EXPECT_TRUE(takeQuestions().empty());
    EXPECT_EQ("0", labelOf(pWindow->getLayout(), "labelPageCount"));
    EXPECT_EQ("0", labelOf(pWindow->getLayout(), "labelPageMaxCount"));
}

TEST_F(ChatGroupSearchWindowTest, ControlsWaitForTheAnswersButTheCloseButtonNever)
{
    const auto pWindow = openSearch();
    // Nothing settles between this call and the checks, so the answers are still outstanding. The
    // toggle asks for rows and page count, which makes 2 pending requests.
    pWindow->onSelectToggleButtonShowMaxMemberGroup(nullptr, nullptr);
    EXPECT_EQ(2U, pWindow->getPendingRequestCount());
    for (const char* name : {"buttonPrevPage", "buttonNextPage", "buttonSort", "buttonFilterAtmosphere"}) {
        EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(pWindow->getToggleButton()->isEnabled());
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("buttonClose")->isEnabled());
    settle();
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("buttonSort")->isEnabled());
}

TEST_F(ChatGroupSearchWindowTest, AnEmptyResultShowsTheEmptyMessage)
{
    // This has to be set before the window opens, because the first search is already answered
    // inside openSearch.
    m_rows = "[]";
    const auto pWindow = openSearch();
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("imageListEmptyMessage")->isVisible());
    EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("scrollerGroupList")->isVisible());
}

// The sort table's path leads out of the chat API, so the setting comes without a sort table.
class ChatGroupSearchWithoutSortTest : public ChatGroupSearchWindowTest {
protected:
    // The path is set in the constructor because SetUp of the base builds the settings text from
    // it, and the constructor runs before SetUp.
    ChatGroupSearchWithoutSortTest() { m_sortPath = "../sort"; }
};

TEST_F(ChatGroupSearchWithoutSortTest, TheWindowStillSearchesWithoutASort)
{
    const auto pWindow = openSearch();
    const std::vector<std::string> sent = takeQuestions();
    ASSERT_EQ(1U, sent.size());
    // Without a sort table there is no sort id to send, so the question must leave out "o"
    // altogether. For the same reason the sort button has nothing to list, and tapping it creates
    // no drop-down.
    EXPECT_EQ(std::string::npos, sent[0].find("\"o\""));
    EXPECT_EQ("", labelOf(pWindow->getLayout(), "buttonSortLabel"));
    pWindow->onSelectButtonSort(nullptr, nullptr);
    EXPECT_EQ(nullptr, pWindow->getDropDownList());
}

TEST_F(ChatGroupSearchWindowTest, ARowOpensItsDetailWhoseOwnerButtonIsOffForTheOwnGroup)
{
    const auto pWindow = openSearch();
    const struct {
        std::size_t row;
        bool enabled;
    } cases[] = {{0, true}, {1, false}};
    // Both rows are opened in turn on the same search window, so the second round also depends on
    // the first detail having closed and given the controls back.
    for (const auto& item : cases) {
        pWindow->onSelectView(pWindow->getResults()->data[item.row]);
        settle();
        const auto pDetail =
            std::dynamic_pointer_cast<ChatGroupSearchDetailWindow>(jqv::gui::WindowManager::getFrontWindow());
        ASSERT_NE(nullptr, pDetail);
        EXPECT_EQ(item.enabled, pDetail->getChatOwnerButton()->isEnabled()) << item.row;
        // While the detail is in front the search is tinted to 128 of 255, about half its colour,
        // and its controls are off. Both are undone once the detail has closed.
        EXPECT_EQ(128, pWindow->getColor().r);
        EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("buttonSort")->isEnabled());
        pDetail->close();
        // The second call comes while the first close is still under way and must change nothing.
        // If it closed another window, the search would no longer be in front below.
        pDetail->close();
        settle();
        EXPECT_EQ(pWindow, jqv::gui::WindowManager::getFrontWindow());
        EXPECT_EQ(255, pWindow->getColor().r);
        EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("buttonSort")->isEnabled());
    }
}

// The search with the field chat window beside it.
class ChatGroupSearchWithChatWindowTest : public ChatGroupSearchWindowTest {
protected:
    void SetUp() override
    {
        // The chat window's pictures go into the package ahead of the base set-up, which starts
        // the chat.
        addChatWindowPictures(package(), [](int width, int height, const engine::Color4B& color) {
            return png(width, height, color);
        });
        ChatGroupSearchWindowTest::SetUp();
    }
};

TEST_F(ChatGroupSearchWithChatWindowTest, TheChatOwnerButtonOpensTheOwnersConversationAndClosesEveryWindow)
{
    using jqv::chat::ChatWindow;
    ChatWindow::initialize();
    ASSERT_NE(nullptr, ChatWindow::getInstance());
    // The chat window hangs directly under the root and is not opened through the WindowManager,
    // which is why the front window can be null below while the chat window is still there.
    m_pWindowRoot->addChildComponent(ChatWindow::getInstance().get());
    const auto pWindow = openSearch();
    pWindow->onSelectView(pWindow->getResults()->data[0]);
    settle();
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ChatGroupSearchDetailWindow>();
    ASSERT_NE(nullptr, pDetail);
    // Firing the event on the button runs its handlers as a finished tap would, without depending
    // on where the button lies on the screen.
    pDetail->getChatOwnerButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    settle();
    EXPECT_EQ(nullptr, jqv::gui::WindowManager::getFrontWindow());
    EXPECT_EQ(4U, ChatWindow::getInstance()->getPager()->getCurrentPageIndex());
    auto* pDirect = dynamic_cast<jqv::chat::DirectChatLogPanel*>(ChatWindow::getInstance()->getPanel(4));
    ASSERT_NE(nullptr, pDirect);
    // The second id, 202, is the owner's cuid from the first row of the answer, so the
    // conversation is with that group's owner.
    EXPECT_EQ(jqv::chat::Group({1, 202}), pDirect->getLogGroup());
    // The window is taken out of the root before terminate, so the tree does not keep showing a
    // component whose singleton has been given up.
    ChatWindow::getInstance()->removeFromParent();
    ChatWindow::terminate();
    // The group page saved its choice in the account's storage, which the process keeps.
    jqv::chat::ChatSystem::saveSelectedGroup(jqv::chat::Group());
}

TEST_F(ChatGroupSearchWindowTest, TheWindowClosesOnce)
{
    const auto pWindow = openSearch();
    // Both calls come before the harness moves on, so the second one meets a window that is
    // already closing.
    pWindow->close();
    pWindow->close();
    EXPECT_TRUE(pWindow->isClosing());
    settle();
    EXPECT_EQ(nullptr, jqv::gui::WindowManager::getFrontWindow());
}

TEST_F(ChatGroupSearchWindowTest, EachDropDownListOffersItsTableAndItsChoiceSearchesAgain)
{
    const auto pWindow = openSearch();
    takeQuestions();
    const std::string down = ChatGroupSearchWindow::kDescendingIcon;
    const std::string up = ChatGroupSearchWindow::kAscendingIcon;
    // One button with the list it should open, the entry in focus, the choice to make and what
    // follows from it. Entries are written as text, a bar and the icon, so "Newest" can appear
    // twice and still be told apart by its direction.
    struct Case {
        const char* button;
        std::vector<std::string> entries;
        std::string focus;
        std::string choice;
        std::string icon;
        const char* label;
        const char* filters;
    };
    // The cases run on one window and their choices add up. Choosing "Members" first is why every
    // later question has "o" of 4, and the third case expects the mood filter of the second beside
    // its own. "Members" is listed once because its table entry is not ascendable, while "Newest"
    // is listed both ways.
    const Case cases[] = {
        {"buttonSort",
         {"Newest|" + up, "Newest|" + down, "Members|" + down},
         "Newest",
         "Members",
         down,
         "Members (down)",
         R"([])"},
        {"buttonFilterAtmosphere",
         {"Any mood|", "Calm|", "Lively|"},
         "Any mood",
         "Calm",
         "",
         "Calm",
         R"([{"equal": 2, "type": "color"}])"},
        {"buttonFilterRecruitingState",
         {"Any state|", "Open|"},
         "Any state",
         "Open",
         "",
         "Open",
         R"([{"equal": 2, "type": "color"},{"equal": 1, "type": "want_level"}])"},
    };
    for (const Case& item : cases) {
        tapOn(pWindow->getLayout()->findChildComponentByName(item.button));
        harness().step(2);
        jqv::gui::DropDownList* pList = shownDropDown(pWindow->getLayout());
        ASSERT_NE(nullptr, pList) << item.button;
        EXPECT_EQ(item.entries, entriesOf(*pList)) << item.button;
        EXPECT_EQ(item.focus, pList->getFocusText().value_or("")) << item.button;
        ASSERT_TRUE(choose(*pList, item.choice, item.icon)) << item.button;
        EXPECT_FALSE(pList->isVisible()) << item.button;
        settle();
        // The label's name is the button's name with "Label" added, so "buttonSort" leads to
        // "buttonSortLabel".
        EXPECT_EQ(item.label, labelOf(pWindow->getLayout(), std::string(item.button) + "Label"))
            << item.button;
        std::string error;
        const std::vector<std::string> sent = takeQuestions();
        ASSERT_EQ(1U, sent.size()) << item.button;
        const json11::Json questions = json11::Json::parse(sent[0], error);
        // The assertion has to stop the test here, because calling front on an empty array is
        // undefined.
        ASSERT_FALSE(questions.array_items().empty()) << item.button;
        const json11::Json& rows = questions.array_items().front();
        EXPECT_EQ("gl", rows["x"].string_value()) << item.button;
        EXPECT_EQ(4, rows["o"].int_value()) << item.button;
        EXPECT_EQ(0, rows["p"].int_value()) << item.button;
        // Both sides are compared as parsed JSON, so spacing and the order of members do not
        // matter here, unlike in the raw text comparison of the first search.
        EXPECT_EQ(json11::Json::parse(item.filters, error), rows["f"]) << item.button;
    }
    // The choice in force changes nothing.
    tapOn(pWindow->getLayout()->findChildComponentByName("buttonFilterAtmosphere"));
    harness().step(2);
    ASSERT_NE(nullptr, shownDropDown(pWindow->getLayout()));
    EXPECT_EQ("Calm", shownDropDown(pWindow->getLayout())->getFocusText().value_or(""));
    ASSERT_TRUE(choose(*shownDropDown(pWindow->getLayout()), "Calm"));
    settle();
    EXPECT_TRUE(takeQuestions().empty());
}

// The search and its detail window on the software device.
class ChatGroupSearchGoldenTest : public ChatGroupSearchWindowTest {
protected:
    // The harness is switched to pixels in the constructor, so the software device is in place
    // before SetUp starts the chat. The fixture keeps only a plain pointer to it.
    ChatGroupSearchGoldenTest() : m_pPixels(&harness().usePixels()) {}

    // The colour of the point of the front window's layout, at the top-left corner of the component.
    engine::Color4B colourAt(jqv::gui::Component* pComponent) const
    {
        // The point lies 4 units in from the component's origin, which keeps it off the very edge.
        // World coordinates are taken as pixel coordinates without scaling, and the cast drops any
        // fraction.
        const engine::Vec2 point = pComponent->convertToWorldSpace(engine::Vec2(4, 4));
        return m_pPixels->screenPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    engine::gfx::SoftwareDevice* m_pPixels;
};

TEST_F(ChatGroupSearchGoldenTest, TheSearchListsItsRowsUnderThePageAndSortControls)
{
    const auto pWindow = openSearch();
    ASSERT_NE(nullptr, pWindow);
    settle();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_CHAT_GOLDEN_DIR "/chat_group_search.png")));
    // The button's plain colour is checked apart from the picture. It is also the base for the
    // greyed values in the next test.
    EXPECT_EQ(engine::Color4B(60, 90, 140, 255),
              colourAt(pWindow->getLayout()->findChildComponentByName("buttonSort")));
}

TEST_F(ChatGroupSearchGoldenTest, TheDetailShowsTheChosenGroupOverTheGreyedSearch)
{
    const auto pWindow = openSearch();
    ASSERT_NE(nullptr, pWindow);
    pWindow->onSelectView(pWindow->getResults()->data[0]);
    settle();
    settle();
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_CHAT_GOLDEN_DIR "/chat_group_search_detail.png")));
    // The search behind the detail is drawn at half its colour.
    const engine::Color4B greyed = colourAt(pWindow->getLayout()->findChildComponentByName("buttonSort"));
    // The tint of 128 turns the button's 60, 90, 140 into 60 * 128 / 255 = 30.1, 45.2 and 70.3.
    // The tolerance of 1 leaves room for rounding in the drawing.
    EXPECT_NEAR(30, greyed.r, 1);
    EXPECT_NEAR(45, greyed.g, 1);
    EXPECT_NEAR(70, greyed.b, 1);
}

} // namespace
