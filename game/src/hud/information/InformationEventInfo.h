#pragma once

#include "base/event/EventDispatcher.h"
#include "hud/information/InformationEventInfoOne.h"

#include "base/json11/Json.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace jqv {

// The game's event notices from the "event_setting" table, the menu banner lottery over the events
// valid now, and whether the player has seen the current version of the notices. Main thread only.
class InformationEventInfo : public engine::Ref {
public:
    enum EventType : int { UpdateInformationEventVersion = 0 };
    using Dispatcher = EventDispatcher<EventType, std::function<void(engine::Ref*)>>;

    static constexpr const char* kSettingTable = "event_setting";
    static constexpr const char* kSeenVersionKey = "information_event_version";

    // Made on first use; lives until the process ends.
    static InformationEventInfo* getInstance();

    void initialize();
    void terminate();
    void readSetting();
    void readEventInfo(std::vector<std::string>& errors);

    bool isExistEvent() const { return !m_events.empty(); }
    const std::vector<InformationEventInfoOne>& getEventInfoList() const { return m_events; }
    int getVersion() const { return m_version; }
    const std::string& getDefaultURL() const { return m_defaultURL; }

    void lotMenuEvent();
    // Null when the last lottery drew nothing.
    const InformationEventInfoOne* getMenuBannerEvent() const;
    int getMenuBannerIndex() const { return m_menuBannerIndex; }

    int getSavedInformationEventVersion() const;
    bool isSawInformation() const;
    void saveSawInformation();
    Dispatcher::Event& getEventDispatcher() { return m_updateVersionEvent; }

    static bool isValidTransitionPageTypeString(const std::string& text);
    static int convertTransitionTypeFromString(const std::string& text);

    void outputSetting() const;

protected:
    InformationEventInfo() = default;
    ~InformationEventInfo() override = default;

private:
    InformationEventInfoOne readEvent(int index, const json11::Json& setting,
                                      std::vector<std::string>& errors) const;
    void readButtons(int index, const json11::Json& buttons, InformationEventInfoOne& event,
                     std::vector<std::string>& errors) const;
    void outputEvent(std::size_t index, const InformationEventInfoOne& event, std::int64_t now) const;

    std::vector<InformationEventInfoOne> m_events;
    int m_version = -1;
    std::string m_defaultURL;
    int m_menuBannerIndex = 0;
    Dispatcher::Event m_updateVersionEvent{UpdateInformationEventVersion};
};

} // namespace jqv
