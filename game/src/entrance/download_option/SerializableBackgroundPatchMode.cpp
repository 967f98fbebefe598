/*
 * Converts the mode to and from text through nameOf and modeNamed, writing a word in place of an
 * empty name.
 */
#include "entrance/download_option/SerializableBackgroundPatchMode.h"

namespace jqv::download_option {

std::string SerializableBackgroundPatchMode::serialize() const
{
    const std::string name = nameOf(m_mode);
    return name.empty() ? "unknown" : name;
}

void SerializableBackgroundPatchMode::deserialize(const std::string& text)
{
    m_mode = modeNamed(text);
}

} // namespace jqv::download_option
