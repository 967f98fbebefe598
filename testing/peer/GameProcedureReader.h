#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testkit {

// Reads one procedure of the game protocol's binary form, as the client sent it; every read past
// the end throws std::runtime_error.
class GameProcedureReader {
public:
    explicit GameProcedureReader(std::string bytes);

    uint32_t procedureId() const { return m_procedureId; }
    uint32_t u32();
    int32_t i32();
    bool boolean();
    std::string text();
    bool atEnd() const { return m_offset == m_bytes.size(); }

private:
    void need(std::size_t count) const;

    std::string m_bytes;
    std::size_t m_offset = 0;
    uint32_t m_procedureId = 0;
};

} // namespace testkit
