#pragma once

namespace json11 {
class Json;
}

namespace jqv {

// The friend list's header: how many rows the list may hold.
class FriendInfoListHeader {
public:
    virtual ~FriendInfoListHeader() = default;

    void updateInfo(const json11::Json& header);

    int getListMax() const { return m_listMax; }

private:
    int m_listMax = 0;
};

} // namespace jqv
