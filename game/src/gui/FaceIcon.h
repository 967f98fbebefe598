#pragma once

#include "gui/Component.h"

#include "field_avatar/ShapeInfo.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {
class FlashPlayer;
class Resource;
class Sprite;
} // namespace jqv

namespace jqv::gui {

class Button;
class Image;
class Image9Slice;

// A character's face, drawn from its appearance by the face icon service, on a background and under
// a frame. While the face is drawn a small loading animation fades in after 0.05 s; a face that comes
// sooner is shown without it. Only the face of the latest appearance is shown.
class FaceIcon : public Component {
public:
    enum Dir : int { kDirNormal = 0, kDirMirror = 1 };

    static constexpr float kDefaultSize = 48.0f;
    static constexpr float kLoadingDelay = 0.05f;
    static constexpr float kLoadingFadeIn = 0.15f;
    static constexpr const char* kStartLoadingKey = "FaceIcon::startLoading";
    static constexpr const char* kBackgroundPath = "gui/common_base/faceicon_bg.png";
    static constexpr const char* kFramePath = "gui/common_base/faceicon_frame.png";
    static constexpr const char* kLoadingPath = "gui/common_base/effect/efc_icon_loading.qxan";

    static FaceIcon* create();
    static FaceIcon* create(const ShapeInfo& shape, float size, int dir);
    static Button* createButton();
    static Button* createButton(const ShapeInfo& shape, float size, int dir);

    int getGUIType() const override;
    bool init() override;
    void onEnter() override;

    void setShapeInfo(const ShapeInfo& shape);
    const ShapeInfo& getShapeInfo() const { return m_shape; }
    void setDir(int dir);
    int getDir() const { return m_dir; }
    void startLoading();
    void stopLoading();

    Image* getFaceImage() const { return m_pFaceImage.get(); }
    Image9Slice* getBackground() const { return m_pBackground.get(); }
    Image9Slice* getFrame() const { return m_pFrame.get(); }
    FlashPlayer* getLoading() const { return m_pLoading.get(); }

protected:
    FaceIcon();
    ~FaceIcon() override;

private:
    static Button* wrapInButton(FaceIcon* pIcon);
    void createForBackAndFlame();
    void onLoadingResouce(const std::shared_ptr<Resource>& pResource);
    void onStartLoading();
    void onLoadCompleteFaceIcon(const std::shared_ptr<ShapeInfo>& pShape, Sprite* pFace);

    ShapeInfo m_shape;
    int m_dir = kDirNormal;
    std::shared_ptr<Image> m_pFaceImage;
    std::shared_ptr<Image9Slice> m_pBackground;
    std::shared_ptr<Image9Slice> m_pFrame;
    engine::RefPtr<FlashPlayer> m_pLoading;
};

} // namespace jqv::gui
