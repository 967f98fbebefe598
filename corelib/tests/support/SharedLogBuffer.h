#pragma once

#include <mutex>
#include <streambuf>
#include <string>

namespace tavol {
namespace testing {

// A stream buffer that other threads may write while the test reads it.
class SharedLogBuffer : public std::streambuf {
public:
    std::string text() const;
    bool contains(const std::string& part) const;
    int count(const std::string& part) const;
    void clear();

protected:
    int overflow(int character) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

private:
    // Guards m_text.
    mutable std::mutex m_mutex;
    std::string m_text;
};

} // namespace testing
} // namespace tavol
