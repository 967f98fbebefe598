/*
 * Checks how the version information of the host entry becomes a result, a message and a pop-up,
 * and what closing that pop-up does. Each test loads a small host entry, asks for the result or
 * passes one to Notification, and then plays the user by calling the recorded onClosed itself. The
 * browser and the app's exit are Java handlers that only note their calls, so the test process
 * survives an exit.
 */
#include "../../JavaSideFixture.h"

#include "../../../resource/ResourceFixtures.h"

#include "network/LoginServices.h"
#include "network/hostentry/HostEntry.h"
#include "platform/android/version/ClientVersion.h"
#include "platform/android/version/Notification.h"
#include "resource/ResourceManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/files/FileUtils.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/files/TemporaryDirectory.h"

#include <string>
#include <vector>

namespace {

using jqv::client_version::Notification;
using standin::JValue;

// One pop-up as it was asked for. Nothing is shown, and the game goes on only when a test calls
// onClosed.
struct PopUp {
    std::string text;
    int buttonType;
    jqv::LoginServices::PopUpClosed onClosed;
};

// Keeps the requests in a list owned by the fixture, since the port holds this object only as a
// LoginServices.
class RecordingPopUps : public jqv::LoginServices {
public:
    explicit RecordingPopUps(std::vector<PopUp>& popUps) : m_popUps(popUps) {}
    void popUpMessage(const std::string& text, int buttonType, PopUpClosed onClosed) override
    {
        m_popUps.push_back({text, buttonType, std::move(onClosed)});
    }

private:
    std::vector<PopUp>& m_popUps;
};

// Builds the smallest host entry these tests need. For (true, false) the version information reads
// "update":true,"allow_connect_gmsv":false, followed by the store link; the world "w1" is there
// because loading selects it by name.
std::string hostEntry(bool update, bool allowConnect)
{
    return std::string(R"({"cusapi_state":"running","version_information":{"update":)") +
           (update ? "true" : "false") + R"(,"allow_connect_gmsv":)" + (allowConnect ? "true" : "false") +
           R"(,"href":"https://store.example/jqv"},"world":[{"name":"w1","worldnumber":[1]}]})";
}

class ClientVersionTest : public JavaSideFixture {
protected:
    ClientVersionTest()
    {
        // The text file has to be written and the package root set before the resource manager and
        // the localized texts start, as the texts are loaded through a path relative to that root.
        resourcetest::StorageContents()
            .file("json_resource/system_strings.json",
                  R"({"client_version":{"platform":{"android":{"latest_version_exists":"Update!",
                      "deny_connect_gmsv":"Denied.","iligal_version":"Illegal."}}}})")
            .writeTo(m_root, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_root.path());
        jqv::ResourceManager::initialize();
        jqv::LocalizeText::initialize({"./json_resource/system_strings.json"});
        // The handler reads m_browserOpens at the time of the call, so a test can change the
        // browser's answer after the fixture is built.
        java().define("com/tornav/jqv/nativebrowser/NativeBrowser", "open", "(Ljava/lang/String;)Z",
                      [this](const auto& arguments) {
                          m_opened.push_back(arguments[0].asString());
                          return JValue::boolean(m_browserOpens);
                      });
        java().define("com/tornav/jqv/application/ApplicationUtility", "exit", "()V", [this](const auto&) {
            ++m_exits;
            return JValue();
        });
    }
    ~ClientVersionTest() override
    {
        jqv::HostEntry::clear();
        jqv::LocalizeText::terminate();
        jqv::ResourceManager::terminate();
        engine::FileUtils::destroyInstance();
    }

    void load(bool update, bool allowConnect)
    {
        // ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(hostEntry(update, allowConnect), "w1"));
    }

    testkit::TemporaryDirectory m_root{"client-version"};
    std::vector<PopUp> m_popUps;
    // Declared after m_popUps, because the recorder keeps a reference to that list and must be
    // destroyed before it.
    testkit::ScopedPort<jqv::LoginServices> m_services{std::make_unique<RecordingPopUps>(m_popUps)};
    std::vector<std::string> m_opened;
    bool m_browserOpens = true;
    int m_exits = 0;
};

TEST_F(ClientVersionTest, TheVersionInformationGivesOneOfThreeResults)
{
    // A required update wins over the connect flag: with update true the result is 2 either way.
    // Only without an update does the flag decide, between 1 for allowed and 3 for refused.
    const struct {
        bool update;
        bool allowConnect;
        int result;
    } cases[] = {{true, false, 2}, {true, true, 2}, {false, true, 1}, {false, false, 3}};
    for (const auto& c : cases) {
        load(c.update, c.allowConnect);
        // A failure prints the two flags as digits, so "10" means update without permission to
        // connect.
        EXPECT_EQ(jqv::client_version::CheckServiceVersion(), c.result) << c.update << c.allowConnect;
    }
    EXPECT_EQ(jqv::client_version::GetLatestApplicationURL(), "https://store.example/jqv");
}

TEST_F(ClientVersionTest, WithNoHostEntryAnUpdateIsRequired)
{
    // No entry has been loaded in this test, and the fixture clears it after each one, so this is
    // the result for missing information.
    EXPECT_EQ(jqv::client_version::CheckServiceVersion(), jqv::client_version::kUpdateRequired);
    EXPECT_EQ(jqv::client_version::GetLatestApplicationURL(), "");
}

TEST_F(ClientVersionTest, EachResultHasItsMessage)
{
    EXPECT_EQ(jqv::client_version::GetPopUpMessage(1), "");
    EXPECT_EQ(jqv::client_version::GetPopUpMessage(2), "Update!");
    EXPECT_EQ(jqv::client_version::GetPopUpMessage(3), "Denied.");
    // 0 is none of the three results and stands for any unknown one, which gets the text for an
    // illegal version.
    EXPECT_EQ(jqv::client_version::GetPopUpMessage(0), "Illegal.");
}

TEST_F(ClientVersionTest, AnUpToDateClientShowsNothingAndContinuesAtOnce)
{
    int continued = 0;
    // False means that no pop-up was asked for. The continuation has then already run inside the
    // call, so a caller must not run it again.
    EXPECT_FALSE(Notification::notifyMessage(1, [&continued] { ++continued; }));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(m_popUps.empty());
}

TEST_F(ClientVersionTest, TheUpdateButtonOpensTheStorePageAndEndsTheApp)
{
    load(true, false);
    int continued = 0;
    EXPECT_TRUE(Notification::notifyMessage(2, [&continued] { ++continued; }));
    ASSERT_EQ(m_popUps.size(), 1u);
    EXPECT_EQ(m_popUps[0].text, "Update!");
    EXPECT_EQ(m_popUps[0].buttonType, Notification::kUpdateButton);
    // While the pop-up is open the flow waits; the continuation belongs to its closing.
    EXPECT_EQ(continued, 0);

    m_popUps[0].onClosed(Notification::kUpdateAction);
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://store.example/jqv"});
    EXPECT_TRUE(m_log.contains("Open store page. url:https://store.example/jqv"));
    EXPECT_EQ(m_exits, 1);
    // The continuation runs even though the exit was asked for, as the exit is only a call to the
    // Java side that returns.
    EXPECT_EQ(continued, 1);
}

TEST_F(ClientVersionTest, AStorePageThatDoesNotOpenLeavesTheAppRunning)
{
    // Two ways to fail: the browser is asked and answers false, so one link is noted, or the
    // scheme is refused first and the browser is never asked. In both the exit must not follow,
    // but the flow continues.
    const struct {
        const char* href;
        bool browserOpens;
        std::size_t opened;
    } cases[] = {
        {"https://store.example/jqv", false, 1},
        // A store link of another scheme never reaches the browser.
        {"market://details?id=jqv", true, 0},
    };
    for (const auto& c : cases) {
        // The fixture lives through both cases, so the records of the first are dropped before the
        // second. m_exits is not reset, as it has to stay 0 throughout.
        m_opened.clear();
        m_popUps.clear();
        m_browserOpens = c.browserOpens;
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
            std::string(R"({"version_information":{"update":true,"href":")") + c.href +
                R"("},"world":[{"name":"w1","worldnumber":[1]}]})",
            "w1"));
        int continued = 0;
        Notification::callNotifyPopup(2, [&continued] { ++continued; });
        ASSERT_EQ(m_popUps.size(), 1u);
        m_popUps[0].onClosed(Notification::kUpdateAction);
        EXPECT_EQ(m_opened.size(), c.opened) << c.href;
        EXPECT_EQ(m_exits, 0) << c.href;
        EXPECT_EQ(continued, 1) << c.href;
    }
}

TEST_F(ClientVersionTest, ARefusedClientGetsAnOkPopUpWhoseClosingOnlyContinues)
{
    load(false, false);
    int continued = 0;
    // The result comes from the loaded entry here, not from a literal, which ties the check and
    // the notification together: false and false give 3, and 3 gives the refusal.
    EXPECT_TRUE(Notification::notifyMessage(jqv::client_version::CheckServiceVersion(),
                                            [&continued] { ++continued; }));
    ASSERT_EQ(m_popUps.size(), 1u);
    EXPECT_EQ(m_popUps[0].text, "Denied.");
    EXPECT_EQ(m_popUps[0].buttonType, Notification::kOkButton);
    m_popUps[0].onClosed(Notification::kOkButton);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_exits, 0);
    EXPECT_EQ(continued, 1);
}

} // namespace
