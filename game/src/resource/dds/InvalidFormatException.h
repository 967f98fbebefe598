/*
 * Carries the reason a format was rejected, with the full text built up front so what() only
 * returns it.
 */
#pragma once

#include <exception>
#include <string>

namespace jqv::dds {

class InvalidFormatException : public std::exception {
public:
    explicit InvalidFormatException(const std::string& detail) : m_message("Invalid Image Format:\n" + detail)
    {
    }

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace jqv::dds
