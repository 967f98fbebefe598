#pragma once

#include <string>
#include <vector>

namespace jqv {

// A loaded file of some kind, known by its normalised path.
class Resource {
public:
    explicit Resource(std::string name) : m_name(std::move(name)) {}
    virtual ~Resource() = default;

    const std::string& getName() const { return m_name; }

    // Takes the file's bytes and prepares the resource; false when it cannot be used.
    virtual bool load(std::vector<unsigned char>&& bytes) = 0;

private:
    std::string m_name;
};

} // namespace jqv
