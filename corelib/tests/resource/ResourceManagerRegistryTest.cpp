#include "corelib/resource/Resource.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/tests/support/EngineFixture.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tavol::Resource;
using tavol::ResourceManager;
using tavol::SmartPtr;
using tavol::StringSymbol;

class OtherResource : public Resource {};

class ResourceManagerRegistryTest : public ::testing::Test, protected tavol::testing::EngineFixture {
protected:
    ResourceManagerRegistryTest() : EngineFixture(Clock::Manual) {}

    void SetUp() override
    {
        m_resources = engine().search<ResourceManager>(tavol::Engine::TASK_ID_RESOURCE_MANAGER);
        ASSERT_FALSE(m_resources.isNull());
    }

    void TearDown() override { m_resources.destroy(); }

    SmartPtr<ResourceManager> m_resources;
};

TEST_F(ResourceManagerRegistryTest, RegisteredNameIsNeverReplaced)
{
    SmartPtr<Resource> first(new Resource());
    SmartPtr<Resource> second(new Resource());
    EXPECT_EQ(first->getLoadState(), Resource::LOAD_STATE_NONE);
    EXPECT_TRUE(m_resources->addResource(StringSymbol("DefaultConfig"), first));
    EXPECT_EQ(first->getLoadState(), Resource::LOAD_STATE_LOADED);
    EXPECT_FALSE(m_resources->addResource(StringSymbol("DefaultConfig"), second));
    EXPECT_EQ(m_resources->getResource<Resource>(StringSymbol("DefaultConfig")), first);
    EXPECT_FALSE(m_resources->addResource(StringSymbol("Null"), SmartPtr<Resource>()));
}

TEST_F(ResourceManagerRegistryTest, LookupGivesNullForUnknownNamesAndOtherClasses)
{
    EXPECT_NO_THROW(EXPECT_TRUE(m_resources->getResource<Resource>(StringSymbol("Unknown")).isNull()));
    m_resources->addResource(StringSymbol("Plain"), SmartPtr<Resource>(new Resource()));
    EXPECT_TRUE(m_resources->getResource<OtherResource>(StringSymbol("Plain")).isNull());
    EXPECT_FALSE(m_resources->getResource<Resource>(StringSymbol("Plain")).isNull());
}

TEST_F(ResourceManagerRegistryTest, RemoveAndClearDropTheEntries)
{
    SmartPtr<Resource> resource(new Resource());
    m_resources->addResource(StringSymbol("One"), resource);
    m_resources->addResource(StringSymbol("Two"), SmartPtr<Resource>(new Resource()));
    EXPECT_EQ(resource->getReferenceCount(), 2);
    EXPECT_TRUE(m_resources->removeResource(StringSymbol("One")));
    EXPECT_FALSE(m_resources->removeResource(StringSymbol("One")));
    EXPECT_EQ(resource->getReferenceCount(), 1);
    m_resources->clearResource();
    EXPECT_TRUE(m_resources->getResource<Resource>(StringSymbol("Two")).isNull());
}

TEST_F(ResourceManagerRegistryTest, EmptyPathListIsLoggedWithoutLineEnd)
{
    tavol::foundation::String<512u> path;
    EXPECT_FALSE(m_resources->getRealPath(path, "config.xml"));
    const std::string log = takeLog();
    const std::string tail = "] [ERROR] [RESOURCE_MGR] PathList is empty.";
    ASSERT_GE(log.size(), tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
}

TEST_F(ResourceManagerRegistryTest, RealPathIsTheFirstPrefixUnderWhichTheFileExists)
{
    const testkit::TemporaryDirectory folder{"resource-registry"};
    const std::string file = folder.writeFile("found.xml", "");

    m_resources->addPath("/nonexistent-prefix/");
    m_resources->addPath((folder.path() + "/").c_str());
    tavol::foundation::String<512u> path;
    EXPECT_TRUE(m_resources->getRealPath(path, "found.xml"));
    EXPECT_STREQ(path.c_str(), file.c_str());
    EXPECT_FALSE(m_resources->getRealPath(path, "missing.xml"));
    // A name that does not fit is not found, rather than cut to another file.
    EXPECT_FALSE(m_resources->getRealPath(path, (std::string("found.xml") + std::string(600, '/')).c_str()));
    EXPECT_EQ(takeLog(), "");
}

} // namespace
