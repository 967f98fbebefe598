#pragma once

#include "standin/java/JValue.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

// A JNI method signature read into its parameter and result types, each one JNI type text ("I",
// "Ljava/lang/String;", "[J", "V" for a void result).
class JniSignature {
public:
    // Nothing when the text is not a well-formed method signature.
    static std::optional<JniSignature> parse(const std::string& text);

    const std::vector<std::string>& parameters() const { return m_parameters; }
    const std::string& result() const { return m_result; }

    // True when the value may stand for the JNI type: a primitive of its own kind, a string (or
    // null) for "Ljava/lang/String;", a string array for "[Ljava/lang/String;", bytes for "[B", longs
    // for "[J", a string map for "Ljava/util/Map;", a list for a Vector or List, an object of that very
    // class, null for any reference, nothing but void for "V".
    static bool accepts(const std::string& type, const JValue& value);
    // Empty when the arguments and the result fit, else what does not.
    std::string mismatch(const std::vector<JValue>& arguments, const JValue* pResult) const;

private:
    std::vector<std::string> m_parameters;
    std::string m_result;
};

} // namespace standin
