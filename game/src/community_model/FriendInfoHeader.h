#pragma once

#include <cstdint>

namespace json11 {
class Json;
}

namespace jqv {

// The friend answer's header: its result and whose record it is.
class FriendInfoHeader {
public:
    virtual ~FriendInfoHeader() = default;

    void updateInfo(const json11::Json& header);

    int getResult() const { return m_result; }
    std::uint64_t getCUID() const { return m_cuid; }

private:
    int m_result = 0;
    std::uint64_t m_cuid = 0;
};

} // namespace jqv
