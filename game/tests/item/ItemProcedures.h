#pragma once

#include "corelib/buffer/Buffer.h"
#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/BinaryWriter.h"

#include <cstdint>
#include <string>

namespace itemtest {

// The binary form of one game procedure with its arguments, as the server sends it.
template <class... Arguments> std::string procedure(std::uint32_t procedureId, const Arguments&... arguments)
{
    const std::uint64_t need = 4 + (std::uint64_t{0} + ... + GmClProto::runtime::encodedSize(arguments));
    tavol::Buffer buffer(static_cast<unsigned int>(need));
    GmClProto::runtime::BinaryWriter writer(buffer);
    writer.write(&procedureId, sizeof(procedureId));
    (GmClProto::runtime::encodeValue(writer, arguments), ...);
    const auto& storage = buffer.getStorage();
    return std::string(storage.begin(), storage.begin() + buffer.getUsedSize());
}

} // namespace itemtest
