/*
 * Checks the panel that shows the field name and lets the channel number and the weather icon take
 * turns. A test sets the scripted character and weather, calls startWith() to put the files in
 * place and load the texts, then enterPanel(). After that it changes the fakes, raises their
 * events where needed and runs frames, reading opacities, scales and pop-up text. The fakes belong
 * to the scoped ports, and the fixture's raw pointers only reach into them.
 */
#include "hud/FieldChannelName.h"

#include "../gui/NumberSheets.h"
#include "NotifyFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"
#include "hud/port/FieldWeatherPort.h"
#include "hud/port/OwnCharacterPort.h"
#include "system/localize/LocalizeText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using jqv::FieldChannelName;

constexpr const char* kIconPath = "gui/weather/icon_rain.png";

class FieldOwnCharacter : public jqv::OwnCharacterPort {
public:
    int getAreaID() const override { return area; }
    std::string getFieldName() const override { return fieldName; }
    int getChNumber() const override { return channel; }
    bool hasSelfCharacter() const override { return true; }
    bool isSelfMoving() const override { return moving; }
    void addEventListener(int eventType, const void* pOwner, const Listener& listener) override
    {
        // The key is the event with its owner, so a second registration of the same pair replaces
        // the first.
        listeners[{eventType, pOwner}] = listener;
    }
    void removeEventListener(int eventType, const void* pOwner) override
    {
        listeners.erase({eventType, pOwner});
    }

    void raise(int eventType)
    {
        // Looping over a copy lets a listener add or remove registrations while it runs; one
        // removed during the loop is still called this time.
        const auto copy = listeners;
        for (const auto& [key, listener] : copy) {
            if (key.first == eventType) {
                listener(nullptr);
            }
        }
    }

    int area = 7;
    std::string fieldName = "Port";
    int channel = 3;
    bool moving = false;
    std::map<std::pair<int, const void*>, Listener> listeners;
};

class AreaWeather : public jqv::FieldWeatherPort {
public:
    jqv::HudWeatherInfo getWeatherInfo(int areaID) const override
    {
        // An area without an entry yields a default HudWeatherInfo, for which the panel is
        // expected to show the channel alone.
        const auto found = byArea.find(areaID);
        return found != byArea.end() ? found->second : jqv::HudWeatherInfo();
    }
    void addWeatherListener(const void* pOwner, const std::function<void()>& listener) override
    {
        listeners[pOwner] = listener;
    }
    void removeWeatherListener(const void* pOwner) override { listeners.erase(pOwner); }

    void change()
    {
        // Copied for the same reason as in raise(): a listener may change the map while it is
        // being called.
        const auto copy = listeners;
        for (const auto& entry : copy) {
            entry.second();
        }
    }

    std::map<int, jqv::HudWeatherInfo> byArea;
    std::map<const void*, std::function<void()>> listeners;
};

jqv::HudWeatherInfo rain(const std::string& iconPath = kIconPath)
{
    return jqv::HudWeatherInfo{true, "Rain", "Wet roads", iconPath};
}

// The panel over the fixture layout and the notify pop-ups, with a scripted own character and
// weather; "weather_settings" comes with the description format given.
class FieldChannelNameTest : public NotifyFixture {
protected:
    ~FieldChannelNameTest() override
    {
        // This body runs before the members are destroyed, so the panel leaves the scene while
        // both ports are still in place.
        if (m_pPanel) {
            m_pPanel->removeFromParent();
        }
        jqv::LocalizeText::terminate();
    }

    void startWith(const std::string& descriptionFormat = "%s: %s",
                   const std::string& layout = fixtureText("field_channel_name"))
    {
        // Everything goes into the package before start(), and the text table is read only after
        // it. The format passes through json11, so quotes or backslashes in it are escaped
        // properly.
        numbersheets::addSheets(package());
        package()
            .file(FieldChannelName::kLayoutFile, layout)
            .file("gui/HUD/field_channel_button.png", png(240, 80, engine::Color4B(0, 0, 0, 0)))
            .file(kIconPath, png(30, 30, engine::Color4B(60, 90, 200, 255)))
            .file("json_resource/weather_settings.json",
                  json11::Json(json11::Json::object{{"description_format", descriptionFormat}}).dump());
        start();
        jqv::LocalizeText::initialize({"./json_resource/weather_settings.json"});
    }

    FieldChannelName* enterPanel()
    {
        m_pPanel = FieldChannelName::create();
        // A failed creation leaves m_pPanel null, and the destructor then skips it.
        if (m_pPanel) {
            m_pHudLayer->addChildComponent(m_pPanel);
        }
        return m_pPanel;
    }

    // The message of the pop-up a tap on the panel's button shows; empty without one.
    std::string tapAndReadPopUp()
    {
        harness().runFor(0.3);
        // The button's release, as a tap on it raises it.
        m_pPanel->findChildComponentByName("buttonWindow")
            ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        harness().runFor(0.5);
        // An empty result means either that no normal pop-up is up or that there is no "LabelMsg"
        // under the host, so a test expecting text fails in both cases.
        if (!NotifyWindow::isAnyPopupWindowPopped(NotifyWindow::kNotifyWindowType_Normal)) {
            return std::string();
        }
        auto* pLabel = m_pNotifyHost->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg");
        return pLabel ? pLabel->getText() : std::string();
    }

    int channelOpacity() const { return m_pPanel->getGroupChannelNumber()->getOpacity(); }
    int weatherOpacity() const { return m_pPanel->getGroupWeatherIcon()->getOpacity(); }

    // The raw pointer is declared ahead of its port because members are initialised in order and
    // the port takes ownership of what it points to.
    FieldOwnCharacter* m_pOwn = new FieldOwnCharacter();
    testkit::ScopedPort<jqv::OwnCharacterPort> m_ownPort{std::unique_ptr<jqv::OwnCharacterPort>(m_pOwn)};
    AreaWeather* m_pWeather = new AreaWeather();
    testkit::ScopedPort<jqv::FieldWeatherPort> m_weatherPort{
        std::unique_ptr<jqv::FieldWeatherPort>(m_pWeather)};
    FieldChannelName* m_pPanel = nullptr;
};

TEST_F(FieldChannelNameTest, ShowsTheFieldNameAndChannelAndFitsTheNameToItsGroup)
{
    m_pOwn->fieldName = "A harbour town with a very long name";
    startWith();
    ASSERT_NE(nullptr, enterPanel());

    EXPECT_EQ("A harbour town with a very long name", m_pPanel->getLabelFieldName()->getText());
    EXPECT_EQ(3, m_pPanel->getChannelNumberLabel()->getNumber());
    const float width = m_pPanel->getLabelFieldName()->getContentSize().width;
    // The name has to be wider than the group's 40 units or the shrinking would not be tested. A
    // name 160 wide, for instance, would be scaled to 40 / 160 = 0.25.
    ASSERT_GT(width, 40.0f);
    EXPECT_FLOAT_EQ(40.0f / width, m_pPanel->getLabelFieldName()->getScaleX());

    // An empty name has no width to divide by, and the scale left from the long name must not stay
    // on the label.
    m_pOwn->fieldName = "";
    m_pPanel->updateInfo();
    EXPECT_FLOAT_EQ(1.0f, m_pPanel->getLabelFieldName()->getScaleX());
}

TEST_F(FieldChannelNameTest, ALayoutWithoutItsButtonFailsTheCreation)
{
    std::string layout = fixtureText("field_channel_name");
    // Swaps the 12 characters of the first "buttonWindow" for another name. If the layout had no
    // such text, find() would return npos and replace() would throw, so the test cannot pass by
    // accident.
    layout.replace(layout.find("buttonWindow"), 12, "buttonOther");
    startWith("%s: %s", layout);

    EXPECT_EQ(nullptr, FieldChannelName::create());
    EXPECT_TRUE(log().contains("Failed to get component [field channel name]."));
}

TEST_F(FieldChannelNameTest, TheChannelAndTheWeatherIconTakeTurnsEverySixSeconds)
{
    // The character stands in area 7 by default, so this weather applies from the moment the panel
    // is made.
    m_pWeather->byArea[7] = rain();
    startWith();
    enterPanel();
    ASSERT_TRUE(m_pPanel->isSwitching());
    EXPECT_TRUE(m_pPanel->getGroupWeatherIcon()->isVisible());

    // The opacities are those expected once the step's seconds have run. Each fade takes 0.2
    // seconds: at 0.1 the channel is halfway, about 127, at 0.2 it is gone and at 0.4 the icon is
    // full. The icon holds until 6.4 and the channel is back at 6.8, holds until 12.8, and the
    // icon is full again at 13.2, so a round lasts 12.8 seconds.
    struct Step {
        double seconds;
        int channel;
        int weather;
    };
    // Channel out, icon in, six seconds, icon out, channel in, six seconds, and again.
    const Step steps[] = {{0.1, 127, 0}, {0.1, 0, 0},   {0.2, 0, 255}, {6.0, 0, 255}, {0.2, 0, 0},
                          {0.2, 255, 0}, {6.0, 255, 0}, {0.2, 0, 0},   {0.2, 0, 255}};
    double elapsed = 0.0;
    for (const Step& step : steps) {
        harness().runFor(step.seconds);
        elapsed += step.seconds;
        // The margin of 3 allows for the fade moving in whole frames; the elapsed time is only
        // there to name the failing step.
        EXPECT_NEAR(step.channel, channelOpacity(), 3) << elapsed;
        EXPECT_NEAR(step.weather, weatherOpacity(), 3) << elapsed;
    }
    EXPECT_NE(nullptr, m_pPanel->getWeatherIconImage()->getSprite());
}

TEST_F(FieldChannelNameTest, StoppingWhileTheIconShowsFadesItOutThenTheChannelIn)
{
    m_pWeather->byArea[7] = rain();
    startWith();
    enterPanel();
    // One second is past both opening fades and well inside the icon's six seconds, so the stop
    // arrives while the icon is fully shown.
    harness().runFor(1.0);
    ASSERT_EQ(255, weatherOpacity());

    m_pWeather->byArea.clear();
    // Clearing the map tells the panel nothing; the listener call is what makes it look again.
    m_pWeather->change();
    EXPECT_FALSE(m_pPanel->isSwitching());
    harness().runFor(0.2);
    EXPECT_NEAR(0, weatherOpacity(), 3);
    EXPECT_NEAR(0, channelOpacity(), 3);
    harness().runFor(0.2);
    EXPECT_FALSE(m_pPanel->getGroupWeatherIcon()->isVisible());
    EXPECT_EQ(255, channelOpacity());
    // A switch still running would by now be 14.4 seconds old, in the icon's second turn with the
    // channel at 0, so a full channel shows that it really stopped.
    harness().runFor(13.0);
    EXPECT_EQ(255, channelOpacity());
}

TEST_F(FieldChannelNameTest, NoWeatherOrAMissingIconShowsOnlyTheChannelAndATapDoesNothing)
{
    // Only area 8 has weather, and its icon is not in the package. The character starts in area 7,
    // so the first checks cover no weather and the later ones the missing picture.
    m_pWeather->byArea[8] = rain("gui/weather/icon_missing.png");
    startWith();
    enterPanel();
    EXPECT_FALSE(m_pPanel->isSwitching());
    EXPECT_EQ(255, channelOpacity());
    EXPECT_FALSE(m_pPanel->getGroupWeatherIcon()->isVisible());

    m_pOwn->area = 8;
    m_pOwn->raise(jqv::OwnCharacterPort::kEventUpdateFieldInfo);
    m_pPanel->updateInfo();
    EXPECT_FALSE(m_pPanel->isSwitching());

    EXPECT_EQ("", tapAndReadPopUp());
}

TEST_F(FieldChannelNameTest, ATapExplainsTheWeatherWithItsNameAndDescription)
{
    m_pWeather->byArea[7] = rain();
    startWith("%s: %s");
    enterPanel();

    EXPECT_EQ("Rain: Wet roads", tapAndReadPopUp());
}

TEST_F(FieldChannelNameTest, ADescriptionFormatWithOtherConversionsIsNotUsedAsAFormat)
{
    m_pWeather->byArea[7] = rain();
    startWith("%s %n %s");
    enterPanel();

    // The values go in by position: the name fills "%s", the description takes the place of "%n",
    // and the last "%s" stays as text because no value is left for it.
    EXPECT_EQ("Rain Wet roads %s", tapAndReadPopUp());
}

TEST_F(FieldChannelNameTest, WalkingFadesThePanelOutAndStoppingBringsItBack)
{
    startWith();
    enterPanel();
    harness().runFor(0.1);
    EXPECT_EQ(255, m_pPanel->getOpacity());

    // No event is raised here, so the panel has to notice the change of isSelfMoving() by itself
    // while the frames run.
    m_pOwn->moving = true;
    harness().runFor(0.3);
    EXPECT_EQ(0, m_pPanel->getOpacity());

    m_pOwn->moving = false;
    harness().runFor(0.3);
    EXPECT_EQ(255, m_pPanel->getOpacity());
}

} // namespace
