#include "corelib/file/File.h"
#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <string>

namespace tavol {
namespace {

class ResourceManagerLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_manager = new ResourceManager();
        m_manager->addPath("/nonexistent/tavol/");
        m_manager->addPath((m_directory.path() + "/").c_str());
    }

    void writeFile(const std::string& name, const std::string& content)
    {
        m_directory.writeFile(name, content);
    }

    testkit::TemporaryDirectory m_directory{"tavol-resources"};
    SmartPtr<ResourceManager> m_manager;
};

const char kNetworkConfig[] =
    "<PropertyList><Property Name=\"PingInterval\" Type=\"u32\" Value=\"5000\"/></PropertyList>";

TEST_F(ResourceManagerLoadTest, LoadsAConfigurationOnceAndRegistersIt)
{
    writeFile("network.xml", kNetworkConfig);
    SmartPtr<Config> config = m_manager->loadConfig("NetworkConfig", "network.xml");
    ASSERT_FALSE(config.isNull());
    EXPECT_EQ(config->getValue<unsigned int>("PingInterval"), 5000u);
    EXPECT_EQ(config->getLoadState(), Resource::LOAD_STATE_LOADED);

    EXPECT_EQ(m_manager->getResource<Config>("NetworkConfig"), config);
    EXPECT_EQ(m_manager->loadConfig("NetworkConfig", "other.xml"), config);
}

TEST_F(ResourceManagerLoadTest, UnfoundOrUncreatableFilesLoadNothing)
{
    writeFile("empty.xml", "");
    EXPECT_TRUE(m_manager->loadConfig("Missing", "missing.xml").isNull());
    EXPECT_TRUE(m_manager->loadConfig("Empty", "empty.xml").isNull());
    EXPECT_TRUE(m_manager->getResource<Config>("Empty").isNull());
    EXPECT_TRUE(m_manager->loadFile("MissingFile", "missing.txt").isNull());
}

TEST_F(ResourceManagerLoadTest, MalformedConfigurationRaisesTheParseError)
{
    writeFile("broken.xml", "<PropertyList>");
    EXPECT_THROW(m_manager->loadConfig("Broken", "broken.xml"), rapidxml::parse_error);
    EXPECT_TRUE(m_manager->getResource<Config>("Broken").isNull());
}

TEST_F(ResourceManagerLoadTest, LoadsFilesAndDocuments)
{
    writeFile("data.txt", "abc");
    writeFile("document.xml", kNetworkConfig);

    SmartPtr<foundation::File> file = m_manager->loadFile("Data", "data.txt");
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file->getSize(), 3u);

    SmartPtr<XML> document = m_manager->loadXML("Document", "document.xml");
    ASSERT_FALSE(document.isNull());
    EXPECT_TRUE(document->isLoaded());
    EXPECT_EQ(m_manager->loadXML("Document", "document.xml"), document);
}

TEST_F(ResourceManagerLoadTest, ANameOfAnotherClassIsNotReplaced)
{
    writeFile("document.xml", kNetworkConfig);
    SmartPtr<XML> document = m_manager->loadXML("Shared", "document.xml");
    ASSERT_FALSE(document.isNull());
    EXPECT_TRUE(m_manager->loadConfig("Shared", "document.xml").isNull());
    EXPECT_EQ(m_manager->getResource<XML>("Shared"), document);
}

} // namespace
} // namespace tavol
