/*
 * Tests the file helpers, from pure path string functions to reading, writing, renaming and
 * listing real files. The disk tests work inside a temporary directory owned by the fixture and
 * reach it through its path() helper. Failures are reported by return value, and where the test
 * captures the log, by log lines as well. The package test differs in that it changes the root
 * held by a shared FileUtils instance and has to undo that at its end.
 */
#include "../system/LogCapture.h"

#include "resource/File.h"
#include "resource/FileSystem.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace {

using jqv::File;
using jqv::FileSystem;

TEST(FileSystemPaths, Helpers)
{
    // These functions work on the text alone. NormalizePath removes one leading "./" and turns
    // backslashes into slashes, but leaves "a/./b" as it is. Name and folder are split at the last
    // slash only, so backslashes stay inside the name. The extension starts after the last dot of
    // the whole path, even one in a folder: "a.d/b" gives "d/b" and leaves "a".
    const struct {
        std::string path, normalized, name, dir, extension, withoutExtension;
    } cases[] = {
        {"./ui\\title\\bg.png", "ui/title/bg.png", "ui\\title\\bg.png", ".", "png", "./ui\\title\\bg"},
        {"././a", "./a", "a", "./.", "/a", "./"},
        {"./", "", "", ".", "/", ""},
        {"a/./b", "a/./b", "b", "a/.", "/b", "a/"},
        {"", "", "", "", "", ""},
        {"ui/title/", "ui/title/", "", "ui/title", "", "ui/title/"},
        {"bg.png", "bg.png", "bg.png", "", "png", "bg"},
        {"/bg.png", "/bg.png", "bg.png", "", "png", "/bg"},
        {"bg.", "bg.", "bg.", "", "", "bg"},
        {"bg", "bg", "bg", "", "", "bg"},
        {"bg.tar.gz", "bg.tar.gz", "bg.tar.gz", "", "gz", "bg.tar"},
        {"a.d/b", "a.d/b", "b", "a.d", "d/b", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileSystem::NormalizePath(c.path), c.normalized) << c.path;
        EXPECT_EQ(FileSystem::FileName(c.path), c.name) << c.path;
        EXPECT_EQ(FileSystem::FileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(FileSystem::FileExtention(c.path), c.extension) << c.path;
        EXPECT_EQ(FileSystem::RemoveFileExtention(c.path), c.withoutExtension) << c.path;
    }
}

class FileSystemTest : public testing::Test {
protected:
    // Only builds the name; nothing is created. An empty argument gives the directory with a
    // trailing slash.
    std::string path(const std::string& relative) const { return m_directory.path() + "/" + relative; }

    testkit::TemporaryDirectory m_directory{"game-fs"};
};

TEST_F(FileSystemTest, WritesAppendsReadsAndRemoves)
{
    const std::string file = path("data.bin");
    ASSERT_TRUE(FileSystem::WriteFile(file, "abc", 3));
    // Appending extends the file: "abc" and "de" give the 5 bytes read back below.
    ASSERT_TRUE(FileSystem::WriteAppendFile(file, "de", 2));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(FileSystem::ReadFile(file, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcde");
    EXPECT_EQ(FileSystem::GetFileSize(file), 5u);
    // A plain write replaces the old content, and reading into the used buffer replaces its five
    // bytes with one.
    ASSERT_TRUE(FileSystem::WriteFile(file, "z", 1));
    ASSERT_TRUE(FileSystem::ReadFile(file, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "z");
    EXPECT_TRUE(FileSystem::IsFileExist(file));
    EXPECT_FALSE(FileSystem::IsDirExist(file));
    EXPECT_TRUE(FileSystem::RemoveFile(file));
    EXPECT_FALSE(FileSystem::RemoveFile(file));
    EXPECT_FALSE(FileSystem::IsFileExist(file));
}

TEST_F(FileSystemTest, EmptyFileReadsAsTrueAndLeavesTheBytes)
{
    m_directory.writeFile("empty", "");
    // Filled beforehand to show that reading an empty file succeeds without touching the buffer. A
    // caller that reuses a buffer must clear it first or it will see old bytes.
    std::vector<unsigned char> bytes = {1, 2};
    EXPECT_TRUE(FileSystem::ReadFile(path("empty"), bytes));
    EXPECT_EQ(bytes.size(), 2u);
}

TEST_F(FileSystemTest, FailuresAreLogged)
{
    LogCapture capture;
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(FileSystem::ReadFile(path("missing"), bytes));
    EXPECT_TRUE(capture.contains("[FileSystem][Error] Open failure. : " + path("missing")));
    // A failed read logs twice, once for the open and once for the read as a whole.
    EXPECT_TRUE(capture.contains("[FileSystem][Error] FileSystem : " + path("missing") + " Read failure."));

    capture.clear();
    EXPECT_FALSE(FileSystem::WriteFile(path("no/such/dir"), "x", 1));
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains("Open failure. : " + path("no/such/dir")));
    EXPECT_TRUE(capture.contains("FileSystem : " + path("no/such/dir") + " Write failure."));

    capture.clear();
    // The failure value is the largest 32-bit number, not zero, so it must be tested for before
    // the result is used as a size.
    EXPECT_EQ(FileSystem::GetFileSize(path("missing")), 0xFFFFFFFFu);
    EXPECT_TRUE(capture.contains("[FileSystem][Error] Invalid File Handle. " + path("missing")));
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(FileSystemTest, CreateDirMakesOneLevel)
{
    jqv::log::LogOptions options;
    // Raises the threshold to warnings, so the check for an empty log cannot be upset by lines of
    // a lower level.
    options.filterLogLevel = "warning";
    LogCapture warnings(options);
    EXPECT_TRUE(FileSystem::CreateDir(path("one")));
    EXPECT_TRUE(FileSystem::IsDirExist(path("one")));
    EXPECT_TRUE(warnings.lines().empty());
    // The parent "two" does not exist, and CreateDir does not make it.
    EXPECT_FALSE(FileSystem::CreateDir(path("two/three")));
    EXPECT_TRUE(warnings.contains("[FileSystem][Warning] can't create directory " + path("two/three")));
}

TEST_F(FileSystemTest, ForceDirectoriesMakesTheFoldersLeadingToAFile)
{
    // Zero means success. The part after the last slash is taken as a file name and is not created
    // as a folder.
    EXPECT_EQ(FileSystem::ForceDirectories(path("a/b/c.txt")), 0);
    EXPECT_TRUE(FileSystem::IsDirExist(path("a/b")));
    EXPECT_FALSE(FileSystem::IsDirExist(path("a/b/c.txt")));
    // With a trailing slash no file name is left, so the last component becomes a folder too.
    EXPECT_EQ(FileSystem::ForceDirectories(path("x/y/")), 0);
    EXPECT_TRUE(FileSystem::IsDirExist(path("x/y")));
    EXPECT_EQ(FileSystem::ForceDirectories(""), -1);
    // An ordinary file in the place of a folder blocks the path.
    m_directory.writeFile("blocker", "");
    EXPECT_EQ(FileSystem::ForceDirectories(path("blocker/inner/file")), -1);
}

TEST_F(FileSystemTest, RenameMakesTheTargetFolders)
{
    m_directory.writeFile("from.txt", "content");
    EXPECT_TRUE(FileSystem::RenameFile(path("from.txt"), path("deep/er/to.txt")));
    EXPECT_TRUE(FileSystem::IsFileExist(path("deep/er/to.txt")));
    // The source was moved away above, so this rename fails, and it must not leave an empty target
    // folder behind.
    EXPECT_FALSE(FileSystem::RenameFile(path("from.txt"), path("other/to.txt")));
    EXPECT_FALSE(FileSystem::IsDirExist(path("other")));
}

TEST_F(FileSystemTest, TimesAndSizes)
{
    m_directory.writeFile("f", "12345");
    EXPECT_TRUE(FileSystem::SetLastUpdate(path("f"), 1468921769));
    EXPECT_EQ(FileSystem::GetLastUpdate(path("f")), 1468921769);
    std::uint32_t size = 0;
    long time = 0;
    EXPECT_TRUE(FileSystem::GetFileSizeAndLastUpdate(path("f"), size, time));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(time, 1468921769);
    // A recognisable value, to show that the output is left alone when the file is missing.
    size = 9;
    EXPECT_FALSE(FileSystem::GetFileSizeAndLastUpdate(path("none"), size, time));
    EXPECT_EQ(size, 9u);
    // A missing file gives time 0, in contrast to the size function and its large failure value.
    EXPECT_EQ(FileSystem::GetLastUpdate(path("none")), 0);
}

TEST_F(FileSystemTest, FindFilesListsFilesOnly)
{
    m_directory.writeFile("top.txt", "");
    m_directory.writeFile(".hidden", "");
    m_directory.writeFile("sub/inner.txt", "");
    m_directory.writeFile(".skipped/inner.txt", "");
    auto flat = FileSystem::FindFiles(path(""), false);
    // Sorted because the order in which a directory lists its entries is not fixed.
    std::sort(flat.begin(), flat.end());
    // Hidden files are listed, folders are not, and the results carry the directory prefix that
    // was passed in.
    EXPECT_EQ(flat, (std::vector<std::string>{path(".hidden"), path("top.txt")}));
    auto deep = FileSystem::FindFiles(path(""), true);
    std::sort(deep.begin(), deep.end());
    // The recursive search enters "sub" but not the folder whose name starts with a dot, although
    // a hidden file is still reported.
    EXPECT_EQ(deep, (std::vector<std::string>{path(".hidden"), path("sub/inner.txt"), path("top.txt")}));
    EXPECT_TRUE(FileSystem::FindFiles(path("missing/"), true).empty());
}

TEST_F(FileSystemTest, FileHandleModes)
{
    File file;
    // A handle that was never opened refuses writes and has size 0.
    EXPECT_FALSE(file.write("x", 1));
    EXPECT_EQ(file.size(), 0u);
    ASSERT_TRUE(file.open(path("h"), File::kWrite | File::kBinary));
    EXPECT_TRUE(file.write("hello", 5));
    EXPECT_EQ(file.size(), 5u);
    // Opens the same object again without closing it. Read combined with write must keep the
    // existing content, since the five bytes are read back below.
    ASSERT_TRUE(file.open(path("h"), File::kRead | File::kWrite | File::kBinary));
    // Zeroed so that the 4 bytes read are followed by a terminator when the buffer is turned into
    // a string.
    char buffer[8] = {};
    EXPECT_TRUE(file.seek(1, SEEK_SET));
    // From offset 1 only 4 of the 5 bytes remain, so a short count at the end of the file is a
    // normal result.
    EXPECT_EQ(file.read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer), "ello");
    file.close();
    EXPECT_EQ(file.read(buffer, sizeof buffer), 0u);
}

TEST_F(FileSystemTest, PackageFilesComeFromThePackageRoot)
{
    m_directory.writeFile("pkg/data/table.bin", "table");
    // The instance is shared by the whole process, so this root applies to any other code that
    // uses it until it is destroyed.
    engine::FileUtils::getInstance().setPackageRoot(path("pkg"));
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(FileSystem::IsFileExistInPackage("data/table.bin"));
    EXPECT_TRUE(FileSystem::ReadFileFromPackage("data/table.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "table");
    EXPECT_FALSE(FileSystem::IsFileExistInPackage("data/none.bin"));
    EXPECT_FALSE(FileSystem::ReadFileFromPackage("data/none.bin", bytes));
    // Drops the changed root so that later tests do not look in this test's directory. The checks
    // above are non-fatal ones, so this line is reached even when one of them fails.
    engine::FileUtils::destroyInstance();
}

} // namespace
