#pragma once

#include <string>

namespace jqv {

// A value that local storage keeps as text.
class ISerializable {
public:
    virtual std::string serialize() const = 0;
    virtual void deserialize(const std::string& text) = 0;

protected:
    // Never deleted through this interface.
    ~ISerializable() = default;
};

} // namespace jqv
