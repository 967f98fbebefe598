/*
 * Drives the review prompt as a player would: a host entry decides whether it may appear, a tap
 * answers it, and the test looks at the effects. These are the procedure the scripted server
 * receives, the report file in the data directory, and the link handed to the Java browser. The
 * fixture logs in only when a test asks for it, so the prompt can also be tried without a
 * connection. Waiting is done by running the harness, which moves the animations and the network
 * on.
 */
#include "../../hud/NotifyFixture.h"

#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "platform_hud/ad/ReviewDialog.h"
#include "system/localize/LocalizeText.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/platform/ScopedApplication.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::HostEntry;
using jqv::NotifyWindow;
using jqv::ad::ReviewDialog;
using testkit::GameProcedureReader;

constexpr const char* kReviewUrl = "https://review.example/app";

// hostEntry(false, kReviewUrl) gives "prelaunch":false with the link as "review_url". The link is
// inserted unescaped, so it must hold no quote or backslash.
std::string hostEntry(bool prelaunch, const std::string& reviewUrl)
{
    return std::string(R"({"version_information":{"prelaunch":)") + (prelaunch ? "true" : "false") +
           R"(,"review_url":")" + reviewUrl + R"("},"world":[{"name":"w1","title":"World 1"}]})";
}

// The review prompt over the notify pop-ups, with the app's data directory of the whole suite (the
// report of a process lives in one place) and the scripted game server.
class ReviewDialogTest : public NotifyFixture {
protected:
    // Made once before the first test and deleted after the last, so the path stays the same while
    // the fixtures come and go.
    static void SetUpTestSuite() { s_pDataDirectory = new testkit::TemporaryDirectory("review-dialog"); }
    static void TearDownTestSuite()
    {
        delete s_pDataDirectory;
        s_pDataDirectory = nullptr;
    }

    ReviewDialogTest()
    {
        // Answers true each time, so the page counts as opened and only the links are noted.
        m_application.java().define("com/tornav/jqv/nativebrowser/NativeBrowser", "open",
                                    "(Ljava/lang/String;)Z", [this](const auto& arguments) {
                                        m_opened.push_back(arguments[0].asString());
                                        return standin::JValue::boolean(true);
                                    });
        package().file("json_resource/app_review.json",
                       R"({"app_review_dialog": {"message": "Review us?"}})");
        // The text file is added to the package before start(), and the localized texts are read
        // only after it.
        start();
        jqv::LocalizeText::initialize({"./json_resource/app_review.json"});
    }

    ~ReviewDialogTest() override
    {
        jqv::LocalizeText::terminate();
        HostEntry::clear();
    }

    // Static because it runs in the initializer of m_application, before the fixture is complete.
    // The slash is added because the values expect a directory that file names can be appended to.
    static testkit::ScopedApplication::Values applicationValues()
    {
        testkit::ScopedApplication::Values values;
        values.dataDirectory = s_pDataDirectory->path() + "/";
        return values;
    }

    void logIn() { m_game.login(); }

    // The pop-up's button of the name, once the opening animation has run.
    jqv::gui::Component* popUpPart(const char* name)
    {
        // Half a second of game time passes on each call, also when the part is looked up only to
        // read its text. The result is null when the pop-up has no part of that name.
        harness().runFor(0.5);
        return NotifyWindow::getAddTargetLayer(0)->findChildComponentByName<jqv::gui::Component>(name);
    }

    void press(const char* name)
    {
        jqv::gui::Component* pButton = popUpPart(name);
        // Ends only this helper when the button is missing; the test itself goes on to its next
        // check.
        ASSERT_NE(pButton, nullptr) << name;
        tapOn(pButton);
        harness().runFor(0.3);
    }

    // The review answers the server received after the login.
    std::vector<std::pair<bool, unsigned>> answers()
    {
        std::vector<std::pair<bool, unsigned>> found;
        // The reader is taken by value, because reading moves its position on. answers() can then
        // be called again and again, as waitForAnswers() does, and decode from the start each
        // time.
        for (GameProcedureReader reader : m_game.sent(Ids::FUNCTION_ID_C_GMCL_APP_REVIEW_POST_REQ)) {
            // Read into a local first: the flag comes before the number in the message, and the
            // order in which function arguments are evaluated is not fixed.
            const bool accepted = reader.boolean();
            found.emplace_back(accepted, reader.u32());
        }
        return found;
    }

    bool waitForAnswers(std::size_t count)
    {
        return harness().runUntil([&] { return answers().size() >= count; }, 100000);
    }

    static std::string reportText()
    {
        // A report that doesn't exist gives empty text, which fails the comparison in the test
        // instead of stopping here.
        std::ifstream in(s_pDataDirectory->path() + "/account/review.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static testkit::TemporaryDirectory* s_pDataDirectory;

    // Declared before m_game, so the application values are in place when the game is built and
    // are still there when it is destroyed.
    testkit::ScopedApplication m_application{applicationValues()};
    testkit::LoggedInGame m_game{harness()};
    std::vector<std::string> m_opened;
};

testkit::TemporaryDirectory* ReviewDialogTest::s_pDataDirectory = nullptr;

TEST_F(ReviewDialogTest, YesTellsTheServerWritesTheReportAndOpensTheReviewPage)
{
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(hostEntry(false, kReviewUrl), "w1"));
    logIn();
    ReviewDialog::showReviewDialog(7);
    EXPECT_TRUE(
        log().contains("[ReviewDialog] showReviewDialog. prelaunch: false, url: https://review.example/app"));
    // The cast gives null both for a missing part and for one that is no label, so the one check
    // covers both.
    auto* pText = dynamic_cast<jqv::gui::LabelTTF*>(popUpPart("LabelMsg"));
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getText(), "Review us?");

    press("BtnYes");
    // The answer needs some frames to reach the server, so the test waits for it before it
    // compares.
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers(), (std::vector<std::pair<bool, unsigned>>{{true, 7u}}));
    EXPECT_EQ(reportText(), R"({ "data" : { "condition" : "return_yes", "reason" : 7 } })");
    EXPECT_EQ(m_opened, (std::vector<std::string>{kReviewUrl}));
}

TEST_F(ReviewDialogTest, NoTellsTheServerAndWritesTheReportOnly)
{
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(hostEntry(false, kReviewUrl), "w1"));
    logIn();
    ReviewDialog::showReviewDialog(3);
    press("BtnNo");
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers(), (std::vector<std::pair<bool, unsigned>>{{false, 3u}}));
    EXPECT_EQ(reportText(), R"({ "data" : { "condition" : "return_no", "reason" : 3 } })");
    // The refusal shares the server call and the report with the other answer; only the page is
    // left out.
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(ReviewDialogTest, WithoutAConnectionTheAnswerIsStillReportedAndThePageOpens)
{
    // There is no logIn() here, so no server answer is awaited and only the local effects are
    // checked.
    ASSERT_TRUE(HostEntry::loadHostEntryFromText(hostEntry(false, kReviewUrl), "w1"));
    ReviewDialog::showReviewDialog(5);
    press("BtnYes");
    // The reasons 7, 3 and 5 differ between the tests on purpose of this comparison: they share
    // one directory, and a report left by an earlier test must not pass for this one.
    EXPECT_EQ(reportText(), R"({ "data" : { "condition" : "return_yes", "reason" : 5 } })");
    EXPECT_EQ(m_opened, (std::vector<std::string>{kReviewUrl}));
}

TEST_F(ReviewDialogTest, BeforeTheLaunchOrWithoutAPageOnlyTheLineIsLogged)
{
    // Either condition is enough to hold the prompt back: prelaunch with a valid link, or launched
    // with an empty one.
    for (const auto& [prelaunch, url] : {std::pair<bool, std::string>{true, kReviewUrl}, {false, ""}}) {
        ASSERT_TRUE(HostEntry::loadHostEntryFromText(hostEntry(prelaunch, url), "w1"));
        // Cleared for each case, so the line found below was written by this call.
        log().clear();
        ReviewDialog::showReviewDialog(1);
        EXPECT_TRUE(log().contains(std::string("[ReviewDialog] showReviewDialog. prelaunch: ") +
                                   (prelaunch ? "true" : "false") + ", url: " + url));
        // Gives a pop-up the time it would need to open, so that its absence means something.
        harness().runFor(0.5);
        EXPECT_FALSE(NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal));
    }
}

} // namespace
