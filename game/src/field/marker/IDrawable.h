#pragma once

#include <string>

namespace jqv::field {

// Something that can put itself into another drawable of the same kind.
class IDrawable {
public:
    virtual ~IDrawable() = default;
    virtual const std::string& signature() const = 0;
    virtual void draw(IDrawable& target) = 0;

protected:
    IDrawable() = default;
    IDrawable(const IDrawable&) = default;
    IDrawable& operator=(const IDrawable&) = default;
};

} // namespace jqv::field
