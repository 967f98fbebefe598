#pragma once

// Decoding one received procedure call and handing it to its receiver
// operation. Include the argument types' headers before this one.

#include "protocol/runtime/BinaryForm.h"

#include "corelib/exception/Exceptions.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace GmClProto::runtime {

// Removes the 32-bit id from the front; raises BufferUsedSizeTooShortException
// when fewer than 4 bytes are held.
unsigned int takeProcedureId(tavol::Buffer& buffer);

// Every failure, whatever it is, becomes IProtocolParseFailedException; the
// bytes read so far stay consumed and the bytes after the last argument stay.
template <class Values> void decodeArguments(tavol::Buffer& buffer, Values& values)
{
    BinaryReader reader(buffer);
    try {
        std::apply([&](auto&... value) { (decodeValue(reader, value), ...); }, values);
    } catch (...) {
        reader.commit();
        throw tavol::IProtocolParseFailedException();
    }
    reader.commit();
}

// The receiver is called once, after every argument is decoded; what it
// throws passes on unchanged.
template <class Receiver, class... Arguments>
void dispatchProcedure(tavol::Buffer& buffer, Receiver* receiver, void (Receiver::*operation)(Arguments...))
{
    std::tuple<std::decay_t<Arguments>...> values;
    decodeArguments(buffer, values);
    std::apply([&](auto&... value) { (receiver->*operation)(std::move(value)...); }, values);
}

} // namespace GmClProto::runtime
