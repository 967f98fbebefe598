#include "chat/GroupFilterTable.h"

#include <utility>

namespace jqv::chat {

GroupFilterTable::Filter::Filter(std::string label, const std::string&) : m_label(std::move(label))
{
}

GroupFilterTable::Filter::Filter(std::string label, const std::string& attributeName,
                                 const std::string& comparison, unsigned id)
    : m_label(std::move(label))
{
    if (!m_label.empty()) {
        m_object = json11::Json::object{{"type", attributeName}, {comparison, static_cast<double>(id)}};
    }
}

} // namespace jqv::chat
