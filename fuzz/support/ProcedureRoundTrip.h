#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exception.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// The checks the JSON procedure fuzzers share. A receiver records each call it gets in its `calls`
// vector; the calls compare with ==.
namespace fuzzsupport {

inline bool isNamedFailure(const tavol::Exception& failure)
{
    const std::initializer_list<const char*> names = {"BufferUsedSizeTooShortException",
                                                      "ParseErrorException", "JSONWrongTypeException",
                                                      "UnknownProcedureCallException"};
    return std::any_of(names.begin(), names.end(),
                       [&](const char* name) { return std::strcmp(failure.getMessage(), name) == 0; });
}

// The one call the buffer's procedure makes, or none when the read fails as the form allows.
template <class Parser, class Receiver> decltype(Receiver::calls) parse(tavol::Buffer& buffer)
{
    Receiver receiver;
    try {
        Parser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::Exception& failure) {
        if (!isNamedFailure(failure) || !receiver.calls.empty()) {
            std::abort();
        }
        return {};
    }
    if (receiver.calls.size() != 1) {
        std::abort();
    }
    return receiver.calls;
}

// A call read from the input, written again by `write` as the other side writes it, reads back the
// same and leaves nothing unread.
template <class Parser, class Receiver, class Writer>
void readAndReread(const tavol::Buffer& input, Writer write)
{
    tavol::Buffer buffer(input);
    const auto calls = parse<Parser, Receiver>(buffer);
    if (calls.empty()) {
        return;
    }
    tavol::Buffer rewritten(0);
    write(rewritten, calls.front());
    if (parse<Parser, Receiver>(rewritten) != calls || rewritten.getUsedSize() != 0) {
        std::abort();
    }
}

// Gives the input to `readBothSides` as one length-prefixed string and as the buffer's raw bytes.
template <class Reader>
void readAsStringAndBytes(const std::uint8_t* data, std::size_t size, Reader readBothSides)
{
    const tavol::string text(reinterpret_cast<const char*>(data), size);
    tavol::Buffer asString(static_cast<unsigned int>(size) + 4);
    asString.push(text);
    readBothSides(asString);

    tavol::Buffer asBytes(static_cast<unsigned int>(size));
    std::copy(data, data + size, asBytes.getStorage().begin());
    asBytes.setUsedSize(static_cast<unsigned int>(size));
    readBothSides(asBytes);
}

} // namespace fuzzsupport
