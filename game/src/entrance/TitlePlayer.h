#pragma once

#include "entrance/TitleFlashPlayer.h"
#include "gui/SolidColorRectangle.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <array>
#include <memory>

namespace jqv {

class Resource;

// The animated title background: six flash layers with a parallax and a white fade plane, handed
// from entrance scene to entrance scene and driven through its play, login, gender and reset phases.
class TitlePlayer : public engine::Node {
public:
    enum LayerIndex : int {
        kLayerFar = 0,
        kLayerMiddle,
        kLayerBirds,
        kLayerShine,
        kLayerClose,
        kLayerSky,
        kLayerCount,
    };
    static constexpr int kFadePlaneZ = 30;

    static TitlePlayer* create();

    bool init() override;
    void switchToLoginState();
    void switchToGenderState();
    void checkSceneWarpTime();
    void continuePlay();
    void resetPlay();
    void onSingleLoopEnd(engine::Ref* pPlayer);
    void onGenderFadedIn();

    // Null while its animation has not arrived.
    TitleFlashPlayer* getLayer(LayerIndex index) const { return m_layers[index].get(); }
    gui::SolidColorRectangle* getFadePlane() const { return m_pFadePlane.get(); }
    // The animation file of a layer.
    static const char* fileOf(LayerIndex index);

protected:
    TitlePlayer() = default;
    ~TitlePlayer() override = default;

private:
    bool initFlashPlayers();
    bool initFadePlane();
    void onResourceLoaded(LayerIndex index, const std::shared_ptr<Resource>& pResource);
    template <class Step> void eachLayer(Step step) const;

    std::array<engine::RefPtr<TitleFlashPlayer>, kLayerCount> m_layers;
    engine::RefPtr<gui::SolidColorRectangle> m_pFadePlane;
    // Set when `init` fails after a load was asked for: the late answers then do nothing.
    bool m_failed = false;
};

} // namespace jqv
