/*
 * Follows the two icon effect tables through the life of the item module: initialize() starts
 * their loading, the harness runs until they are filled, and terminate() empties them again.
 * startWith() has to supply the file contents before any load begins. The second test calls the
 * load functions directly, with no files in storage.
 */
#include "../resource/ResourceManagerFixture.h"

#include "item/ItemModule.h"
#include "item/equipment/icon/AuxiliaryEffectSettings.h"
#include "item/equipment/icon/ElementEffectSettings.h"
#include "resource/ResourceManager.h"

namespace {

namespace auxiliary = jqv::item::auxiliary::effect;
namespace element = jqv::item::element::effect;

class ItemModuleTest : public resourcetest::ResourceManagerFixture {
protected:
    // Waits until both tables have entries and gives false if the limit of 500 runs out. A file
    // with an empty list would never count as loaded here.
    bool loaded()
    {
        return m_harness.runUntil(
            [] { return !auxiliary::getSettings().empty() && !element::getSettings().empty(); }, 500);
    }
};

TEST_F(ItemModuleTest, TheIconEffectTablesLoadWithTheModuleAndGoWithIt)
{
    startWith(resourcetest::StorageContents()
                  .file(auxiliary::kFilePath, R"({"settings": [{"posx": 3}]})")
                  .file(element::kFilePath, R"({"header": {"interval": 0.5}, "body": [{"name": "fire"}]})"));
    jqv::item::initialize();
    EXPECT_TRUE(m_log.contains("[Item][Information] load equipment effect settings. began"));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(element::getHeader().interval, 0.5f);
    EXPECT_EQ(auxiliary::getSettings()[0].pos.x, 3.0f);

    jqv::item::terminate();
    EXPECT_TRUE(auxiliary::getSettings().empty());
    EXPECT_TRUE(element::getSettings().empty());
    // The header has to go back to zero too, not just the lists, or the old 0.5 would survive the
    // module.
    EXPECT_EQ(element::getHeader().interval, 0.0f);
    EXPECT_FALSE(jqv::ResourceManager::isCached(element::kFilePath));
}

TEST_F(ItemModuleTest, MissingEffectTablesLeaveNoEffects)
{
    startWith(resourcetest::StorageContents());
    EXPECT_FALSE(auxiliary::loadSettings());
    EXPECT_FALSE(element::loadSettings());
    EXPECT_TRUE(m_log.contains("[Item][Information] load equipment effect settings. not found"));
    EXPECT_TRUE(auxiliary::getSettings().empty());
    EXPECT_TRUE(element::getSettings().empty());
}

} // namespace
