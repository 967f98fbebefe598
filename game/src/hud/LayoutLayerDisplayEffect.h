#pragma once

#include "hud/LayoutLayer.h"

namespace jqv {

class FieldTouchEffect;

// Display effects such as the field's tap marker, which the field input reuses.
class LayoutLayerDisplayEffect : public LayoutLayer {
public:
    static LayoutLayerDisplayEffect& getInstance();

    // Not owned: it hangs in the layer.
    FieldTouchEffect* getTouchEffect() const { return m_pTouchEffect; }
    void setTouchEffect(FieldTouchEffect* pTouchEffect) { m_pTouchEffect = pTouchEffect; }

    // Takes every engine child out and forgets the tap marker with them.
    void renderClear() override;

private:
    LayoutLayerDisplayEffect() = default;

    FieldTouchEffect* m_pTouchEffect = nullptr;
};

} // namespace jqv
