/*
 * Builds the attribute filters of a group search. parseConditions keeps the usable conditions of
 * the server's array, then generateFilters turns the label tables into filters for the attributes
 * named there, so the conditions must be parsed first. The filters hold copies of the labels;
 * after a table changes, generateFilters has to run again to pick up the change.
 */
#include "chat/GroupFilterTable.h"

#include "chat/GroupAtmosphereTable.h"
#include "chat/GroupAttributeSetting.h"
#include "chat/GroupRecruitingStateTable.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <utility>

namespace jqv::chat {

// The attribute name is not used. With a null object isValid is false, so choosing this entry adds
// no condition to a search.
GroupFilterTable::Filter::Filter(std::string label, const std::string&) : m_label(std::move(label))
{
}

GroupFilterTable::Filter::Filter(std::string label, const std::string& attributeName,
                                 const std::string& comparison, unsigned id)
    : m_label(std::move(label))
{
    // For attribute "color", comparison "equal" and id 3 the object holds "type": "color" and
    // "equal": 3. The id is cast because json11 keeps numbers as int or double, and a double holds
    // any 32-bit id exactly.
    if (!m_label.empty()) {
        m_object = json11::Json::object{{"type", attributeName}, {comparison, static_cast<double>(id)}};
    }
}

std::shared_ptr<GroupFilterTable>
GroupFilterTable::create(const json11::Json& json, const std::shared_ptr<GroupAttributeSetting>& pSetting)
{
    auto pTable = std::make_shared<GroupFilterTable>();
    return pTable->init(json, pSetting) ? pTable : nullptr;
}

bool GroupFilterTable::init(const json11::Json& json, const std::shared_ptr<GroupAttributeSetting>& pSetting)
{
    if (!parseConditions(json)) {
        return false;
    }
    generateFilters(pSetting);
    return true;
}

bool GroupFilterTable::parseConditions(const json11::Json& json)
{
    if (!json.is_array()) {
        return false;
    }
    m_conditions.clear();
    for (const json11::Json& element : json.array_items()) {
        const json11::Json& name = element["name"];
        const json11::Json& label = element["label"];
        const json11::Json& type = element["type"];
        // An element lacking one of the three strings is skipped without failing the rest, so an
        // array with no usable element still succeeds and enables no filters.
        if (name.is_string() && label.is_string() && type.is_string()) {
            m_conditions.push_back(std::make_shared<FilterConditionInfo>(
                FilterConditionInfo{name.string_value(), label.string_value(), type.string_value()}));
        }
    }
    return true;
}

bool GroupFilterTable::isEnableCondition(const std::string& name) const
{
    return std::any_of(m_conditions.begin(), m_conditions.end(),
                       [&name](const auto& pCondition) { return pCondition->name == name; });
}

void GroupFilterTable::generateFilters(const std::shared_ptr<GroupAttributeSetting>& pSetting)
{
    // Emptied before the setting is checked, so a call without one leaves no old entries behind.
    m_filters.clear();
    m_atmosphereFilters.clear();
    m_recruitingStateFilters.clear();
    if (!pSetting) {
        return;
    }
    const GroupAtmosphereTable* pAtmospheres = pSetting->atmosphereTable().get();
    addFilters(kAtmosphereName, kAtmosphereNoneKey, pAtmospheres ? &pAtmospheres->atmosphereInfos() : nullptr,
               m_atmosphereFilters);
    const GroupRecruitingStateTable* pStates = pSetting->recruitingStateTable().get();
    addFilters(kRecruitingStateName, kRecruitingStateNoneKey, pStates ? &pStates->stateInfos() : nullptr,
               m_recruitingStateFilters);
}

// Serves both label tables, whose entries need just an id and a label. Without the condition the
// drop-down list stays empty; without the table it holds the no-filter entry alone; with two
// labels it holds three entries and m_filters grows by two.
template <class Infos>
void GroupFilterTable::addFilters(const char* name, const char* noneKey, const Infos* pInfos,
                                  std::vector<Filter>& entries)
{
    if (!isEnableCondition(name)) {
        return;
    }
    // string_value is empty for a value that is not a string, so the first place is taken even
    // when the text is missing.
    entries.emplace_back(LocalizeText::get("chat_option", noneKey).string_value(), name);
    if (!pInfos) {
        return;
    }
    for (const auto& info : *pInfos) {
        Filter filter(info.label, name, kEqual, info.id);
        // The copy must come before the move on the next line, which leaves the local filter
        // without its contents.
        m_filters.push_back(filter);
        entries.push_back(std::move(filter));
    }
}

} // namespace jqv::chat
