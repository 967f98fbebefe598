#pragma once

#include "common/json11/Json.h"

#include <string>

namespace jqv::chat {

// The filters a group search may carry.
class GroupFilterTable {
public:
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
};

} // namespace jqv::chat
