/*
 * Wraps a procedure name and its arguments in one JSON object and loads the resulting text into a
 * buffer sized for it.
 */
#include "protocol/runtime/JsonEnvelope.h"

#include "corelib/exception/Exceptions.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace GmClProto::runtime {

tavol::string envelopeText(const char* procedure, tavol::JSON::Value arguments)
{
    tavol::JSON::Value envelope(tavol::JSON::Value::ObjectType, false);
    envelope.getObject()["procedure"] = tavol::JSON::Value(procedure);
    envelope.getObject()["args"] = std::move(arguments);
    tavol::string text;
    envelope.serialize(std::back_inserter(text));
    return text;
}

tavol::Buffer& pushEnvelopeText(tavol::Buffer& buffer, const tavol::string& text)
{
    // The storage size and the length prefix are 32-bit.
    constexpr std::uint64_t kLargestText = std::numeric_limits<unsigned int>::max() - 4u;
    // Tested before the cast, since the sum below would wrap: 4294967292 + 4 gives 0.
    if (text.size() > kLargestText) {
        throw tavol::BufferRemainSizeTooShortException();
    }
    // The extra four bytes hold the length prefix, so a 10-byte text gets 14.
    buffer.resize(static_cast<unsigned int>(text.size()) + 4u);
    buffer.push(text);
    return buffer;
}

} // namespace GmClProto::runtime
