#pragma once

#include <functional>
#include <memory>
#include <string>

namespace jqv::chat {

class GroupAttributeSetting;
class GroupFilterTable;
class GroupSortTable;

// The sort table and the filter table of the group search, fetched once per login from the chat web
// API together with the attribute setting, whose label tables the filters are built from. The
// completion runs once, after both tables have been answered; a table whose request cannot start
// counts as answered.
class GroupSearchSetting : public std::enable_shared_from_this<GroupSearchSetting> {
public:
    static constexpr const char* kSortPathKey = "chatOption.group_search_setting.url_action.sort";
    static constexpr const char* kFilterPathKey = "chatOption.group_search_setting.url_action.filter";

    static std::shared_ptr<GroupSearchSetting> create(std::function<void()> onReady);

    GroupSearchSetting() = default;
    GroupSearchSetting(const GroupSearchSetting&) = delete;
    GroupSearchSetting& operator=(const GroupSearchSetting&) = delete;
    virtual ~GroupSearchSetting() = default;

    // Always true.
    bool init(std::function<void()> onReady);

    const std::shared_ptr<GroupAttributeSetting>& attributeSetting() const { return m_pAttributeSetting; }
    const std::shared_ptr<GroupSortTable>& sortTable() const { return m_pSortTable; }
    const std::shared_ptr<GroupFilterTable>& filterTable() const { return m_pFilterTable; }
    bool isReady() const { return m_isSortAnswered && m_isFilterAnswered; }

    void receiveGroupAttributeSetting(const std::shared_ptr<GroupAttributeSetting>& pSetting);
    void receiveSortTable(int status, const std::string& body);
    void receiveFilterTable(int status, const std::string& body);

private:
    void requestSortTable();
    void requestGroupAttributeSetting();
    void requestFilterTable();
    // False when the path is unusable or the call could not start.
    bool requestTable(const char* pathKey, void (GroupSearchSetting::*receive)(int, const std::string&));
    void execCallback();

    std::shared_ptr<GroupAttributeSetting> m_pAttributeSetting;
    std::shared_ptr<GroupSortTable> m_pSortTable;
    std::shared_ptr<GroupFilterTable> m_pFilterTable;
    std::function<void()> m_onReady;
    bool m_isSortAnswered = false;
    bool m_isFilterAnswered = false;
};

} // namespace jqv::chat
