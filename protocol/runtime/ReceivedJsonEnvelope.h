#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/json/Value.h"
#include "corelib/memory/Containers.h"

namespace GmClProto::runtime {

// One received procedure in its JSON text form, taken from the front of a
// buffer: its name and the object of its arguments.
class ReceivedJsonEnvelope {
public:
    // Pops one string and parses it. Raises BufferUsedSizeTooShortException
    // when the buffer holds no whole string, ParseErrorException when the
    // text is not JSON and JSONWrongTypeException when it is not an object or
    // its "procedure" is not a string. The string is consumed whatever fails
    // after it was taken.
    static ReceivedJsonEnvelope pop(tavol::Buffer& buffer);

    const tavol::string& getProcedure() const { return m_procedure; }
    // The member "args": null when absent, any kind of value otherwise.
    const tavol::JSON::Value& getArguments() const { return m_arguments; }

private:
    ReceivedJsonEnvelope(tavol::string procedure, tavol::JSON::Value arguments);

    tavol::string m_procedure;
    tavol::JSON::Value m_arguments;
};

} // namespace GmClProto::runtime
