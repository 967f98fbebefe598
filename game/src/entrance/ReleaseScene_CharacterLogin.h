#pragma once

#include "entrance/ReleaseScene_Entrance.h"

namespace jqv {

// The empty stage of the character login: the login run logs the character in and leads on to the
// game by itself.
class ReleaseScene_CharacterLogin : public ReleaseScene_Entrance {
public:
    // Autoreleased; null when the scene cannot be initialised.
    static ReleaseScene_CharacterLogin* create();

    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;

protected:
    ReleaseScene_CharacterLogin() = default;
    ~ReleaseScene_CharacterLogin() override = default;
};

} // namespace jqv
