/*
 * Runs the scene that asks the service host for the host entry and checks where each answer leads.
 * A usable answer sets the current world host and moves on to the platform scene; otherwise a
 * system pop-up gives the reason and its OK button returns to the host selector. Tests queue the
 * web answer for path 7/, set the saved world and the options, and only then call fetch, because
 * the scene reads them while it runs.
 */
#include "EntranceSceneFixture.h"

#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"
#include "network/hostentry/ServiceHost.h"

#include <gtest/gtest.h>

namespace {

using jqv::NotifyWindow;

class ReleaseScene_GetHostEntryTest : public EntranceSceneFixture {
protected:
    ReleaseScene_GetHostEntryTest()
    {
        startScenes();
        EXPECT_TRUE(jqv::ServiceHost::initialize(std::string("servicehost.json")));
    }

    // Opens the scene and runs one second, enough for the request, its answer and the scene or
    // pop-up that follows.
    void fetch()
    {
        jqv::SceneManager::changeScene(jqv::ReleaseScene_GetHostEntry::create(), nullptr);
        harness().runFor(1.0);
    }
};

TEST_F(ReleaseScene_GetHostEntryTest, TheAnswerChoosesTheWorldHostOrTellsThePlayerWhy)
{
    const std::string worlds = hostEntry("running", {{"default", 1, true}, {"w1", 1, true}, {"w2", 2, true}});
    // Lists world 2 alone, so a player without a saved world has no world 1 to fall back on.
    const std::string onlyTwo = hostEntry("running", {{"w2", 2, true}});
    // A savedWorld of -1 stands for no saved world. An empty message marks a case that succeeds,
    // and host is compared only there. Statuses 408 and 504 both count as time-outs, while 500 is
    // a lost connection.
    const struct {
        const char* name;
        int status;
        std::string body;
        int savedWorld;
        const char* host;
        const char* message;
    } cases[] = {
        {"no saved world takes world 1", 200, worlds, -1, "w1", ""},
        {"the saved world", 200, worlds, 2, "w2", ""},
        {"a saved world not listed", 200, worlds, 7, "", "LOST WORLD"},
        {"no world 1", 200, onlyTwo, -1, "", "LOST WORLD"},
        {"not a host entry", 200, "<html>", -1, "", "LOST WORLD"},
        {"gateway timeout", 504, "", -1, "", "TIMED OUT"},
        {"request timeout", 408, "", -1, "", "TIMED OUT"},
        {"server error", 500, "", -1, "", "NO CONNECTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host entry and the service host are static, so the host chosen by the previous case
        // would otherwise still be current here.
        jqv::HostEntry::clear();
        jqv::ServiceHost::switchHost("local");
        if (c.savedWorld < 0) {
            jqv::authentication::ResetWorldID();
        } else {
            jqv::authentication::SaveWorldID(c.savedWorld);
        }
        m_pWeb->answer("7/", c.status, c.body);
        m_pWeb->clearRequests();

        fetch();

        // Only the first request is compared, since a following scene may send its own within the
        // same second.
        EXPECT_EQ(m_pWeb->requests().front(), "GET /7/");
        if (*c.message == '\0') {
            EXPECT_NE(current<jqv::ReleaseScene_QueldaPlatform>(), nullptr);
            EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), c.host);
            continue;
        }
        EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_System), c.message);
        // Answering also clears the pop-up away before the next case looks for its own.
        ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_OK));
        EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_HostSelector>());
    }
}

TEST_F(ReleaseScene_GetHostEntryTest, WithoutAServiceHostThePlayerIsToldAndReturnsToTheHostSelector)
{
    // Undoes the initialisation from the constructor, leaving no address to ask: the request list
    // stays empty and the pop-up comes without any web answer.
    jqv::ServiceHost::terminate();

    fetch();

    EXPECT_TRUE(m_pWeb->requests().empty());
    EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_System), "NO CONNECTION");
    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_OK));
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_HostSelector>());
}

TEST_F(ReleaseScene_GetHostEntryTest, TheDeveloperOptionKeepsTheServiceHostAsTheWorldHost)
{
    // Without this option the same answer would choose w1 for a player with no saved world, as in
    // the table above. With it, the service host's name "local" is kept although its world number
    // is 5.
    m_options.insert("skip_world_select");
    jqv::ServiceHost::switchHost("local");
    m_pWeb->answer("7/", 200, hostEntry("running", {{"local", 5, true}, {"w1", 1, true}}));

    fetch();

    EXPECT_NE(current<jqv::ReleaseScene_QueldaPlatform>(), nullptr);
    EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), "local");
}

} // namespace
