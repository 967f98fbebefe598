/*
 * Shows a character's face between a background and a frame, with a loading animation while the
 * face is on its way. Setting a shape hides the old face, asks the port for a new one and starts a
 * delay; if no face is visible when the delay ends, the animation fades in. The face's arrival
 * stops it. The animation is itself loaded on entering the stage, so either resource may come
 * first, and each step checks what is already there.
 */
#include "gui/FaceIcon.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Button.h"
#include "gui/GUIType.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/port/FaceIconPort.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/actions/FadeIn.h"

namespace jqv::gui {

namespace {

// Drawing order from back to front: the frame covers the face's edges and the loading animation
// lies over everything.
constexpr int kBackgroundZ = 0;
constexpr int kFaceZ = 1;
constexpr int kFrameZ = 2;
constexpr int kLoadingZ = 3;

} // namespace

FaceIcon::FaceIcon() = default;

FaceIcon::~FaceIcon()
{
    // The scheduled lambda holds a bare this, so it must not outlive the icon.
    unschedule(kStartLoadingKey);
}

FaceIcon* FaceIcon::create()
{
    auto* pIcon = new FaceIcon();
    return engine::finishCreate(pIcon, pIcon->init());
}

// Shape and direction can be set in either order: setDir flips a face already shown, and a face
// arriving later takes the stored direction.
FaceIcon* FaceIcon::create(const ShapeInfo& shape, float size, int dir)
{
    FaceIcon* pIcon = create();
    if (pIcon) {
        pIcon->setShapeInfo(shape);
        pIcon->setDir(dir);
        pIcon->setContentSize(engine::Size(size, size));
    }
    return pIcon;
}

Button* FaceIcon::createButton()
{
    return wrapInButton(create());
}

Button* FaceIcon::createButton(const ShapeInfo& shape, float size, int dir)
{
    return wrapInButton(create(shape, size, dir));
}

// The button copies the icon's anchor and size as they are now; later changes to the icon are not
// passed on here.
Button* FaceIcon::wrapInButton(FaceIcon* pIcon)
{
    if (!pIcon) {
        return nullptr;
    }
    Button* pButton = Button::create(pIcon, nullptr);
    if (pButton) {
        pButton->setAnchorPoint(pIcon->getAnchorPoint());
        pButton->setContentSize(pIcon->getContentSize());
        pButton->setEnabledContentSize(true);
    }
    return pButton;
}

int FaceIcon::getGUIType() const
{
    return kGUI_FaceIcon;
}

bool FaceIcon::init()
{
    if (!Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setContentSize(engine::Size(kDefaultSize, kDefaultSize));
    // The icon itself takes no touches; a button around it does.
    setEnabled(false);
    setEnabledContentSize(true);
    return true;
}

void FaceIcon::onEnter()
{
    Component::onEnter();
    if (!m_pLoading) {
        ResourceManager::load<FlashResource>(kLoadingPath,
                                             engine::weakCallback(this, &FaceIcon::onLoadingResouce));
    }
    // Done on entering rather than in init, because create sets the final size after init has run.
    createForBackAndFlame();
}

// An equal shape returns early, so repeated calls neither hide the face nor send another request.
void FaceIcon::setShapeInfo(const ShapeInfo& shape)
{
    if (m_shape.equals(shape)) {
        return;
    }
    m_shape = shape;
    if (m_pFaceImage) {
        m_pFaceImage->setVisible(false);
    }
    // The callback's copy of this reference keeps the icon alive for as long as the port holds the
    // callback.
    const engine::RefPtr<FaceIcon> pSelf(this);
    FeaturePorts::get<FaceIconPort>().requestFaceIcon(
        m_shape, [pSelf](const std::shared_ptr<ShapeInfo>& pShape, Sprite* pFace) {
            pSelf->onLoadCompleteFaceIcon(pShape, pFace);
        });
    startLoading();
}

void FaceIcon::setDir(int dir)
{
    if (dir == m_dir) {
        return;
    }
    m_dir = dir;
    if (m_pFaceImage && m_pFaceImage->getSprite()) {
        m_pFaceImage->getSprite()->setFlippedX(m_dir == kDirMirror);
    }
}

// Replaces a pending start, so the delay counts from the latest call.
void FaceIcon::startLoading()
{
    unschedule(kStartLoadingKey);
    scheduleOnce([this](float) { onStartLoading(); }, kLoadingDelay, kStartLoadingKey);
}

void FaceIcon::stopLoading()
{
    if (m_pLoading) {
        m_pLoading->stop();
        m_pLoading->stopAllActions();
        m_pLoading->setVisible(false);
    }
}

// Each image is built once, at the size the icon has then; entering the stage again only retries
// one that is missing.
void FaceIcon::createForBackAndFlame()
{
    const auto make = [this](const char* path, int z) {
        std::shared_ptr<Image9Slice> pImage = cc_make_shared(Image9Slice::create(path));
        if (pImage) {
            pImage->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            pImage->set9SliceScaleSize(getContentSize());
            addChildComponent(pImage.get(), z);
        }
        return pImage;
    };
    if (!m_pBackground) {
        m_pBackground = make(kBackgroundPath, kBackgroundZ);
    }
    if (!m_pFrame) {
        m_pFrame = make(kFramePath, kFrameZ);
    }
}

void FaceIcon::onLoadingResouce(const std::shared_ptr<Resource>& pResource)
{
    const auto pFlash = std::dynamic_pointer_cast<FlashResource>(pResource);
    // Entering the stage twice before the load ends can bring two answers; the second finds the
    // player present and builds no other.
    if (!m_pLoading && pFlash) {
        m_pLoading = FlashPlayer::create(pFlash);
        if (m_pLoading) {
            m_pLoading->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            const float width = m_pLoading->getContentSize().width;
            // Fits the animation to the icon's width: an icon 100 wide with an animation 50 wide
            // gives a scale of 2. A zero width would divide by zero.
            if (width > 0.0f) {
                m_pLoading->setScale(getContentSize().width / width);
            }
            addChild(m_pLoading.get(), kLoadingZ);
        }
    }
    // The delay begun by setShapeInfo may have run out before the player existed, so it is started
    // again here.
    startLoading();
}

void FaceIcon::onStartLoading()
{
    // stopLoading doesn't cancel the delay, so a face that arrived in the meantime is caught here
    // and the animation stays hidden.
    if (!m_pLoading || (m_pFaceImage && m_pFaceImage->isVisible())) {
        return;
    }
    m_pLoading->stop();
    m_pLoading->play();
    m_pLoading->setVisible(true);
    // The fade starts from fully transparent; without this the animation would flash at its
    // previous opacity first.
    m_pLoading->setOpacity(static_cast<std::uint8_t>(0));
    m_pLoading->runAction(engine::FadeIn::create(kLoadingFadeIn));
}

void FaceIcon::onLoadCompleteFaceIcon(const std::shared_ptr<ShapeInfo>& pShape, Sprite* pFace)
{
    // Answers can arrive after the shape has changed again. One for an older shape is dropped, so
    // it can't replace the face now wanted.
    if (!pShape || !pShape->equals(m_shape) || !pFace) {
        return;
    }
    pFace->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    pFace->setFlippedX(m_dir == kDirMirror);
    pFace->setCascadeColorEnabled(true);
    pFace->setCascadeOpacityEnabled(true);
    if (m_pFaceImage) {
        m_pFaceImage->setSprite(pFace);
        m_pFaceImage->setVisible(true);
    } else {
        m_pFaceImage = cc_make_shared(Image::create(pFace));
        if (!m_pFaceImage) {
            return;
        }
        m_pFaceImage->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // The face is fitted by height, keeping its proportions: a face 200 high in an icon 100
        // high is scaled by 0.5.
        const float height = m_pFaceImage->getContentSize().height;
        if (height > 0.0f) {
            m_pFaceImage->setScale(getContentSize().height / height);
        }
        // Components cascade their opacity and colour, so the face takes the icon's as they change;
        // copying a displayed value in would apply it twice and keep a passing fade's for good.
        addChildComponent(m_pFaceImage.get(), kFaceZ);
    }
    stopLoading();
}

} // namespace jqv::gui
