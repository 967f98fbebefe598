#pragma once

#include <functional>
#include <memory>
#include <string>

namespace jqv::chat {

class GroupAtmosphereTable;
class GroupRecruitingStateTable;

// The two label tables of the group attributes, fetched once per login from the chat web API. The
// completion runs once, after the later of the two answers; a table whose request could not start
// counts as answered at once.
class GroupAttributeSetting : public std::enable_shared_from_this<GroupAttributeSetting> {
public:
    static constexpr const char* kAtmospherePathKey =
        "chatOption.group_attribute_setting.url_action.atmosphere";
    static constexpr const char* kRecruitingStatePathKey =
        "chatOption.group_attribute_setting.url_action.recruiting_state";

    // Empty when neither request could be started; the completion then never runs.
    static std::shared_ptr<GroupAttributeSetting> create(std::function<void()> onReady);

    GroupAttributeSetting() = default;
    GroupAttributeSetting(const GroupAttributeSetting&) = delete;
    GroupAttributeSetting& operator=(const GroupAttributeSetting&) = delete;
    virtual ~GroupAttributeSetting() = default;

    // True when at least one of the two requests started.
    bool init(std::function<void()> onReady);

    const std::shared_ptr<GroupAtmosphereTable>& atmosphereTable() const { return m_pAtmosphereTable; }
    const std::shared_ptr<GroupRecruitingStateTable>& recruitingStateTable() const
    {
        return m_pRecruitingStateTable;
    }

    void receiveAtmosphereTable(int status, const std::string& body);
    void receiveRecruitingStateTable(int status, const std::string& body);

private:
    // False when the path is unusable or the call could not start.
    bool requestTable(const char* pathKey, void (GroupAttributeSetting::*receive)(int, const std::string&));
    void execCallback();

    std::shared_ptr<GroupAtmosphereTable> m_pAtmosphereTable;
    std::shared_ptr<GroupRecruitingStateTable> m_pRecruitingStateTable;
    std::function<void()> m_onReady;
    bool m_isAtmosphereAnswered = false;
    bool m_isRecruitingStateAnswered = false;
};

} // namespace jqv::chat
