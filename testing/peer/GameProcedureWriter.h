#pragma once

#include <cstdint>
#include <string>

namespace testkit {

// The game protocol's binary form of one procedure, written from its description alone: the 32-bit
// little-endian procedure id, then each argument (4-byte little-endian numbers, 1-byte booleans,
// strings as a u32 byte count and the bytes).
class GameProcedureWriter {
public:
    static constexpr uint32_t GMCL_CONTRACT_ID = 0x31318435;

    explicit GameProcedureWriter(uint32_t procedureId);

    GameProcedureWriter& u32(uint32_t value);
    GameProcedureWriter& i32(int32_t value);
    GameProcedureWriter& f32(float value);
    GameProcedureWriter& boolean(bool value);
    GameProcedureWriter& byte(uint8_t value);
    GameProcedureWriter& text(const std::string& value);
    GameProcedureWriter& raw(const std::string& bytes);

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace testkit
