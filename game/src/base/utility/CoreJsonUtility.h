#pragma once

#include "corelib/json/Value.h"

#include <string>
#include <vector>

namespace jqv::json {

// Readers over the core library's JSON value: the value when it has the asked kind, else the fallback.
std::string getString(const tavol::JSON::Value& value, const std::string& fallback);
bool getBoolean(const tavol::JSON::Value& value, bool fallback);
std::vector<std::string> getStringArray(const tavol::JSON::Value& value, const std::string& fallback);

// Parses with the core library's reader after dropping a leading byte-order mark; on failure
// `out` is null, the reader's message is logged and the result is false.
bool parse(tavol::JSON::Value& out, std::string&& text);
bool parse(tavol::JSON::Value& out, const std::string& text);

template <class Byte> bool parse(tavol::JSON::Value& out, const std::vector<Byte>& bytes)
{
    return parse(out, std::string(bytes.begin(), bytes.end()));
}

} // namespace jqv::json
