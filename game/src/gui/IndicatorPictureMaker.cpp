/*
 * Lets the indicators draw with toolkit images and flip animations through the interface they
 * know. Images go out directly as nodes, while a flip animation is wrapped in an adapter that
 * forwards each call to it.
 */
#include "gui/IndicatorPictureMaker.h"

#include "gui/FlipAnimation.h"
#include "gui/Image.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {

namespace {

// The indicator's emblem over the toolkit's flip animation, which it keeps alive.
class ToolkitFlipAnimation final : public indicator::IndicatorPictures::FlipAnimation {
public:
    explicit ToolkitFlipAnimation(gui::FlipAnimation* pAnimation) : m_pAnimation(pAnimation) {}

    // The node is lent, not handed over: the adapter keeps its own reference, so the animation
    // survives being taken out of the scene while the adapter lives.
    engine::Node* getNode() const override { return m_pAnimation.get(); }
    void setPlayListFrameName(const std::vector<std::string>& frameNames) override
    {
        m_pAnimation->setPlayListFrameName(frameNames);
    }
    void play() override { m_pAnimation->play(); }
    void stop() override { m_pAnimation->stop(); }
    void setLoopPlayEnable(bool loop) override { m_pAnimation->setLoopPlayEnable(loop); }
    void setTouchEnabled(bool enabled) override { m_pAnimation->setTouchEnabled(enabled); }

private:
    engine::RefPtr<gui::FlipAnimation> m_pAnimation;
};

} // namespace

engine::Node* IndicatorPictureMaker::createImage(const std::string& path)
{
    return Image::create(path);
}

std::shared_ptr<IndicatorPictureMaker::FlipAnimation>
IndicatorPictureMaker::createFlipAnimation(const std::string& path, float secondsPerFrame)
{
    gui::FlipAnimation* pAnimation = gui::FlipAnimation::create(path, secondsPerFrame);
    // Checked before wrapping, because the adapter's forwarding calls use the animation without
    // testing it.
    if (!pAnimation) {
        return nullptr;
    }
    return std::make_shared<ToolkitFlipAnimation>(pAnimation);
}

} // namespace jqv::gui
