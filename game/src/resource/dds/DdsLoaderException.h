#pragma once

#include <exception>
#include <string>

namespace jqv::dds {

// What the DDS reader raises about a file; the reader itself catches it.
class DdsLoaderException : public std::exception {
public:
    const char* what() const noexcept override { return m_message.c_str(); }

protected:
    explicit DdsLoaderException(std::string message) : m_message(std::move(message)) {}

private:
    std::string m_message;
};

} // namespace jqv::dds
