#pragma once

#include <string>

namespace GmClProto {
class group_attribute_t;
}

namespace json11 {
class Json;
}

namespace jqv::chat {

// The user-set attributes of a chat group. The numbers are the server's; the client only stores,
// compares, sends and looks them up.
class GroupAttribute {
public:
    GroupAttribute() = default;
    GroupAttribute(unsigned recruitingState, unsigned atmosphere, std::string description);
    explicit GroupAttribute(const GmClProto::group_attribute_t& attribute);
    // Reads "want_level", "color" and "description" of a web API group object.
    explicit GroupAttribute(const json11::Json& json);
    GroupAttribute(const GroupAttribute&) = default;
    GroupAttribute(GroupAttribute&&) = default;
    GroupAttribute& operator=(const GroupAttribute&) = default;
    GroupAttribute& operator=(GroupAttribute&&) = default;
    virtual ~GroupAttribute() = default;

    unsigned recruitingState() const { return m_recruitingState; }
    void setRecruitingState(unsigned state) { m_recruitingState = state; }
    unsigned atmosphere() const { return m_atmosphere; }
    void setAtmosphere(unsigned atmosphere) { m_atmosphere = atmosphere; }
    const std::string& description() const { return m_description; }
    void setDescription(const std::string& description) { m_description = description; }

    bool operator==(const GroupAttribute& other) const;
    bool operator!=(const GroupAttribute& other) const { return !(*this == other); }

    GmClProto::group_attribute_t toProtocol() const;

private:
    unsigned m_recruitingState = 0;
    unsigned m_atmosphere = 0;
    std::string m_description;
};

} // namespace jqv::chat
