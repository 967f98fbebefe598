#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryParser.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The fuzz targets' way of handing arbitrary bytes to the game's receivers as one received message.
namespace fuzzsupport {

inline tavol::Buffer bufferOf(const std::uint8_t* pData, std::size_t size)
{
    tavol::Buffer buffer(static_cast<unsigned int>(size));
    if (size > 0) {
        std::memcpy(buffer.getStorage().data(), pData, size);
    }
    buffer.setUsedSize(static_cast<unsigned int>(size));
    return buffer;
}

// A warp to another address opens a real connection, which a fuzz run must not do; the field
// receiver tests cover it.
inline bool isWarp(const std::uint8_t* pData, std::size_t size)
{
    if (size < 4) {
        return false;
    }
    const std::uint32_t id =
        static_cast<std::uint32_t>(pData[0]) | static_cast<std::uint32_t>(pData[1]) << 8 |
        static_cast<std::uint32_t>(pData[2]) << 16 | static_cast<std::uint32_t>(pData[3]) << 24;
    return id == GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_S_GMCL_WARP;
}

// Only the dispatcher's three refusals and a value over its maximum refused where the receiver
// stores it may leave the dispatch; the connection logs and drops those. Anything else stops the run.
template <class Receiver> void dispatch(Receiver& receiver, const std::uint8_t* pData, std::size_t size)
{
    tavol::Buffer buffer = bufferOf(pData, size);
    try {
        GmClProto::ClientGmClProtoProcedureBinaryParser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
    } catch (const tavol::UnknownProcedureCallException&) {
    } catch (const tavol::IProtocolParseFailedException&) {
    } catch (const tavol::ValidationErrorException&) {
    }
}

} // namespace fuzzsupport
