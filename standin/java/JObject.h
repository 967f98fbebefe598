#pragma once

#include "standin/java/JValue.h"

#include <string>
#include <utility>
#include <vector>

namespace standin {

// A Java object as native code reads it: its class and its fields by name, in the order they were
// set. A field that was never set is absent (a failed field lookup); reading it gives nothing.
class JObject {
public:
    JObject() = default;
    explicit JObject(std::string classPath) : m_classPath(std::move(classPath)) {}

    const std::string& classPath() const { return m_classPath; }
    // Replaces a field of that name, or adds it at the end.
    JObject& set(const std::string& name, JValue value);
    // The void value when the field is absent.
    const JValue& field(const std::string& name) const;
    bool has(const std::string& name) const;
    const std::vector<std::pair<std::string, JValue>>& fields() const { return m_fields; }

    bool operator==(const JObject& other) const;

private:
    std::string m_classPath;
    std::vector<std::pair<std::string, JValue>> m_fields;
};

} // namespace standin
