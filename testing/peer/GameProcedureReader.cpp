/*
 * Reads a procedure's fields front to back, each read moving the offset past what it took. The
 * constructor takes the id, so a payload under four bytes already throws there.
 */
#include "testing/peer/GameProcedureReader.h"

#include <stdexcept>

namespace testkit {

GameProcedureReader::GameProcedureReader(std::string bytes) : m_bytes(std::move(bytes))
{
    m_procedureId = u32();
}

void GameProcedureReader::need(std::size_t count) const
{
    // The offset never passes the end, so this subtraction cannot wrap, however large a length
    // text() asks for.
    if (m_bytes.size() - m_offset < count) {
        throw std::runtime_error("game procedure cut short");
    }
}

uint32_t GameProcedureReader::u32()
{
    need(4);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(m_bytes[m_offset + i]);
    }
    m_offset += 4;
    return value;
}

int32_t GameProcedureReader::i32()
{
    return static_cast<int32_t>(u32());
}

bool GameProcedureReader::boolean()
{
    need(1);
    return m_bytes[m_offset++] != 0;
}

std::string GameProcedureReader::text()
{
    const uint32_t length = u32();
    need(length);
    std::string value = m_bytes.substr(m_offset, length);
    m_offset += length;
    return value;
}

} // namespace testkit
