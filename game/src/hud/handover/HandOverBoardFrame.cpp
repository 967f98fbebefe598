#include "hud/handover/HandOverBoardFrame.h"

#include "gui/Anchor.h"
#include "gui/Gui.h"
#include "gui/Image.h"
#include "hud/handover/HandOverPageParts.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace jqv {

namespace {

constexpr int kBackdropZOrder = 0;
constexpr int kBaseZOrder = 5;
constexpr std::uint8_t kBackdropOpacity = 125;
constexpr float kFadeSeconds = 0.1f;

} // namespace

bool HandOverBoardFrame::build(gui::Window& board)
{
    const engine::Size& design = gui::GetDefaultDesignSize();
    board.setAnchor(static_cast<int>(gui::Anchor::kCenter));
    board.setContentSize(design);
    const engine::Size backdrop(design.width / board.getScaleX(), design.height / board.getScaleY());
    m_pBackdrop = gui::SolidColorRectangle::create(0, 0, 0, 0, backdrop);
    m_pBase = handoverpage::makeSlice("gui/title/image9Slice/title_popup_base01.png",
                                      engine::Size(handoverpage::kPopupSize, handoverpage::kPopupSize));
    gui::Image* pDecoration = gui::Image::create("gui/title/title_popup_base01_parts.png");
    if (!m_pBackdrop || !m_pBase || !pDecoration) {
        return false;
    }
    m_pBackdrop->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pBackdrop->setPosition(design.width / 2, design.height / 2);
    m_pBackdrop->setTouchEnabled(true);
    board.addChildComponent(m_pBackdrop.get(), kBackdropZOrder);
    m_pBase->setPosition(design.width / 2, design.height / 2);
    board.addChildComponent(m_pBase.get(), kBaseZOrder);
    const engine::Size decoration = pDecoration->getContentSize();
    pDecoration->setPosition(handoverpage::kPopupSize - decoration.width / 2 - 5.0f,
                             5.0f + decoration.height / 2);
    m_pBase->addChildComponent(pDecoration, 0);
    m_pBase->setOpacity(0);
    return true;
}

void HandOverBoardFrame::addPage(gui::Component* pPage, int zOrder)
{
    const engine::Size& base = m_pBase->getContentSize();
    pPage->setPosition(base.width / 2, base.height / 2);
    m_pBase->addChildComponent(pPage, zOrder);
}

void HandOverBoardFrame::fadeIn()
{
    m_pBackdrop->runAction(engine::FadeTo::create(kFadeSeconds, kBackdropOpacity));
    m_pBase->runAction(engine::Sequence::create(
        {engine::Delay::create(kFadeSeconds), engine::FadeTo::create(kFadeSeconds, 255)}));
}

void HandOverBoardFrame::fadeOut(const std::function<void()>& onEnd)
{
    m_pBase->runAction(engine::ScaleTo::create(kFadeSeconds, 0.0f));
    m_pBackdrop->runAction(
        engine::Sequence::create({engine::FadeTo::create(kFadeSeconds, 0), engine::Call::create(onEnd)}));
}

} // namespace jqv
