/*
 * Takes one JSON text from a buffer and splits it into a procedure name and its arguments, which
 * the private constructor moves into the envelope.
 */
#include "protocol/runtime/ReceivedJsonEnvelope.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/json/JSON.h"

#include <utility>

namespace GmClProto::runtime {

ReceivedJsonEnvelope::ReceivedJsonEnvelope(tavol::string procedure, tavol::JSON::Value arguments)
    : m_procedure(std::move(procedure)), m_arguments(std::move(arguments))
{
}

ReceivedJsonEnvelope ReceivedJsonEnvelope::pop(tavol::Buffer& buffer)
{
    tavol::string text;
    // The text leaves the buffer before it is parsed, so a malformed message is not met again by
    // the next pop.
    buffer.pop(text);
    tavol::JSON::Value root;
    tavol::string error;
    if (!tavol::JSON::parse(root, text, error)) {
        throw tavol::ParseErrorException();
    }
    // Looking "args" up first is what requires the root to be an object.
    tavol::JSON::Value arguments = root.get(tavol::string("args"));
    tavol::string procedure = root.get(tavol::string("procedure")).getString();
    return ReceivedJsonEnvelope(std::move(procedure), std::move(arguments));
}

} // namespace GmClProto::runtime
