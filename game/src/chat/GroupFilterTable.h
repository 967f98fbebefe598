#pragma once

#include "base/json11/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::chat {

class GroupAttributeSetting;

// The filters a group search may carry: the attribute conditions the server publishes, and from them
// and the attribute label tables the entries of the two filter drop-down lists.
class GroupFilterTable {
public:
    static constexpr const char* kAtmosphereName = "color";
    static constexpr const char* kRecruitingStateName = "want_level";
    static constexpr const char* kEqual = "equal";
    static constexpr const char* kAtmosphereNoneKey =
        "chatOption.group_search_setting.filter_none_text.atmosphere";
    static constexpr const char* kRecruitingStateNoneKey =
        "chatOption.group_search_setting.filter_none_text.recruiting_state";

    struct FilterConditionInfo {
        std::string name;
        std::string label;
        std::string type;
    };

    // One entry of a filter drop-down list: its label and the condition object sent with a search.
    class Filter {
    public:
        Filter() = default;
        // A label-only entry (the "no filter" entry): its object stays null.
        Filter(std::string label, const std::string& attributeName);
        // The object { "type": attributeName, comparison: id }, built only for a non-empty label.
        Filter(std::string label, const std::string& attributeName, const std::string& comparison,
               unsigned id);
        Filter(const Filter&) = default;
        Filter(Filter&&) = default;
        Filter& operator=(const Filter&) = default;
        Filter& operator=(Filter&&) = default;
        virtual ~Filter() = default;

        const std::string& label() const { return m_label; }
        const json11::Json& toJson() const { return m_object; }
        // Only valid filters are sent.
        bool isValid() const { return !m_label.empty() && !m_object.is_null(); }

    private:
        std::string m_label;
        json11::Json m_object;
    };

    // Empty when the value is not an array.
    static std::shared_ptr<GroupFilterTable> create(const json11::Json& json,
                                                    const std::shared_ptr<GroupAttributeSetting>& pSetting);

    GroupFilterTable() = default;
    virtual ~GroupFilterTable() = default;

    // False, keeping the table, when the value is not an array.
    bool init(const json11::Json& json, const std::shared_ptr<GroupAttributeSetting>& pSetting);
    bool parseConditions(const json11::Json& json);
    void generateFilters(const std::shared_ptr<GroupAttributeSetting>& pSetting);
    bool isEnableCondition(const std::string& name) const;

    const std::vector<std::shared_ptr<FilterConditionInfo>>& conditions() const { return m_conditions; }
    // Every attribute filter, atmospheres first, without the no-filter entries.
    const std::vector<Filter>& filters() const { return m_filters; }
    // The drop-down entries: the no-filter entry first, then one per label.
    const std::vector<Filter>& atmosphereFilters() const { return m_atmosphereFilters; }
    const std::vector<Filter>& recruitingStateFilters() const { return m_recruitingStateFilters; }

private:
    template <class Infos>
    void addFilters(const char* name, const char* noneKey, const Infos* pInfos, std::vector<Filter>& entries);

    std::vector<std::shared_ptr<FilterConditionInfo>> m_conditions;
    std::vector<Filter> m_filters;
    std::vector<Filter> m_atmosphereFilters;
    std::vector<Filter> m_recruitingStateFilters;
};

} // namespace jqv::chat
