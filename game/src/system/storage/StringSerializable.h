#pragma once

#include "system/storage/ISerializable.h"

namespace jqv {

// A plain text, stored as Base64 so that any bytes survive the file.
class StringSerializable final : public ISerializable {
public:
    StringSerializable() = default;
    explicit StringSerializable(std::string text) : m_text(std::move(text)) {}

    std::string serialize() const override;
    // A stored text that is not Base64 reads as "".
    void deserialize(const std::string& text) override;

    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};

} // namespace jqv
