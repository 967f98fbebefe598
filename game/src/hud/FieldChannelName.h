#pragma once

#include "gui/Window.h"
#include "hud/port/FieldWeatherPort.h"

namespace engine {
class Ref;
}

namespace jqv {

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class LabelEdge;
} // namespace gui

// The back HUD's panel naming the field, its channel and the area's weather: the channel number and
// the weather icon take turns in one place every six seconds. A tap explains the weather; the panel
// fades out while the own character walks.
class FieldChannelName : public gui::Window {
public:
    static constexpr const char* kLayoutFile = "gui/HUD/field_channel_name.lua";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShowSeconds = 6.0f;

    // Null on failure.
    static FieldChannelName* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void updateInfo();
    void onUpdateFieldInfo(engine::Ref* pArgument);
    void onUpdateWeather();
    void onSelectButtonWindow(gui::Component* pSender, gui::EventArgs* pArgs);

    bool isSwitching() const { return m_isSwitching; }
    gui::Group* getGroupChannelNumber() const { return m_pGroupChannelNumber; }
    gui::Group* getGroupWeatherIcon() const { return m_pGroupWeatherIcon; }
    gui::LabelEdge* getLabelFieldName() const { return m_pLabelFieldName; }
    gui::BMFontLabelNumber* getChannelNumberLabel() const { return m_pBmfontLabelChannelNumber; }
    gui::Image* getWeatherIconImage() const { return m_pImageWeatherIcon; }

protected:
    FieldChannelName() = default;
    ~FieldChannelName() override = default;

private:
    bool fetchParts(gui::Component* pLayout);
    void updateWeatherView();
    bool hasWeatherIcon() const;
    void startSwitching();
    void stopSwitching();
    void loadWeatherIcon();

    // Children of the layout this panel holds.
    gui::Group* m_pGroupChannelNumber = nullptr;
    gui::Group* m_pGroupWeatherIcon = nullptr;
    gui::LabelEdge* m_pLabelFieldName = nullptr;
    gui::BMFontLabelNumber* m_pBmfontLabelChannelNumber = nullptr;
    gui::Image* m_pImageWeatherIcon = nullptr;
    gui::Button* m_pButtonWindow = nullptr;

    float m_maxNameWidth = 0.0f;
    int m_areaID = 0;
    HudWeatherInfo m_weather;
    bool m_isMoving = false;
    bool m_isSwitching = false;
};

} // namespace jqv
