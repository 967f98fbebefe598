#include "StartupFixture.h"

#include "character/CharacterManager.h"
#include "network/port/FeaturePorts.h"
#include "startup/HudFieldCharacters.h"
#include "startup/SceneFieldCharacters.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using jqv::character::CharacterManager;

TEST(FieldCharactersAdapters, TheFieldSceneGetsTheManagersCharactersNodeEveryTime)
{
    engine::testing::Harness harness;
    jqv::SceneFieldCharacters characters;
    engine::Node* pNode = characters.getCharactersNode();
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode, CharacterManager::getInstance().getCharactersNode());
    EXPECT_EQ(pNode, characters.getCharactersNode());
    // The scene waits until the server has put the own character on the field.
    EXPECT_FALSE(characters.hasOwnCharacter());
    CharacterManager::getInstance().setToAddNode(nullptr);
}

TEST(FieldCharactersAdapters, TheOptionPagesCountBecomesTheDisplayLimit)
{
    jqv::HudFieldCharacters characters;
    const unsigned before = CharacterManager::getInstance().getDisplayLimiter().getLimit();
    const std::pair<int, unsigned> counts[] = {{12, 12u}, {0, 0u}, {-5, 0u}};
    for (const auto& [count, limit] : counts) {
        characters.setDisplayLimitOfCharacters(count);
        EXPECT_EQ(CharacterManager::getInstance().getDisplayLimiter().getLimit(), limit) << count;
    }
    CharacterManager::getInstance().setDisplayLimitOfCharacters(before);
}

TEST(FieldCharactersAdapters, TheStartUpAnswersTheSceneAndTheOptionPageFromTheCharacterManager)
{
    StartupFixture startup;
    EXPECT_NE(
        dynamic_cast<jqv::SceneFieldCharacters*>(&jqv::FeaturePorts::get<jqv::FieldSceneCharactersPort>()),
        nullptr);
    EXPECT_NE(dynamic_cast<jqv::HudFieldCharacters*>(&jqv::FeaturePorts::get<jqv::FieldCharactersPort>()),
              nullptr);
}

} // namespace
