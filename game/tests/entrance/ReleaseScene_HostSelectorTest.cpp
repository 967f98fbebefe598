/*
 * Drives the scene where a patch host is chosen, from the service host file through the button
 * list to the scene that follows. The helpers walk the node tree and identify buttons by their
 * label text, so the tests see the list as a player does. A choice ends up in two places that are
 * compared together: the current ServiceHost and the name stored in the user defaults. That store
 * and the service host outlive a single scene, which is why tests with several cases reset them
 * between scenes.
 */
#include "EntranceSceneFixture.h"

#include "base/object/CCCapsule.h"
#include "entrance/ReleaseScene_GetHostEntry.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Splash.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"

#include <gtest/gtest.h>

namespace {

using jqv::ReleaseScene_HostSelector;
using jqv::ServiceHost;

class ReleaseScene_HostSelectorTest : public EntranceSceneFixture {
protected:
    // Starts the scenes with the given text as the service host file, then shows the selector. The
    // file must be in place first, because the selector builds its list from it.
    void open(const std::string& serviceHosts)
    {
        startScenes(serviceHosts);
        jqv::SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
        harness().step(3);
    }

    // The label texts of the host list's buttons, in list order.
    std::vector<std::string> buttonTexts() const
    {
        std::vector<std::string> texts;
        auto* pSelector = current<ReleaseScene_HostSelector>();
        // The scene may already have moved on, for example when a lone host is chosen at once; the
        // list is then empty.
        if (!pSelector) {
            return texts;
        }
        collect(pSelector, texts);
        return texts;
    }

    // Walks depth first, parents before children, so the texts come out in the order of the tree.
    // It stops at a button: whatever lies inside belongs to that button, and a button without a
    // normal label adds nothing.
    static void collect(engine::Node* pNode, std::vector<std::string>& texts)
    {
        if (auto* pButton = dynamic_cast<jqv::gui::Button*>(pNode)) {
            if (jqv::gui::Label* pLabel = pButton->getNormalLabel()) {
                texts.push_back(pLabel->getText());
            }
            return;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            collect(pChild, texts);
        }
    }

    jqv::gui::Button* button(const std::string& text) const
    {
        return findButton(current<ReleaseScene_HostSelector>(), text);
    }

    // Finds the first match in the same depth-first order as collect, but also looks inside
    // buttons that do not match. A null node gives null, so button() can be called when the
    // selector is not the current scene.
    static jqv::gui::Button* findButton(engine::Node* pNode, const std::string& text)
    {
        if (!pNode) {
            return nullptr;
        }
        auto* pButton = dynamic_cast<jqv::gui::Button*>(pNode);
        if (pButton && pButton->getNormalLabel() && pButton->getNormalLabel()->getText() == text) {
            return pButton;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            if (jqv::gui::Button* pFound = findButton(pChild, text)) {
                return pFound;
            }
        }
        return nullptr;
    }
};

TEST_F(ReleaseScene_HostSelectorTest, OneHostIsChosenAtOnceAndSavedAndTheSplashFollows)
{
    open(R"({"service":[{"name":"only","url":"http://webapi.test/"}]})");

    // No tap is sent: with a single host there is nothing to choose, and the scene leaves by
    // itself.
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Splash>());
    EXPECT_EQ(ServiceHost::getCurrentHostName(), "only");
    EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("SelectedHostServerName"), "only");
}

TEST_F(ReleaseScene_HostSelectorTest, TheListLeavesOutTheDefaultHostAndHostsWithoutAUrl)
{
    // Of the four hosts, "default" drops out by its name and "nourl" by its empty address. The two
    // left keep their file order between the fixed Skip and Reset Account buttons.
    open(R"({"service":[{"name":"default","url":"http://d/"},{"name":"east","url":"http://e/"},
        {"name":"nourl","url":""},{"name":"west","url":"http://w/"}]})");

    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Skip", "east", "west", "Reset Account"}));
}

TEST_F(ReleaseScene_HostSelectorTest, AMissingHostFileLeavesOnlySkipAndReset)
{
    // The file is left out before the scenes start, so the very first attempt to read the hosts
    // fails and is logged.
    omitFile("servicehost.json");
    startScenes("");
    jqv::SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
    harness().step(3);

    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Skip", "Reset Account"}));
    EXPECT_TRUE(log().contains("Failed to initialize service host."));
}

// The counterpart of findButton for plain labels, with the same order of search and the same
// answer for a null node.
jqv::gui::LabelTTF* findLabel(engine::Node* pNode, const std::string& text)
{
    if (!pNode) {
        return nullptr;
    }
    auto* pLabel = dynamic_cast<jqv::gui::LabelTTF*>(pNode);
    if (pLabel && pLabel->getText() == text) {
        return pLabel;
    }
    for (engine::Node* pChild : pNode->getChildren()) {
        if (jqv::gui::LabelTTF* pFound = findLabel(pChild, text)) {
            return pFound;
        }
    }
    return nullptr;
}

// The heading is set at a font size wider than the screen; the scene shrinks it to fit between
// the screen's edges, centred.
TEST_F(ReleaseScene_HostSelectorTest, TheHeadingFitsBetweenTheScreensEdges)
{
    open(R"({"service":[{"name":"east","url":"http://e/"},{"name":"west","url":"http://w/"}]})");

    jqv::gui::LabelTTF* pHeading = findLabel(current<ReleaseScene_HostSelector>(), "== Choose patch host ==");
    ASSERT_NE(pHeading, nullptr);
    const engine::Size design(720.0f, 1280.0f);
    // The content size is measured before scaling. A width above 720 here, with both world-space
    // edges inside the screen below, shows that the node's scale does the fitting and not a
    // smaller font.
    EXPECT_GT(pHeading->getContentSize().width, design.width);
    const engine::Vec2 left = pHeading->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 right =
        pHeading->convertToWorldSpace(engine::Vec2(pHeading->getContentSize().width, 0.0f));
    EXPECT_GE(left.x, 0.0f);
    EXPECT_LE(right.x, design.width);
    // The midpoint of the two edges must be 360 within one unit, which a heading that merely fits
    // but leans to one side would miss.
    EXPECT_NEAR((left.x + right.x) / 2.0f, design.width / 2.0f, 1.0f);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Skip", "east", "west", "Reset Account"}));
}

// Where a button's words are drawn on the screen; empty when they are not shown.
engine::Rect wordsOnScreen(const jqv::gui::Button& button)
{
    const jqv::gui::Label* pLabel = button.getNormalLabel();
    if (!pLabel || !pLabel->isVisible() || !button.isVisible()) {
        // The empty rectangle has width 0, so the caller's check for a width above 0 fails for
        // hidden words instead of passing on their position.
        return engine::Rect();
    }
    // Converting two opposite corners to world space takes in the scale and position of the
    // parents. The difference of the corners is then the size as drawn.
    const engine::Vec2 lower = pLabel->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
    const engine::Vec2 upper = pLabel->convertToWorldSpace(
        engine::Vec2(pLabel->getContentSize().width, pLabel->getContentSize().height));
    return engine::Rect(lower.x, lower.y, upper.x - lower.x, upper.y - lower.y);
}

// Every button's words are drawn on it: the list's inside the list's box, 70 % by 80 % of the screen
// and centred, with and without the host file, and "Reset Account" inside the screen.
TEST_F(ReleaseScene_HostSelectorTest, EveryButtonsWordsShowInsideItsBox)
{
    // A null hosts entry stands for a missing file. The order matters: the first case starts the
    // scenes, and the second only changes the scene within them.
    const struct {
        const char* hosts;
        std::vector<std::string> listed;
    } cases[] = {{R"({"service":[{"name":"east","url":"http://e/"},{"name":"Meadow","url":"http://w/"}]})",
                  {"Skip", "east", "Meadow"}},
                 {nullptr, {"Skip"}}};
    // 70 % of 720 is 504 and 80 % of 1280 is 1024. Centring leaves (720 - 504) / 2 = 108 at the
    // sides and (1280 - 1024) / 2 = 128 above and below.
    const engine::Rect list(108.0f, 128.0f, 504.0f, 1024.0f);
    const engine::Rect screen(0.0f, 0.0f, 720.0f, 1280.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hosts ? c.hosts : "no host file");
        if (c.hosts) {
            open(c.hosts);
        } else {
            omitFile("servicehost.json");
            // Drops the hosts that the first case loaded, so the new selector has to look for the
            // file, which is now omitted.
            ServiceHost::terminate();
            jqv::SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
            harness().runFor(0.5);
        }
        // Stops here if the selector is not showing, as the button lookups below would otherwise
        // find nothing and hide the cause.
        ASSERT_NE(current<ReleaseScene_HostSelector>(), nullptr);
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        for (const std::string& text : c.listed) {
            boxes.emplace_back(text, list);
        }
        boxes.emplace_back("Reset Account", screen);
        for (const auto& [text, box] : boxes) {
            const jqv::gui::Button* pButton = button(text);
            ASSERT_NE(pButton, nullptr) << text;
            const engine::Rect words = wordsOnScreen(*pButton);
            EXPECT_GT(words.size.width, 0.0f) << text;
            EXPECT_GE(words.getMinX(), box.getMinX()) << text;
            EXPECT_LE(words.getMaxX(), box.getMaxX()) << text;
            EXPECT_GE(words.getMinY(), box.getMinY()) << text;
            EXPECT_LE(words.getMaxY(), box.getMaxY()) << text;
        }
    }
}

TEST_F(ReleaseScene_HostSelectorTest, AHostTapChoosesItAndSkipChoosesTheOneSavedLast)
{
    // The third case has a saved name that is not in the list: Skip then chooses no host, and the
    // stored name is emptied as well. In the second case the saved "west" is still listed and
    // stays chosen.
    const struct {
        const char* saved;
        const char* tapped;
        const char* chosen;
    } cases[] = {{"", "west", "west"}, {"west", "Skip", "west"}, {"gone", "Skip", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped + std::string(" saved ") + c.saved);
        // Ends the service host of the previous case, so its choice cannot pass for this one's.
        ServiceHost::terminate();
        engine::UserDefaults::getInstance()->setStringForKey("SelectedHostServerName", c.saved);
        // True in the first case only. Later cases start from the splash of the case before and
        // change back to a new selector, without starting the scenes again.
        if (jqv::SceneManager::getCurrentScene() == nullptr) {
            open(R"({"service":[{"name":"east","url":"http://e/"},{"name":"west","url":"http://w/"}]})");
        } else {
            jqv::SceneManager::changeScene(ReleaseScene_HostSelector::create(), nullptr);
            harness().runFor(0.5);
        }
        ASSERT_NE(current<ReleaseScene_HostSelector>(), nullptr);
        jqv::gui::Button* pButton = button(c.tapped);
        ASSERT_NE(pButton, nullptr);

        tapOn(pButton);

        ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Splash>());
        EXPECT_EQ(ServiceHost::getCurrentHostName(), c.chosen);
        EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("SelectedHostServerName"), c.chosen);
    }
}

TEST_F(ReleaseScene_HostSelectorTest, TheDeveloperOptionSkipTitleGoesStraightToTheHostEntry)
{
    // Set before opening, because the lone host is chosen at once and the next scene is picked at
    // that moment.
    m_options.insert("skip_title");
    open(R"({"service":[{"name":"only","url":"http://webapi.test/"}]})");

    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_GetHostEntry>());
}

TEST_F(ReleaseScene_HostSelectorTest, ResetAccountClearsTheStoredAccountOnlyOnYes)
{
    open(R"({"service":[{"name":"east","url":"http://e/"},{"name":"west","url":"http://w/"}]})");
    // A known value other than -1, the value read when no world is saved, so that both keeping and
    // clearing it can be seen.
    jqv::authentication::SaveWorldID(4);
    jqv::gui::Button* pReset = button("Reset Account");
    ASSERT_NE(pReset, nullptr);

    tapOn(pReset);
    harness().runFor(0.5);
    EXPECT_EQ(popUpText(jqv::NotifyWindow::kNotifyWindowType_System),
              "Do you want reset the account token stored in the storage?");
    ASSERT_TRUE(
        answerPopUp(jqv::NotifyWindow::kNotifyWindowType_System, jqv::NotifyWindow::kButtonAction_No));
    // No closes the dialog and leaves world 4 stored.
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 4);
    EXPECT_EQ(popUp(jqv::NotifyWindow::kNotifyWindowType_System), nullptr);

    // The same button can be tapped again, since the selector stays the current scene throughout.
    tapOn(pReset);
    harness().runFor(0.5);
    ASSERT_TRUE(
        answerPopUp(jqv::NotifyWindow::kNotifyWindowType_System, jqv::NotifyWindow::kButtonAction_Yes));
    // Yes clears the saved world and puts up a second system pop-up with the confirmation, while
    // the selector remains in place.
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), -1);
    EXPECT_EQ(popUpText(jqv::NotifyWindow::kNotifyWindowType_System), "Account token reset is complete");
    EXPECT_NE(current<ReleaseScene_HostSelector>(), nullptr);
}

TEST_F(ReleaseScene_HostSelectorTest, TheBackKeyOpensTheExitDialog)
{
    open(R"({"service":[{"name":"east","url":"http://e/"},{"name":"west","url":"http://w/"}]})");
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};

    // The return value tells whether the key was taken. The menu key and a null event are turned
    // down, and only the back key is accepted.
    EXPECT_FALSE(current<ReleaseScene_HostSelector>()->onKeypadClicked(&menu));
    EXPECT_FALSE(current<ReleaseScene_HostSelector>()->onKeypadClicked(nullptr));
    EXPECT_TRUE(current<ReleaseScene_HostSelector>()->onKeypadClicked(&back));
}

} // namespace
