#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"

namespace tavol {

// The JSON reader. Values live in JSON::Value; the reader walks the text with
// a JSON::Input cursor.
class JSON : public MemObject {
public:
    class Value;
    template <class Iterator> class Input;

    // Containers nested deeper than this fail the parse, so hostile text
    // cannot exhaust the stack.
    static constexpr unsigned int kMaxNestingDepth = 256;

    virtual ~JSON() = default;

    // Reads one value from the start of the text; what follows it is not
    // examined. On failure sets error to "syntax error at line N near: " and
    // the rest of the failing line, and leaves out as far as it was built.
    static bool parse(Value& out, const tavol::string& text, tavol::string& error);
};

} // namespace tavol
