#pragma once

#include "standin/java/JObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QZ {

// Reads the fields of the SDK's Java objects by name, as the glue and its entry points do: a field
// that is absent or of another type gives 0, false or "". A string field that is set is logged as
// "c%sFieldValue %s" with its name, the secrets masked. Any thread.
class JavaFields {
public:
    static std::int32_t readInt(const standin::JObject& object, const char* name);
    static std::int64_t readLong(const standin::JObject& object, const char* name);
    // The low 32 bits of a 64-bit identifier.
    static std::uint32_t readId(const standin::JObject& object, const char* name);
    static bool readBoolean(const standin::JObject& object, const char* name);
    // "" for a null reference, with no line.
    static std::string readString(const standin::JObject& object, const char* name);
    // The texts of a list of strings; null elements are left out.
    static std::vector<std::string> readStrings(const standin::JValue& list);

    // How the value of a string field of that name may go into a log line.
    static std::string loggable(const std::string& name, const std::string& value);
};

} // namespace QZ
