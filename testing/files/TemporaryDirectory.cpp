#include "testing/files/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include <cstdlib>

namespace testkit {

TemporaryDirectory::TemporaryDirectory(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a temporary directory from " + pattern);
    }
    m_path = buffer.data();
} // namespace testkit

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
} // namespace testkit

std::string TemporaryDirectory::writeFile(const std::string& relativePath, const std::string& contents) const
{
    const std::filesystem::path target = std::filesystem::path(m_path) / relativePath;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + target.string());
    }
    return target.string();
} // namespace testkit

} // namespace testkit
