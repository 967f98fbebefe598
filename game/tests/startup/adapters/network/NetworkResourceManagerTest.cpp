/*
 * Checks that a battle start empties the resource cache of what nobody uses. Two text files are
 * loaded, one of them still held by a shared pointer, and the session's battle message is then
 * called directly. The held file has to stay cached and the other has to go.
 */
#include "../../StartupFixture.h"

#include "battle/BattleSystem.h"
#include "network/NetworkSession.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "protocol/battle_quest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(NetworkResourceManagerTest, ABattleStartUnloadsTheResourcesNoOneHolds)
{
    StartupFixture startup;
    const std::string text = "kept in the cache";
    startup.harness().addPackageFile("held.txt", text);
    startup.harness().addPackageFile("dropped.txt", text);
    // Each listed size has to fit the file added: 0 for the empty list and 17 for the two texts.
    startup.harness().addPackageFile("filelist.txt",
                                     "0123abcd 0 ./binfilelist.txt 1400000000\n0123abcd " +
                                         std::to_string(text.size()) + " ./held.txt 1400000000\n0123abcd " +
                                         std::to_string(text.size()) + " ./dropped.txt 1400000000\n");
    startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();
    const std::shared_ptr<jqv::TextResource> held =
        jqv::ResourceManager::loadBlockWait<jqv::TextResource>("held.txt");
    ASSERT_NE(held, nullptr);
    // The returned pointer is gone at the end of this statement, so no one outside the cache holds
    // the file.
    ASSERT_NE(jqv::ResourceManager::loadBlockWait<jqv::TextResource>("dropped.txt"), nullptr);
    ASSERT_TRUE(jqv::ResourceManager::isCached("dropped.txt"));

    jqv::NetworkSession session(nullptr);
    session.S_GMCL_BATTLE_INITIALIZE(GmClProto::t_BattleSystemUID(1, 2));
    EXPECT_FALSE(jqv::ResourceManager::isCached("dropped.txt"));
    EXPECT_TRUE(jqv::ResourceManager::isCached("held.txt"));
    // The message above started a battle in the static system, which is ended here.
    jqv::BattleSystem::terminate();
}

} // namespace
