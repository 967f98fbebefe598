/*
 * Checks that getFileData reads a file under the package root into a new array and reports its
 * length, and that it gives null when there is nothing to read. The fixture writes the files and
 * sets the root before it starts the resource manager.
 */
#include "../system/LogCapture.h"
#include "ResourceFixtures.h"

#include "resource/ResourceManager.h"
#include "resource/SvClCommonUtil.h"
#include "resource/resources/BinaryResource.h"

#include "engine/files/FileUtils.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::SvClCommonUtil;

class SvClCommonUtilTest : public testing::Test {
protected:
    SvClCommonUtilTest()
    {
        resourcetest::StorageContents()
            .file("table/motion.bin", "first")
            .file("empty.bin", "")
            .writeTo(m_root, "", "");
        engine::FileUtils::getInstance().setPackageRoot(m_root.path());
        jqv::ResourceManager::initialize();
    }

    ~SvClCommonUtilTest() override
    {
        jqv::ResourceManager::terminate();
        engine::FileUtils::destroyInstance();
    }

    testkit::TemporaryDirectory m_root{"game-filedata"};
};

TEST_F(SvClCommonUtilTest, GivesAFreshCopyOfTheFile)
{
    unsigned long size = 0;
    // The caller owns the array and must release it with delete[], hence the array form of
    // unique_ptr.
    std::unique_ptr<unsigned char[]> data(SvClCommonUtil::getFileData("table/motion.bin", "rb", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data.get(), data.get() + size), "first");

    // The changed text must come back, so an earlier read may not be reused; a leading "./" names
    // the same file.
    m_root.writeFile("table/motion.bin", "second!");
    data.reset(SvClCommonUtil::getFileData("./table/motion.bin", "rb", &size));
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data.get(), data.get() + size), "second!");
    data.reset(SvClCommonUtil::getFileData("table/motion.bin", "rb", nullptr));
    EXPECT_TRUE(data);
}

TEST_F(SvClCommonUtilTest, MissingOrEmptyFilesGiveNothing)
{
    LogCapture capture;
    // Starting from 5 shows that a failed call writes 0 itself.
    unsigned long size = 5;
    EXPECT_EQ(SvClCommonUtil::getFileData("none.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    size = 5;
    EXPECT_EQ(SvClCommonUtil::getFileData("empty.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

} // namespace
