/*
 * Builds a procedure by appending to one byte string; each call returns the writer, so arguments
 * are chained in the order the message needs them.
 */
#include "testing/peer/GameProcedureWriter.h"

#include <cstring>

namespace testkit {

GameProcedureWriter::GameProcedureWriter(uint32_t procedureId)
{
    u32(procedureId);
}

GameProcedureWriter& GameProcedureWriter::u32(uint32_t value)
{
    // Lowest byte first on any host: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        m_bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    }
    return *this;
}

GameProcedureWriter& GameProcedureWriter::i32(int32_t value)
{
    return u32(static_cast<uint32_t>(value));
}

GameProcedureWriter& GameProcedureWriter::f32(float value)
{
    uint32_t bits = 0;
    // The float's bits are copied, not converted: 60.0f goes out as 0x42700000.
    std::memcpy(&bits, &value, sizeof(bits));
    return u32(bits);
}

GameProcedureWriter& GameProcedureWriter::boolean(bool value)
{
    return byte(value ? 1 : 0);
}

GameProcedureWriter& GameProcedureWriter::byte(uint8_t value)
{
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

GameProcedureWriter& GameProcedureWriter::text(const std::string& value)
{
    // The count is in bytes, so "Next" is 04 00 00 00 and its four letters.
    u32(static_cast<uint32_t>(value.size()));
    m_bytes += value;
    return *this;
}

GameProcedureWriter& GameProcedureWriter::raw(const std::string& bytes)
{
    m_bytes += bytes;
    return *this;
}

} // namespace testkit
