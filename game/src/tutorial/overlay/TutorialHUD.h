#pragma once

#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
}

namespace jqv {

namespace gui {
class SolidColorRectangle;
}

class TutorialArrow;
class TutorialNewHint;

// One tutorial layer: arrows and hints by tag at z 100, and a darkened frame of four touch-taking
// rectangles around a hole that fades to its target alpha at 255 per second.
class TutorialHUD : public gui::Window {
public:
    static constexpr int kOverlayZ = 100;
    static constexpr float kFadePerSecond = 255.0F;
    static constexpr float kArrowScale = 0.75F;

    // Autoreleased; the flag does not change the layer.
    static TutorialHUD* create(bool flag);

    // The four pieces around the hole in a screen of the size: top, bottom, left, right.
    static std::array<engine::Rect, 4> maskFrame(const engine::Size& screen, const engine::Rect& hole);

    // Null when the arrow cannot be made.
    TutorialArrow* startTutorial(float delay, int direction, int label, const engine::Vec2& position,
                                 const engine::Vec2& offset, int tag);
    TutorialArrow* startTutorial(float delay, int direction, int label, engine::Node* pTarget,
                                 const engine::Vec2& offset, int tag);
    void endTutorial(TutorialArrow* pArrow);
    TutorialNewHint* startNewHint(const engine::Vec2& position, const engine::Vec2& offset, int tag);
    void endNewHint(TutorialNewHint* pHint);

    void setMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha);
    void setMaskRect(const engine::Rect& hole);
    const engine::Rect& getHole() const { return m_hole; }
    const std::vector<engine::RefPtr<gui::SolidColorRectangle>>& getMaskPieces() const
    {
        return m_maskPieces;
    }
    bool isShowMask() const { return m_showMask; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    TutorialHUD() = default;
    TutorialArrow* addArrow(TutorialArrow* pArrow, int tag);
    void releasePieces();

    engine::Rect m_hole;
    std::vector<engine::RefPtr<gui::SolidColorRectangle>> m_maskPieces;
    bool m_showMask = false;
    std::uint8_t m_targetAlpha = 0;
};

} // namespace jqv
