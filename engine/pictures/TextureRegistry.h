#pragma once

#include "engine/gfx/Device.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {

class Texture;

// The live textures and what the director's device has yet to be given of them: textures whose
// pixels changed are uploaded, and deleted ones dropped, when the director synchronises before it
// renders a frame (and when it changes devices or its context comes back).
class TextureRegistry {
public:
    static TextureRegistry& getInstance();

    // By Texture only.
    void add(Texture* texture);
    void remove(Texture* texture);
    void requestUpload(Texture* texture);

    // Uploads what is pending and drops the deleted names.
    void synchronize(gfx::Device& device);
    // A new device holds nothing: every texture with pixels is uploaded at the next synchronize.
    void requestAll();
    // After a lost context the volatile textures come back by themselves; the others wait until
    // their owners give them pixels again (or were given them since the last synchronize).
    void requestVolatile();
    std::size_t getLiveCount() const;

private:
    TextureRegistry() = default;

    // Guards every member below; textures may be released on a loader thread.
    mutable std::mutex m_mutex;
    std::unordered_set<Texture*> m_live;
    std::unordered_set<Texture*> m_pending;
    std::vector<gfx::TextureId> m_deleted;
};

} // namespace engine
