#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace jqv {

class Resource;

// Receives the battle wipe's texture and keeps it for the game session; it lives until the answer.
class ResourceLoadDelegate : public engine::Ref {
public:
    static ResourceLoadDelegate* create();

    // Keeps a loaded texture, then lets the delegate go.
    void onLoadResource(const std::shared_ptr<Resource>& pResource);

private:
    ResourceLoadDelegate() = default;
};

} // namespace jqv
