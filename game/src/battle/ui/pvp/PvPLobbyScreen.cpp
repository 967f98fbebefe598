/*
 * Keeps a black rectangle and the fighters' plates as children and tells them apart by tag alone.
 * setupLayout gives the rectangle its size and has to come before insertCharacterInfo, which reads
 * the screen's width and origin to place a plate. fadeIn animates only the rectangle, while
 * fadeOut hands the exit to the plates.
 */
#include "battle/ui/pvp/PvPLobbyScreen.h"

#include "battle/ui/pvp/PvPLobbyCharacterInfo.h"
#include "gui/SolidColorRectangle.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"

namespace jqv::battlePvP {

PvPLobbyScreen* PvPLobbyScreen::create()
{
    auto* pScreen = new PvPLobbyScreen();
    return engine::finishCreate(pScreen, pScreen->init());
}

bool PvPLobbyScreen::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    gui::SolidColorRectangle* pBlack = gui::SolidColorRectangle::create(0, 0, 0, 255, engine::Size());
    // The rectangle is required: without it init fails.
    if (!pBlack) {
        return false;
    }
    pBlack->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(pBlack, 0, kBlackTag);
    return true;
}

void PvPLobbyScreen::setupLayout(const engine::Rect& rectangle, float)
{
    setContentSize(rectangle.size);
    setPosition(rectangle.origin);
    if (engine::Node* pBlack = getChildByTag(kBlackTag)) {
        pBlack->setContentSize(rectangle.size);
    }
}

void PvPLobbyScreen::insertCharacterInfo(int jobId, const ShapeInfo* pShape, int element, bool blue,
                                         const engine::Vec2& position, bool fadeOutLater)
{
    PvPLobbyCharacterInfo* pPlate = PvPLobbyCharacterInfo::create(jobId, pShape, element, blue);
    if (!pPlate) {
        return;
    }
    pPlate->setScale(kPlateScale);
    // Only the height of the position is used; the side alone decides x, the left edge for blue
    // and the right edge for red. Subtracting the screen's own y turns the height into a local
    // one: 500 on a screen at 120 gives 500 - 120 + 100 = 480.
    pPlate->setPosition(blue ? 0.0f : getContentSize().width, position.y - getPositionY() + kPlateRaise);
    addChildComponent(pPlate, kPlateZOrder, kPlateTag);
    pPlate->scrollIn(fadeOutLater);
}

void PvPLobbyScreen::fadeIn(float duration)
{
    engine::Node* pBlack = getChildByTag(kBlackTag);
    if (!pBlack) {
        return;
    }
    // An earlier fade ends with the rectangle hidden and clear, so both are reset to let the fade
    // run again.
    pBlack->setVisible(true);
    pBlack->setOpacity(std::uint8_t{255});
    pBlack->stopAllActions();
    pBlack->runAction(engine::Sequence::create({engine::Delay::create(duration / 2.0f),
                                                engine::FadeTo::create(duration / 2.0f, std::uint8_t{0}),
                                                engine::Hide::create()}));
}

void PvPLobbyScreen::fadeOut()
{
    // All plates share one tag, so a lookup by tag would reach just one of them; the children are
    // walked instead.
    for (engine::Node* pChild : getChildren()) {
        if (pChild->getTag() == kPlateTag) {
            if (auto* pPlate = dynamic_cast<PvPLobbyCharacterInfo*>(pChild)) {
                pPlate->fadeOut();
            }
        }
    }
}

std::size_t PvPLobbyScreen::getPlateCount() const
{
    // Plates that have slid away are still children and are counted too.
    std::size_t count = 0;
    for (const engine::Node* pChild : getChildren()) {
        count += pChild->getTag() == kPlateTag ? 1 : 0;
    }
    return count;
}

} // namespace jqv::battlePvP
