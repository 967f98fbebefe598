#pragma once

#include "corelib/memory/Containers.h"

#include <cstdint>
#include <functional>

namespace tavol {

// An interned name: two symbols are equal exactly when they hold the same
// pooled text. They order by the text's address, not alphabetically. A symbol
// is one pointer: the pooled text has the pool's own lock, so copies need none.
class StringSymbol {
public:
    StringSymbol();
    StringSymbol(const char* text);
    StringSymbol(const StringSymbol& other) = default;
    StringSymbol& operator=(const StringSymbol& other) = default;

    const char* c_str() const { return m_pString->c_str(); }
    const tavol::string& getString() const { return *m_pString; }
    const tavol::string* getPooledAddress() const { return m_pString; }

    bool operator==(const StringSymbol& other) const { return m_pString == other.m_pString; }
    bool operator!=(const StringSymbol& other) const { return m_pString != other.m_pString; }
    bool operator<(const StringSymbol& other) const { return address() < other.address(); }
    bool operator>(const StringSymbol& other) const { return address() > other.address(); }
    bool operator<=(const StringSymbol& other) const { return address() <= other.address(); }
    bool operator>=(const StringSymbol& other) const { return address() >= other.address(); }

private:
    static const tavol::string* intern(const char* text);
    std::uintptr_t address() const { return reinterpret_cast<std::uintptr_t>(m_pString); }

    const tavol::string* m_pString;
};

} // namespace tavol

template <> struct std::hash<tavol::StringSymbol> {
    std::size_t operator()(const tavol::StringSymbol& symbol) const noexcept
    {
        return std::hash<const void*>()(symbol.getPooledAddress());
    }
};
