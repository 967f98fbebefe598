#pragma once

#include <cstdint>
#include <string>

namespace json11 {
class Json;
}

namespace jqv {

// The character whose friends the answer lists.
class FriendInfoOwner {
public:
    virtual ~FriendInfoOwner() = default;

    void updateInfo(const json11::Json& owner);

    std::uint64_t getCUID() const { return m_cuid; }
    const std::string& getName() const { return m_name; }

private:
    std::uint64_t m_cuid = 0;
    std::string m_name;
};

} // namespace jqv
