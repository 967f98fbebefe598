/*
 * Answers the request for an account login scene with ReleaseScene_AccountLogIn.
 */
#include "startup/EntranceAccountLoginScene.h"

#include "entrance/ReleaseScene_AccountLogIn.h"

namespace jqv {

Scene* EntranceAccountLoginScene::createAccountLoginScene()
{
    return ReleaseScene_AccountLogIn::create();
}

} // namespace jqv
