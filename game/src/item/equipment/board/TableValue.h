#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace jqv {

// One enum value and the numbers that stand for it in storage: the first is written, any is read.
template <class Enum> struct TableValue {
    Enum value;
    std::vector<std::uint32_t> codes;
};

// The ordered conversion table between an enum and its stored numbers.
template <class Enum> class ConvertTableValue {
public:
    ConvertTableValue() = default;
    explicit ConvertTableValue(std::vector<TableValue<Enum>> entries) : m_entries(std::move(entries)) {}

    // The first entry of that value; null when no entry has it.
    const TableValue<Enum>* findValue(Enum value) const
    {
        const auto found =
            std::find_if(m_entries.begin(), m_entries.end(),
                         [value](const TableValue<Enum>& entry) { return entry.value == value; });
        return found == m_entries.end() ? nullptr : &*found;
    }
    // The first entry whose codes hold that code; null when none does.
    const TableValue<Enum>* findCode(std::uint32_t code) const
    {
        const auto found =
            std::find_if(m_entries.begin(), m_entries.end(), [code](const TableValue<Enum>& entry) {
                return std::find(entry.codes.begin(), entry.codes.end(), code) != entry.codes.end();
            });
        return found == m_entries.end() ? nullptr : &*found;
    }
    const std::vector<TableValue<Enum>>& getEntries() const { return m_entries; }

private:
    std::vector<TableValue<Enum>> m_entries;
};

} // namespace jqv
