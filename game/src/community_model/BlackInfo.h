#pragma once

#include <cstdint>
#include <string>

namespace jqv {

// One blocked character.
struct BlackInfo {
    std::uint64_t m_cuid = 0;
    std::string m_name;
};

} // namespace jqv
