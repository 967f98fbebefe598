#include "corelib/file/File.h"
#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"
#include "corelib/object/SmartPtr.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tavol {
namespace foundation {
namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override { m_path = m_directory.writeFile("file.bin", ""); }

    void writeContent(const std::string& content) { std::ofstream(m_path, std::ios::binary) << content; }

    testkit::TemporaryDirectory m_directory{"tavol-file"};
    std::string m_path;
};

TEST(FileModeTest, ModeBitsGiveTheStdioModeText)
{
    EXPECT_STREQ(File::getModeText(1), "r");
    EXPECT_STREQ(File::getModeText(5), "rb");
    EXPECT_STREQ(File::getModeText(0), "r+");
    EXPECT_STREQ(File::getModeText(3), "a");
    EXPECT_STREQ(File::getModeText(2), "a+");
}

TEST(FileModeTest, ClosedFilesReadNothing)
{
    File file;
    char data[4];
    EXPECT_TRUE(file.isEnd());
    EXPECT_EQ(file.read(data, 4), 0u);
    EXPECT_FALSE(file.readLine(data, 4));
    EXPECT_EQ(file.getSize(), 0u);
    EXPECT_EQ(file.close(), 0);
}

TEST(FileModeTest, MissingFileRaises)
{
    EXPECT_THROW(File("/nonexistent/tavol/file", 1), FileCantOpenException);
    EXPECT_FALSE(File::isExist("/nonexistent/tavol/file"));
}

TEST_F(FileTest, GetSizeRewindsToTheStart)
{
    writeContent("0123456789");
    File file(m_path.c_str(), File::MODE_READ_ONLY);
    char first[3] = {};
    file.read(first, 2);
    EXPECT_EQ(file.getSize(), 10u);
    EXPECT_EQ(file.read(first, 2), 2u);
    EXPECT_STREQ(first, "01");
}

TEST_F(FileTest, ReadsLinesUntilTheEnd)
{
    writeContent("one\ntwo\n");
    File file(m_path.c_str(), File::MODE_READ_ONLY);
    char line[16];
    ASSERT_TRUE(file.readLine(line, sizeof(line)));
    EXPECT_STREQ(line, "one\n");
    ASSERT_TRUE(file.readLine(line, sizeof(line)));
    EXPECT_FALSE(file.readLine(line, sizeof(line)));
    EXPECT_TRUE(file.isEnd());
}

TEST_F(FileTest, AppendModeWritesAtTheEnd)
{
    writeContent("ab");
    {
        File file(m_path.c_str(), File::MODE_READ_ONLY | File::MODE_APPEND);
        file.write("cd", 2);
        file.writeLine("ef");
    }
    File file(m_path.c_str(), File::MODE_READ_ONLY);
    char content[8] = {};
    EXPECT_EQ(file.read(content, 7), 6u);
    EXPECT_STREQ(content, "abcdef");
}

TEST_F(FileTest, ReadIntoBufferAddsAZeroWhenItFits)
{
    writeContent("0123456789");
    File file(m_path.c_str(), File::MODE_READ_ONLY);

    SmartPtr<Buffer> exact = new Buffer(11);
    file.read(exact.get());
    EXPECT_EQ(exact->getUsedSize(), 11u);
    EXPECT_EQ(exact->getStorage()[10], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(exact->getStorage().data())), "0123456789");

    SmartPtr<Buffer> tooSmall = new Buffer(10);
    EXPECT_NO_THROW(file.read(tooSmall.get()));
    EXPECT_EQ(tooSmall->getUsedSize(), 0u);
}

} // namespace
} // namespace foundation
} // namespace tavol
