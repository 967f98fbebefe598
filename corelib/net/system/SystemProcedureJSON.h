#pragma once

#include "corelib/buffer/Buffer.h"
#include "corelib/json/Value.h"
#include "corelib/memory/Containers.h"

namespace System {

// The JSON form every System procedure travels in: a 4-byte length and the text of
// {"args": {...}, "procedure": name}.
class SystemProcedureJSON {
public:
    // Writes the procedure into the buffer, whose storage is sized to it exactly.
    static void write(tavol::Buffer& buffer, const char* procedure, const tavol::JSON::Value::Object& args);
    // Reads one procedure from the front of the buffer; its name goes to procedure.
    static tavol::JSON::Value read(tavol::Buffer& buffer, tavol::string& procedure);
    static unsigned int readUnsigned(const tavol::JSON::Value& args, const char* name);
};

} // namespace System
