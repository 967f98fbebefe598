#include "system/storage/StringSerializable.h"

#include "system/storage/Base64.h"

#include <vector>

namespace jqv {

std::string StringSerializable::serialize() const
{
    return base64::Encode(m_text.data(), static_cast<unsigned>(m_text.size()));
}

void StringSerializable::deserialize(const std::string& text)
{
    std::vector<unsigned char> bytes;
    if (base64::Decode(text, bytes)) {
        m_text.assign(bytes.begin(), bytes.end());
    } else {
        m_text.clear();
    }
}

} // namespace jqv
