#pragma once

#include <string>

namespace testkit {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(const std::string& prefix = "engine");
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return m_path; }
    // Writes a file below the directory, making its folders; `relativePath` uses '/'.
    std::string writeFile(const std::string& relativePath, const std::string& contents) const;

private:
    std::string m_path;
};

} // namespace testkit
