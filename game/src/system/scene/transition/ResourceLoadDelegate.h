#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Texture;
}

namespace jqv {

// Receives the battle wipe's texture and keeps it for the game session; it lives until the answer.
class ResourceLoadDelegate : public engine::Ref {
public:
    static ResourceLoadDelegate* create();

    // Keeps a loaded texture, then lets the delegate go.
    void onLoadResource(engine::Texture* texture);

private:
    ResourceLoadDelegate() = default;
};

} // namespace jqv
