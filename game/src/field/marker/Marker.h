#pragma once

#include "field/marker/DrawNode.h"
#include "field/marker/MarkerType.h"
#include "flash/player/FlashPlayer.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {
class Resource;
} // namespace jqv

namespace jqv::field {

// One kind of move marker: an animation that fades in on the tapped tile, and for the no-movement
// kind blinks once and hides itself.
class Marker final : public DrawNode {
public:
    static Marker* create(MarkerType type);
    static std::string getResourcePath(MarkerType type);

    // True: starts loading the animation; the marker is empty until it arrives.
    bool initialize();
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);
    void show(float fadeIn);
    void hide(float fadeOut);
    void onFadeOut();

    MarkerType getType() const { return m_type; }
    bool isShowing() const { return m_showing; }
    FlashPlayer* getPlayer() const { return m_pPlayer.get(); }

private:
    explicit Marker(MarkerType type) : m_type(type) {}
    ~Marker() override;

    MarkerType m_type;
    engine::RefPtr<FlashPlayer> m_pPlayer;
    bool m_showing = false;
};

} // namespace jqv::field
