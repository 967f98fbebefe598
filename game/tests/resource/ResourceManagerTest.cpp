#include "../system/LogCapture.h"

#include "resource/BinaryResource.h"
#include "resource/Json11Resource.h"
#include "resource/ResourceManager.h"

#include "engine/testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

using namespace jqv;

class ResourceManagerTest : public testing::Test {
protected:
    ResourceManagerTest()
    {
        ResourceManager::initialize();
        ResourceManager::getInstance()->setRootDirectory(m_root.path());
    }

    ~ResourceManagerTest() override { ResourceManager::terminate(); }

    engine::testing::TemporaryDirectory m_root{"game-resources"};
};

TEST_F(ResourceManagerTest, LoadsJsonAndCachesByNormalisedPath)
{
    m_root.writeFile("json_resource/table.json", R"({"key": "value"})");
    ResourceManager* manager = ResourceManager::getInstance();
    const auto table = manager->loadBlockWait<Json11Resource>("./json_resource/table.json");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isSucceed());
    EXPECT_EQ(table->getJson()["key"].string_value(), "value");
    EXPECT_EQ(manager->loadBlockWait<Json11Resource>("json_resource/table.json"), table);
    manager->unload("./json_resource/table.json");
    EXPECT_NE(manager->loadBlockWait<Json11Resource>("json_resource/table.json"), table);
    EXPECT_EQ(table->getJson()["key"].string_value(), "value");
}

TEST_F(ResourceManagerTest, BrokenJsonLoadsWithANullValue)
{
    LogCapture capture;
    m_root.writeFile("broken.json", "{");
    const auto broken = ResourceManager::getInstance()->loadBlockWait<Json11Resource>("broken.json");
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->isSucceed());
    EXPECT_TRUE(broken->getJson().is_null());
    EXPECT_TRUE(capture.contains("[Resource][Error] ---------------------------\nJson source:\n{\nError message:\n"));
}

TEST_F(ResourceManagerTest, MissingAndEmptyFilesGiveNothing)
{
    LogCapture capture;
    m_root.writeFile("empty.bin", "");
    ResourceManager* manager = ResourceManager::getInstance();
    EXPECT_FALSE(manager->loadBlockWait<BinaryResource>("missing.bin"));
    EXPECT_TRUE(capture.contains("[Resource][Error] loadBlockWait : Not found storage. : missing.bin"));
    EXPECT_FALSE(manager->loadBlockWait<BinaryResource>("empty.bin"));
    EXPECT_TRUE(capture.contains("[Resource][Error] loadBlockWait : failed to load. : empty.bin"));
    EXPECT_FALSE(manager->isExist<BinaryResource>("missing.bin"));
    EXPECT_TRUE(manager->isExist<BinaryResource>("./empty.bin"));
}

TEST_F(ResourceManagerTest, BinaryResourceHoldsTheBytes)
{
    m_root.writeFile("data/raw.bin", std::string("a\0b", 3));
    const auto raw = ResourceManager::getInstance()->loadBlockWait<BinaryResource>("data/raw.bin");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->getFileData(), (std::vector<unsigned char>{'a', 0, 'b'}));
}

TEST_F(ResourceManagerTest, UnusedResourcesAreDropped)
{
    m_root.writeFile("kept.bin", "k");
    m_root.writeFile("dropped.bin", "d");
    ResourceManager* manager = ResourceManager::getInstance();
    const auto kept = manager->loadBlockWait<BinaryResource>("kept.bin");
    const auto* dropped = manager->loadBlockWait<BinaryResource>("dropped.bin").get();
    manager->unloadUnusedResources();
    EXPECT_EQ(manager->loadBlockWait<BinaryResource>("kept.bin"), kept);
    EXPECT_NE(manager->loadBlockWait<BinaryResource>("dropped.bin").get(), dropped);
}

} // namespace
