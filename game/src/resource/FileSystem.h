#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

// Whole-file operations on local files and package files, file and directory tests, and the
// path helpers behind the resource manager's keys. Failures answer false or a neutral value.
class FileSystem {
public:
    static std::string GetPackageRootPath();

    static bool WriteFile(const std::string& path, const void* pData, unsigned length);
    static bool WriteAppendFile(const std::string& path, const void* pData, unsigned length);
    static bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes);
    static bool ReadFileFromPackage(const std::string& path, std::vector<unsigned char>& bytes);

    static std::uint32_t GetFileSize(const std::string& path);
    static bool RemoveFile(const std::string& path);
    static bool CreateDir(const std::string& path);
    static int ForceDirectories(const std::string& path);
    static bool IsFileExist(const std::string& path);
    static bool IsDirExist(const std::string& path);
    static bool IsFileExistInPackage(const std::string& path);

    static long GetLastUpdate(const std::string& path);
    static bool GetFileSizeAndLastUpdate(const std::string& path, std::uint32_t& size, long& time);
    static bool SetLastUpdate(const std::string& path, long time);
    static bool RenameFile(const std::string& from, const std::string& to);
    // `directory` is a prefix used as it is, so it ends with "/".
    static std::vector<std::string> FindFiles(const std::string& directory, bool recursive);

    static std::string FileName(const std::string& path);
    static std::string FileDir(const std::string& path);
    static std::string FileExtention(const std::string& path);
    static std::string RemoveFileExtention(const std::string& path);
    static std::string NormalizePath(const std::string& path);

private:
    static bool writeWithMode(const std::string& path, const void* pData, unsigned length, unsigned mode);
};

} // namespace jqv
