#include "entrance/ReleaseScene_CharacterLogin.h"

namespace jqv {

ReleaseScene_CharacterLogin* ReleaseScene_CharacterLogin::create()
{
    auto* pScene = new ReleaseScene_CharacterLogin();
    return engine::finishCreate(pScene, pScene->init());
}

// The title background is not taken over: the stage stays empty.
void ReleaseScene_CharacterLogin::onInitializeEnd(const std::shared_ptr<Scene>&)
{
    activate();
}

} // namespace jqv
