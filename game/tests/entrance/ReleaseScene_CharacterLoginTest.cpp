// The character login scene as the account login leads to it: an empty stage that takes nothing over.
#include "AccountLogInFixture.h"

#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/TitlePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::ReleaseScene_AccountLogIn;
using jqv::ReleaseScene_CharacterLogin;

// Whether a title background is anywhere under the node.
bool holdsTitleBackground(engine::Node* pNode)
{
    if (dynamic_cast<jqv::TitlePlayer*>(pNode)) {
        return true;
    }
    for (engine::Node* pChild : pNode->getChildren()) {
        if (holdsTitleBackground(pChild)) {
            return true;
        }
    }
    return false;
}

class CharacterLoginSceneTest : public AccountLogInFixture {};

TEST_F(CharacterLoginSceneTest, AnAccountWithACharacterReachesAnEmptyActiveStage)
{
    startAccountLogIn(true);
    ReleaseScene_AccountLogIn* pAccountLogIn = openAccountLogIn();
    ASSERT_NE(pAccountLogIn, nullptr);
    ASSERT_NE(pAccountLogIn->getBackGround(), nullptr);
    ASSERT_TRUE(finishPatch());
    harness().runFor(0.5);
    tap(pAccountLogIn->getStartButton());
    harness().runFor(1.2);
    jqv::login::forceStop();
    auto pList = std::make_shared<jqv::login::CharacterInfoList>();
    pList->emplace_back();
    jqv::login::characterListDelegate()(pList);

    ASSERT_TRUE(runUntilScene<ReleaseScene_CharacterLogin>());
    ReleaseScene_CharacterLogin* pScene = current<ReleaseScene_CharacterLogin>();
    EXPECT_TRUE(pScene->isActive());
    // The title background and build tag stay behind with the account login.
    EXPECT_EQ(pScene->getBackGround(), nullptr);
    EXPECT_EQ(pScene->getBuildTagLabel(), nullptr);
    EXPECT_FALSE(holdsTitleBackground(pScene));
    EXPECT_EQ(pScene->getRootNode(), nullptr);
    harness().runFor(1.0);
    EXPECT_EQ(current<ReleaseScene_CharacterLogin>(), pScene) << "the login run, not the scene, moves on";
}

} // namespace
