#pragma once

#include "gui/Component.h"

#include <string>

namespace engine {
class Touch;
}

namespace jqv::gui {

class Button;
class Image9Slice;

// The vertical bar of a scroller: a track with a slider whose length is the share of the list in
// view and whose place is where the view is (ratio 1 at the top, 0 at the bottom), and a touch zone
// over it through which the list is dragged. In view mode 0 it fades out 0.5 s after the last
// change; mode 1 keeps it shown, mode 2 hides it and refuses drags.
class ScrollBar : public Component {
public:
    enum ViewMode : int {
        kViewMode_AutoHide = 0,
        kViewMode_Visible = 1,
        kViewMode_Invisible = 2,
    };

    static constexpr int kFadeActionTag = 100;
    static constexpr float kFadeDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.32f;
    static constexpr const char* kDefaultSliderImagePath = "gui/common_base/scrollbar_parts02.png";
    static constexpr const char* kDefaultTrackImagePath = "gui/common_base/scrollbar_parts01.png";

    static ScrollBar* create();
    static ScrollBar* create(const std::string& sliderImagePath, const std::string& trackImagePath);

    bool init() override;
    virtual bool init(const std::string& sliderImagePath, const std::string& trackImagePath);
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // A change within the float epsilon is no change (and keeps the fade timer running).
    void setSliderPositionRatio(float ratio);
    float getSliderPositionRatio() const { return m_sliderPositionRatio; }
    void setSliderLengthRatio(float ratio);
    float getSliderLengthRatio() const { return m_sliderLengthRatio; }
    // At least the bar's own width.
    void setDragTouchableWidth(float width);
    float getDragTouchableWidth() const { return m_dragWidth; }
    void setViewMode(ViewMode mode);
    ViewMode getViewMode() const { return m_viewMode; }
    void setImagesVisible(bool visible);

    bool isDragTouchInside(engine::Touch* pTouch) const;
    // True when the touch, inside the drag zone, starts moving the slider; it goes to the touch.
    bool startDraging(engine::Touch* pTouch);
    void updateDraging(engine::Touch* pTouch);
    void finishDraging() { m_dragging = false; }
    bool isDraging() const { return m_dragging; }

    Image9Slice* getSlider() const { return m_pSlider; }
    Image9Slice* getTrack() const { return m_pTrack; }
    Button* getDragArea() const { return m_pDragArea; }

protected:
    ScrollBar() = default;
    ~ScrollBar() override = default;

    void updateScrollBar();

private:
    float ratioAt(engine::Touch* pTouch) const;

    // Owned by the bar's child list.
    Image9Slice* m_pSlider = nullptr;
    Image9Slice* m_pTrack = nullptr;
    Button* m_pDragArea = nullptr;
    float m_dragWidth = 0.0f;
    float m_sliderPositionRatio = 0.0f;
    float m_sliderLengthRatio = 1.0f;
    float m_sinceRefresh = 0.0f;
    ViewMode m_viewMode = kViewMode_Visible;
    bool m_fading = false;
    bool m_dragging = false;
};

} // namespace jqv::gui
