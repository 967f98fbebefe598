/*
 * Tests the option page from opening to close: how stored values select its buttons, how sliders
 * map drags to volumes, and how a changed push setting is confirmed. Port doubles stand in for the
 * platform and the field characters, and record what the page asks of them. A test usually stores
 * options, opens the page, operates it and then reads storage again through a separate
 * OptionSetting. When the push setting has changed, closing is held back until m_push.answer() is
 * called or the wait runs out, so the order of request, answer and stepped frames matters.
 */
#include "hud/other/OptionSettingWindow.h"

#include "OtherWindowsFixture.h"

#include "hud/other/VolumeSliderTouch.h"
#include "hud/port/FieldCharactersPort.h"
#include "hud/port/PlatformServicesPort.h"
#include "system/option/OptionSetting.h"
#include "system/sound/SoundManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::OptionSettingWindow;
using jqv::gui::WindowManager;

const engine::Rect kOptionRect(0.0f, 0.0f, 720.0f, 1104.0f);

// The push option's synchronisation as the test answers it.
struct PushServer {
    // Number of synchronisations the page has asked for.
    int syncs = 0;
    // Keyed by owner, so an owner that registers again replaces its earlier listener.
    std::map<const void*, jqv::PlatformServicesPort::SyncResultListener> listeners;

    void answer(bool success)
    {
        // A listener may unregister itself while it is being called, which would erase the entry
        // this loop stands on. Iterating a copy also keeps the running function object alive.
        const auto copy = listeners;
        for (const auto& [pOwner, listener] : copy) {
            listener(success);
        }
    }
};

class ScriptedPush : public jqv::PlatformServicesPort {
public:
    explicit ScriptedPush(PushServer& server) : m_server(server) {}
    bool syncPushOptionWithServer() override
    {
        // Returning true only says that the request has started. The result arrives when the test
        // calls answer(), which leaves room to inspect the page while it waits.
        ++m_server.syncs;
        return true;
    }
    void addPushSyncListener(const void* pOwner, const SyncResultListener& listener) override
    {
        m_server.listeners[pOwner] = listener;
    }
    void removePushSyncListener(const void* pOwner) override { m_server.listeners.erase(pOwner); }

private:
    PushServer& m_server;
};

// Keeps every limit in the order it was set, so the last entry is the one in force.
class RecordedCharacters : public jqv::FieldCharactersPort {
public:
    explicit RecordedCharacters(std::vector<int>& limits) : m_limits(limits) {}
    void setDisplayLimitOfCharacters(int count) override { m_limits.push_back(count); }

private:
    std::vector<int>& m_limits;
};

class OptionSettingWindowTest : public OtherWindowsFixture {
protected:
    OptionSettingWindowTest()
    {
        addTable("other_text", R"({"otherText":{"setting_sync_error":"The setting could not be saved."}})");
        startWindows();
    }

    // Returns null when the page could not be built, which the incomplete layout test checks for.
    std::shared_ptr<OptionSettingWindow> open()
    {
        WindowManager::createWindow<OptionSettingWindow>(nullptr, kOptionRect);
        harness().step(2);
        return WindowManager::searchWindow<OptionSettingWindow>();
    }

    // Must run before open() for the page to pick the values up. Options not named here are saved
    // with the defaults of a new OptionSetting.
    static void store(int count, bool push = true)
    {
        jqv::OptionSetting option;
        option.setDisplayNumberOfCharacters(count);
        option.setPushNotificationEnabled(push);
        option.save();
    }

    // Finds a component by its layout name. A renamed button gives null, and callers use the
    // result without checking.
    static jqv::gui::Button* part(OptionSettingWindow& window, const std::string& name)
    {
        return window.findChildComponentByName<jqv::gui::Button>(name);
    }

    // Reads into a new object, so the answer is what was saved and not what the page currently
    // shows.
    static bool storedPush()
    {
        jqv::OptionSetting option;
        option.loadSystem();
        return option.getPushNotificationEnabled();
    }

    // Closes the window as the back key would and lets the close start.
    void requestClose(OptionSettingWindow& window)
    {
        // The page may still be open afterwards: with a changed push setting it stays until the
        // answer or the timeout.
        WindowManager::closeWindow(jqv::cc_make_shared<jqv::gui::Window>(&window));
        harness().step(2);
    }

    // A drag from the slider's left edge to `x` in its button's space.
    void drag(jqv::gui::Button& slider, float x)
    {
        // Each touch phase gets its own frame, so the slider sees a press, a move and a release in
        // turn. x may lie outside the slider, which is how the end stops are tested.
        const float y = slider.getContentSize().height / 2;
        harness().touchDown(0, slider.convertToWorldSpace(engine::Vec2(5.0f, y)));
        harness().step();
        harness().touchMove(0, slider.convertToWorldSpace(engine::Vec2(x, y)));
        harness().step();
        harness().touchUp(0, slider.convertToWorldSpace(engine::Vec2(x, y)));
        harness().step();
    }

    // The ports below hold references to m_push and m_limits, so each of these is declared before
    // its port and outlives it.
    PushServer m_push;
    testkit::ScopedPort<jqv::PlatformServicesPort> m_platform{std::make_unique<ScriptedPush>(m_push)};
    std::vector<int> m_limits;
    testkit::ScopedPort<jqv::FieldCharactersPort> m_characters{
        std::make_unique<RecordedCharacters>(m_limits)};
};

TEST_F(OptionSettingWindowTest, TheCountButtonOfTheStoredBandIsTheOneDisabled)
{
    // False marks the disabled button, the one for the current choice. The rows pin the band
    // edges: 5 and 10 fall to min, 20 and 30 to mid, 31 and 50 to mid2, 51 and 100 to max.
    const struct {
        int stored;
        bool min, mid, mid2, max;
    } cases[] = {
        {10, false, true, true, true},  {20, true, false, true, true}, {30, true, false, true, true},
        {31, true, true, false, true},  {50, true, true, false, true}, {51, true, true, true, false},
        {100, true, true, true, false}, {5, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store(c.stored);
        const std::shared_ptr<OptionSettingWindow> pWindow = open();
        ASSERT_NE(nullptr, pWindow);
        EXPECT_EQ(c.min, part(*pWindow, "BtnChNumMin")->isEnabled());
        EXPECT_EQ(c.mid, part(*pWindow, "BtnChNumMid")->isEnabled());
        EXPECT_EQ(c.mid2, part(*pWindow, "BtnChNumMid2")->isEnabled());
        EXPECT_EQ(c.max, part(*pWindow, "BtnChNumMax")->isEnabled());
        // The stored number is passed on as it is; 31 is not rounded to a value belonging to its
        // button.
        EXPECT_EQ(c.stored, m_limits.back());
        // Destroys the page at once, so the next row builds a new one from its own stored count.
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(OptionSettingWindowTest, NothingStoredOpensWithTheDefaults)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    // A disabled button is the selected one, so the defaults are the third count band, the best
    // effects and push enabled.
    EXPECT_FALSE(part(*pWindow, "BtnChNumMid2")->isEnabled());
    EXPECT_FALSE(part(*pWindow, "BtnEffectBest")->isEnabled());
    EXPECT_TRUE(part(*pWindow, "BtnEffectLow")->isEnabled());
    EXPECT_FALSE(part(*pWindow, "buttonPushNotificationEnable")->isEnabled());
    EXPECT_TRUE(part(*pWindow, "buttonPushNotificationDisable")->isEnabled());
    EXPECT_FLOAT_EQ(1.0f, pWindow->getBgmSlider()->getValue());
    EXPECT_FLOAT_EQ(1.0f, pWindow->getTextureSlider()->getValue());
}

TEST_F(OptionSettingWindowTest, TheTextureLevelAndTheSliderValueConvertBothWays)
{
    // The level runs from 0.1 to 1.0 while the slider runs from 0 to 1, so level = 0.1 + 0.9 *
    // value: 0.5 gives 0.55 and 0.2 gives 0.28.
    const std::pair<float, float> cases[] = {{0.1f, 0.0f}, {1.0f, 1.0f}, {0.55f, 0.5f}, {0.28f, 0.2f}};
    for (const auto& [level, value] : cases) {
        EXPECT_NEAR(value, OptionSettingWindow::calTextureLevelToVol(level), 1e-5f) << level;
        EXPECT_NEAR(level, OptionSettingWindow::calVolToTextureLevel(value), 1e-5f) << value;
    }
}

TEST_F(OptionSettingWindowTest, ADragSetsTheVolumeAndStopsAtEitherEnd)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    jqv::gui::Button& music = *part(*pWindow, "BtnBGM");

    drag(music, 100.0f);
    // A position of 100 giving 0.25 implies a travel of 400, which the other drags in this file
    // share.
    EXPECT_NEAR(0.25f, pWindow->getBgmSlider()->getValue(), 1e-4f);
    EXPECT_NEAR(0.25f, jqv::SoundManager::getMasterMusicVolume(), 1e-4f);
    EXPECT_FLOAT_EQ(100.0f, music.getNormalComponent()->getPositionX());

    // Past either end the value is held at the limit: 900 gives 1 and -300 gives 0, not 2.25 or a
    // negative volume.
    drag(music, 900.0f);
    EXPECT_FLOAT_EQ(1.0f, pWindow->getBgmSlider()->getValue());
    drag(music, -300.0f);
    EXPECT_FLOAT_EQ(0.0f, pWindow->getBgmSlider()->getValue());
}

TEST_F(OptionSettingWindowTest, AMutedSliderDoesNotMoveAndUnmutingRestoresItsVolume)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    jqv::gui::Button& music = *part(*pWindow, "BtnBGM");
    drag(music, 200.0f);

    pWindow->touchButton_BgmMute(nullptr, nullptr);
    // Muting silences the sound manager but leaves the slider's value alone, which is what
    // unmuting later restores.
    EXPECT_FLOAT_EQ(0.0f, jqv::SoundManager::getMasterMusicVolume());
    drag(music, 300.0f);
    // Still the 200 / 400 from before muting; the drag to 300 would have given 0.75.
    EXPECT_NEAR(0.5f, pWindow->getBgmSlider()->getValue(), 1e-4f);

    pWindow->touchButton_BgmMute(nullptr, nullptr);
    EXPECT_NEAR(0.5f, jqv::SoundManager::getMasterMusicVolume(), 1e-4f);
}

TEST_F(OptionSettingWindowTest, ClosingStoresTheSettingsAndTheReopenedPageShowsThem)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->touchButton_ChNumMin(nullptr, nullptr);
    // This handler is given the pressed button, unlike the count handler above, which is called
    // with null.
    pWindow->touchButton_BattleEffectQSetting(part(*pWindow, "BtnEffectLow"), nullptr);
    drag(*part(*pWindow, "BtnSE"), 300.0f);
    requestClose(*pWindow);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<OptionSettingWindow>());

    jqv::OptionSetting stored;
    ASSERT_TRUE(stored.loadSystem());
    ASSERT_TRUE(stored.loadDrawing());
    EXPECT_EQ(10, stored.getDisplayNumberOfCharacters());
    EXPECT_EQ(0, stored.getGraphicsSetting().battleEffectQuality);
    EXPECT_NEAR(0.75f, stored.getSESetting().volume, 1e-4f);
    // The push setting was not touched, so the page closes without asking the server.
    EXPECT_EQ(0, m_push.syncs);
}

TEST_F(OptionSettingWindowTest, AChangedPushSettingWaitsForTheServerAndAnAnswerLetsThePageClose)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->touchButton_PushNotificationDisable(nullptr, nullptr);
    requestClose(*pWindow);

    EXPECT_EQ(1, m_push.syncs);
    // The request is out and unanswered, so the page stays open with its buttons closed to touch.
    EXPECT_TRUE(pWindow->isSyncInFlight());
    EXPECT_EQ(pWindow, WindowManager::searchWindow<OptionSettingWindow>());
    EXPECT_FALSE(part(*pWindow, "BtnChNumMin")->isTouchEnabled());

    m_push.answer(true);
    harness().step(2);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<OptionSettingWindow>());
    // The new value is kept once the server accepts it, and no message is shown.
    EXPECT_FALSE(storedPush());
    EXPECT_EQ(0U, popUpCount());
}

TEST_F(OptionSettingWindowTest, ARefusedPushSettingIsRestoredAndShown)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->touchButton_PushNotificationDisable(nullptr, nullptr);
    requestClose(*pWindow);

    m_push.answer(false);
    harness().step(2);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<OptionSettingWindow>());
    // The refusal puts the previous value back in storage, and the page still closes, leaving only
    // the message.
    EXPECT_TRUE(storedPush());
    EXPECT_EQ("The setting could not be saved.", popUpText());
}

TEST_F(OptionSettingWindowTest, APushAnswerThatNeverComesStopsWaitingAfterTenSeconds)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->touchButton_PushNotificationDisable(nullptr, nullptr);
    requestClose(*pWindow);

    // Together with the frames run by requestClose() this stays just under ten seconds; the extra
    // second below passes the limit.
    harness().runFor(9.5);
    EXPECT_EQ(pWindow, WindowManager::searchWindow<OptionSettingWindow>());
    harness().runFor(1.0);

    EXPECT_EQ(nullptr, WindowManager::searchWindow<OptionSettingWindow>());
    EXPECT_TRUE(storedPush());
    EXPECT_EQ("The setting could not be saved.", popUpText());
    // A late acceptance must change nothing. Had it still been applied, the stored setting would
    // turn to disabled here.
    m_push.answer(true);
    EXPECT_TRUE(storedPush());
}

TEST_F(OptionSettingWindowTest, AnOpenPageResyncsAfterARefusal)
{
    const std::shared_ptr<OptionSettingWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->touchButton_PushNotificationDisable(nullptr, nullptr);
    // Saves without closing, so the request runs while the page is meant to stay open.
    pWindow->touchButton_Save();
    EXPECT_TRUE(pWindow->isSyncInFlight());

    m_push.answer(false);
    EXPECT_FALSE(pWindow->isSyncInFlight());
    EXPECT_TRUE(part(*pWindow, "BtnChNumMin")->isTouchEnabled());
    // Enable is the selected choice again, so the buttons follow the restored value, and touch is
    // back for another try.
    EXPECT_FALSE(part(*pWindow, "buttonPushNotificationEnable")->isEnabled());
    EXPECT_EQ(pWindow, WindowManager::searchWindow<OptionSettingWindow>());
}

TEST_F(OptionSettingWindowTest, APageWithoutAPartOrASliderAreaIsNotMadeAndSaysWhy)
{
    // Each row names a part to rename and the log line expected for it. Losing the touch area is
    // reported by the slider's own creation, not as a missing component.
    const std::pair<const char*, const char*> cases[] = {
        {"BtnSE", "Can't find component from file gui/other/other_optionSetPage.lua"},
        {"BlackBGM", "Can't find component from file gui/other/other_optionSetPage.lua"},
        {"GroupTouchArea", "Failed to create VolumeSliderTouch object."},
    };
    for (const auto& [part, line] : cases) {
        SCOPED_TRACE(part);
        std::string layout = fixtureText("other_optionSetPage");
        // The quotes limit the search to the complete name. It must occur in the layout, since
        // replace() throws when given npos.
        const std::string quoted = std::string("\"") + part + "\"";
        layout.replace(layout.find(quoted), quoted.size(), "\"renamed\"");
        // Registers the altered text under the page's usual layout name, so open() builds from it.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(OptionSettingWindow::kLayoutFile,
                                                                     layout);
        EXPECT_EQ(nullptr, open());
        EXPECT_TRUE(log().contains(line));
    }
}

} // namespace
