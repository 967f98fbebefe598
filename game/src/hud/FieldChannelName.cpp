/*
 * Builds the field panel from a layout file, fills it from the own-character and weather ports,
 * and lets the channel number and the weather icon take turns through one repeating action.
 * Weather is copied from its port into m_weather, and updateWeatherView() starts or stops the
 * turns depending on whether that weather has an icon texture. init() finds the parts and does the
 * first fill; the port listeners and the tap handler are registered only between onEnter() and
 * onExit(). update() fades the panel itself, apart from the actions that run on the two groups.
 */
#include "hud/FieldChannelName.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/WindowFactory.h"
#include "hud/NotifyWindow.h"
#include "hud/port/OwnCharacterPort.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/WeakRef.h"

namespace jqv {
namespace {

constexpr const char* kWeatherTable = "weather_settings";
constexpr const char* kDescriptionKey = "description_format";

OwnCharacterPort& own()
{
    return FeaturePorts::get<OwnCharacterPort>();
}

FieldWeatherPort& weather()
{
    return FeaturePorts::get<FieldWeatherPort>();
}

} // namespace

FieldChannelName* FieldChannelName::create()
{
    auto* pPanel = new FieldChannelName();
    return engine::finishCreate(pPanel, pPanel->init());
}

bool FieldChannelName::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!pLayout) {
        log::push(log::Hud, log::Error, "Failed to load [field channel name] file. %s", kLayoutFile);
        return false;
    }
    addChildComponent(pLayout);
    // The panel takes over the layout's size and anchors, so it is placed the way the layout file
    // describes.
    setContentSize(pLayout->getContentSize());
    setAnchor(pLayout->getAnchor());
    setAnchorPoint(pLayout->getAnchorPoint());
    // Must come before updateInfo(), which uses the found parts without checking them.
    if (!fetchParts(pLayout)) {
        log::push(log::Hud, log::Error, "Failed to get component [field channel name].");
        return false;
    }
    gui::Component* pNameParent = m_pLabelFieldName->getParentComponent();
    // The room for the name is its parent's width, measured once here and used by every later
    // updateInfo().
    m_maxNameWidth = pNameParent ? pNameParent->getContentSize().width : 0.0f;
    // Needed before updateInfo(), which asks for the weather of this area.
    m_areaID = own().getAreaID();
    updateInfo();
    return true;
}

bool FieldChannelName::fetchParts(gui::Component* pLayout)
{
    m_pGroupChannelNumber = pLayout->findChildComponentByName<gui::Group>("groupChannelNumber");
    m_pGroupWeatherIcon = pLayout->findChildComponentByName<gui::Group>("groupWeatherIcon");
    m_pLabelFieldName = pLayout->findChildComponentByName<gui::LabelEdge>("labelFieldName");
    m_pBmfontLabelChannelNumber =
        pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelChannelNumber");
    m_pImageWeatherIcon = pLayout->findChildComponentByName<gui::Image>("imageWeatherIcon");
    m_pButtonWindow = pLayout->findChildComponentByName<gui::Button>("buttonWindow");
    // One missing part fails init(), because the other methods use these pointers without null
    // checks.
    return m_pGroupChannelNumber && m_pGroupWeatherIcon && m_pLabelFieldName && m_pBmfontLabelChannelNumber &&
           m_pImageWeatherIcon && m_pButtonWindow;
}

void FieldChannelName::updateInfo()
{
    m_pLabelFieldName->setText(own().getFieldName());
    const float width = m_pLabelFieldName->getContentSize().width;
    // Shrinks only a name too wide for its parent: with a limit of 120, a width of 160 gives a
    // scale of 0.75, while a width of 100 stays at 1.
    m_pLabelFieldName->setScale(width > m_maxNameWidth && width > 0.0f ? m_maxNameWidth / width : 1.0f);
    m_pBmfontLabelChannelNumber->setNumber(own().getChNumber(), true);
    updateWeatherView();
}

void FieldChannelName::onUpdateFieldInfo(engine::Ref* /*pArgument*/)
{
    // The next updateWeatherView() asks the port for the weather of this area.
    m_areaID = own().getAreaID();
}

void FieldChannelName::onUpdateWeather()
{
    updateWeatherView();
}

bool FieldChannelName::hasWeatherIcon() const
{
    // Validity is tested first, so the path of invalid weather is not looked up. The turns and the
    // tap both rely on this test, so a tap explains weather only when it has an icon to show.
    return m_weather.valid && ResourceManager::isExist<TextureResource>(m_weather.iconPath);
}

void FieldChannelName::updateWeatherView()
{
    m_weather = weather().getWeatherInfo(m_areaID);
    if (hasWeatherIcon()) {
        startSwitching();
    } else {
        stopSwitching();
    }
}

void FieldChannelName::startSwitching()
{
    if (m_isSwitching) {
        // Turns already running are left alone. Changed weather still appears, because
        // loadWeatherIcon() reads m_weather again on each round.
        return;
    }
    // A fade left over from stopSwitching() may still be running, and its closing Hide would make
    // the weather group vanish in the middle of the new turns.
    m_pGroupChannelNumber->stopAllActions();
    m_pGroupWeatherIcon->stopAllActions();
    m_pGroupChannelNumber->setOpacity(255);
    // Opacity goes to 0 before the group becomes visible, so the icon does not flash over the
    // channel number.
    m_pGroupWeatherIcon->setOpacity(0);
    m_pGroupWeatherIcon->setVisible(true);
    gui::Group* pWeatherGroup = m_pGroupWeatherIcon;
    // The weather group's fades run from the channel group's sequence, so one action owns the turn.
    auto fadeWeather = [pWeatherGroup](std::uint8_t opacity) {
        return engine::Call::create([pWeatherGroup, opacity]() {
            pWeatherGroup->runAction(engine::FadeTo::create(kFadeSeconds, opacity));
        });
    };
    // One round lasts 12.8 seconds: 0.2 to fade the number out, 6.2 for the icon, 0.2 for the icon
    // to fade, 0.2 to bring the number back and 6 to show it. A Call ends at once, so each weather
    // fade needs a Delay that covers its time. The icon is loaded while both groups are at opacity
    // 0, which keeps the change of picture out of sight.
    m_pGroupChannelNumber->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeTo::create(kFadeSeconds, 0),
        engine::Call::create(engine::weakCallback(this, &FieldChannelName::loadWeatherIcon)),
        fadeWeather(255),
        engine::Delay::create(kFadeSeconds + kShowSeconds),
        fadeWeather(0),
        engine::Delay::create(kFadeSeconds),
        engine::FadeTo::create(kFadeSeconds, 255),
        engine::Delay::create(kShowSeconds),
    })));
    m_isSwitching = true;
}

void FieldChannelName::stopSwitching()
{
    if (!m_isSwitching) {
        return;
    }
    // Both groups have to be stopped: the sequence runs on the channel group, but the weather
    // fades it started run on the weather group.
    m_pGroupChannelNumber->stopAllActions();
    m_pGroupWeatherIcon->stopAllActions();
    float fadeSeconds = 0.0f;
    const std::uint8_t weatherOpacity = m_pGroupWeatherIcon->getOpacity();
    if (weatherOpacity > 0) {
        // The time shrinks with the opacity left, so the fade keeps its usual speed: from 102 of
        // 255 it takes 0.08 seconds instead of 0.2.
        fadeSeconds = kFadeSeconds * static_cast<float>(weatherOpacity) / 255.0f;
        m_pGroupWeatherIcon->runAction(
            engine::Sequence::create({engine::FadeTo::create(fadeSeconds, 0), engine::Hide::create()}));
    } else {
        m_pGroupWeatherIcon->setVisible(false);
    }
    const std::uint8_t channelOpacity = m_pGroupChannelNumber->getOpacity();
    if (channelOpacity != 255) {
        const float inSeconds = kFadeSeconds * static_cast<float>(255 - channelOpacity) / 255.0f;
        // The number waits until the icon is gone, since both share one place. fadeSeconds is 0 if
        // the icon was already transparent, and the number then starts at once.
        m_pGroupChannelNumber->runAction(engine::Sequence::create(
            {engine::Delay::create(fadeSeconds), engine::FadeTo::create(inSeconds, 255)}));
    }
    m_isSwitching = false;
}

void FieldChannelName::loadWeatherIcon()
{
    // If the sprite cannot be made, the image keeps the one it had.
    if (Sprite* pSprite = Sprite::create(m_weather.iconPath)) {
        m_pImageWeatherIcon->setSprite(pSprite);
    }
}

void FieldChannelName::onSelectButtonWindow(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!hasWeatherIcon()) {
        return;
    }
    const json11::Json& format = LocalizeText::get(kWeatherTable, kDescriptionKey);
    const checked_format::Result text =
        checked_format::formatTexts(format.string_value(), {m_weather.name, m_weather.description});
    // A refused format is only logged; the pop-up opens either way with the text the result holds.
    if (!text.accepted) {
        log::push(log::Hud, log::Warning, "Refused the weather description format. %s",
                  format.string_value().c_str());
    }
    NotifyWindow::Parameter parameter;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    NotifyWindow::PopUpMessage(text.text, parameter, nullptr);
}

void FieldChannelName::onEnter()
{
    gui::Window::onEnter();
    scheduleUpdate();
    JQV_GUI_ADD_EVENT_HANDLERS(FieldChannelName::onSelectButtonWindow, m_pButtonWindow,
                               gui::kEvent_TouchUpInside);
    // Listeners are registered under this panel's pointer, the key by which onExit() removes them.
    own().addEventListener(OwnCharacterPort::kEventUpdateFieldInfo, this,
                           engine::weakCallback(this, &FieldChannelName::onUpdateFieldInfo));
    weather().addWeatherListener(this, engine::weakCallback(this, &FieldChannelName::onUpdateWeather));
}

void FieldChannelName::onExit()
{
    // Undoes the registrations of onEnter() before the base class leaves the stage, so entering
    // again does not register them twice.
    weather().removeWeatherListener(this);
    own().removeEventListener(OwnCharacterPort::kEventUpdateFieldInfo, this);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FieldChannelName::onSelectButtonWindow, m_pButtonWindow,
                                  gui::kEvent_TouchUpInside);
    unscheduleUpdate();
    gui::Window::onExit();
}

void FieldChannelName::update(float /*dt*/)
{
    // Goes on only when the movement state flips, so a fade is started once per change and not on
    // every frame.
    if (!own().hasSelfCharacter() || own().isSelfMoving() == m_isMoving) {
        return;
    }
    m_isMoving = own().isSelfMoving();
    // Ends an opposite fade that is still running, which would otherwise work against the new one
    // on the same opacity.
    stopAllActions();
    runAction(engine::FadeTo::create(kFadeSeconds, m_isMoving ? 0 : 255));
}

} // namespace jqv
