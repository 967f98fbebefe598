#pragma once

// The JSON text of one procedure and its carriage in a buffer: an object
// whose "args" holds the arguments by name and whose "procedure" holds the
// name, sent as one length-prefixed string.

#include "corelib/buffer/Buffer.h"
#include "corelib/json/Value.h"
#include "corelib/memory/Containers.h"

namespace GmClProto::runtime {

// The envelope without whitespace, members in byte order of their keys.
// arguments is the object of the arguments by name.
tavol::string envelopeText(const char* procedure, tavol::JSON::Value arguments);

// Sizes the storage to the text alone and pushes the text as a string; a
// buffer that was not empty has no room left and raises
// BufferRemainSizeTooShortException.
tavol::Buffer& pushEnvelopeText(tavol::Buffer& buffer, const tavol::string& text);

} // namespace GmClProto::runtime
