/*
 * These tests check how FileUtils maps package paths to files under a root directory, reads them,
 * and refuses paths of the wrong form. The fixture replaces the singleton, points it at a
 * temporary package with two files, and keeps a second directory for files outside the package.
 * Failures show as false or an empty string, and the last test looks up files from several threads
 * while the root is being set.
 */
#include "engine/files/FileUtils.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::destroyInstance();
        files().setPackageRoot(m_package.path());
        m_package.writeFile("sound/se/001_000_00001.wav", "RIFF");
        // The length is given because the content has a zero byte in the middle; without it the
        // string would end after "a". Reading must return all three bytes.
        m_package.writeFile("filelist.txt", std::string("a\0b", 3));
    }
    void TearDown() override { engine::FileUtils::destroyInstance(); }

    engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    testkit::TemporaryDirectory m_package;
    testkit::TemporaryDirectory m_outside;
};

TEST_F(FileUtilsTest, PackageFileIsFoundAndReadWhole)
{
    EXPECT_TRUE(files().isPackageFile("filelist.txt"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(files().readPackageFile("filelist.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("a\0b", 3));
}

TEST_F(FileUtilsTest, MissingFileOrDirectoryIsNotAPackageFile)
{
    // Filled beforehand to show that a failed read leaves the caller's buffer as it was.
    std::vector<std::uint8_t> bytes{1, 2};
    EXPECT_FALSE(files().isPackageFile("missing.txt"));
    EXPECT_FALSE(files().isPackageFile("sound/se"));
    EXPECT_FALSE(files().readPackageFile("missing.txt", bytes));
    EXPECT_EQ(bytes.size(), 2u);
}

TEST_F(FileUtilsTest, PathsThatCouldLeaveThePackageAreRefused)
{
    // The file really exists, so a refusal cannot be put down to a missing file.
    m_outside.writeFile("secret.txt", "x");
    const std::string escape =
        "../" + std::filesystem::path(m_outside.path()).filename().string() + "/secret.txt";
    // The form of the path decides, not what it leads to: "./filelist.txt" and the path with the
    // doubled slash would both reach existing files if the system resolved them, and are refused
    // all the same.
    for (const std::string& path :
         {escape, std::string("./filelist.txt"), std::string("sound//se/001_000_00001.wav"),
          std::string("sound\\se"), std::string(""), std::string("filelist.txt/"), std::string("a\nb")}) {
        EXPECT_FALSE(engine::FileUtils::isValidPackagePath(path)) << path;
        EXPECT_FALSE(files().isPackageFile(path)) << path;
    }
    EXPECT_TRUE(engine::FileUtils::isValidPackagePath("sound/se/001_000_00001.wav"));
}

TEST_F(FileUtilsTest, ResolveTakesAbsolutePathsAsTheyAreAndOthersFromThePackage)
{
    const std::string local = m_outside.writeFile("patch/bgm.ogg", "OggS");
    EXPECT_EQ(files().resolvePackagePath(local), local);
    EXPECT_EQ(files().resolvePackagePath("sound/se/001_000_00001.wav"),
              m_package.path() + "/sound/se/001_000_00001.wav");
    EXPECT_EQ(files().resolvePackagePath("sound/se/missing.wav"), "");
    // An absolute path is taken unchanged but must still exist; otherwise the result is empty, as
    // for a missing package file.
    EXPECT_EQ(files().resolvePackagePath(m_outside.path() + "/missing.ogg"), "");
}

TEST_F(FileUtilsTest, WithoutPackageRootNothingIsInThePackage)
{
    // An empty root means that there is no package, so even a name that was found before is now
    // unknown.
    files().setPackageRoot("");
    EXPECT_FALSE(files().isPackageFile("filelist.txt"));
}

TEST_F(FileUtilsTest, DestroyForgetsTheDirectories)
{
    files().setWritablePath(m_outside.path());
    files().setTemporaryPath(m_outside.path() + "/tmp");
    EXPECT_EQ(files().getWritablePath(), m_outside.path());
    EXPECT_EQ(files().getTemporaryPath(), m_outside.path() + "/tmp");
    engine::FileUtils::destroyInstance();
    // This call makes a new instance, which must not have kept the paths set on the old one.
    EXPECT_EQ(files().getWritablePath(), "");
    EXPECT_EQ(files().getPackageRoot(), "");
}

TEST_F(FileUtilsTest, ReadsFromSeveralThreadsWhileTheRootIsSet)
{
    std::vector<std::thread> readers;
    std::atomic<int> found{0};
    readers.reserve(4);
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Adds 1 for a lookup that succeeds. Four threads with 200 lookups give 800, so a
                // single failed lookup shows in the total.
                found += files().isPackageFile("filelist.txt");
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        // The root is set to the value it already has, so a lookup must succeed whether it runs
        // before, between or after these calls.
        files().setPackageRoot(m_package.path());
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(found.load(), 800);
}

} // namespace
