/*
 * Builds the give-up offer as a small tree: the window holds the board, and the board holds the
 * text and the button. Creation runs from create through init to initComponents, which makes the
 * parts and leaves them hidden. onEnter then starts the opening animation and makes them visible,
 * so the parts must exist before the window enters the scene. The text is made once from the limit
 * and does not count down.
 */
#include "battle/ui/GiveUpWindow.h"

#include "base/logging/Log.h"
#include "base/utility/CheckedFormat.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/Rect.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace jqv {

const engine::Size GiveUpWindow::s_visibleSize(720.0f, 1280.0f);

namespace {

// Top, horizontal and vertical centre.
constexpr int kWindowAnchor = 52;
constexpr int kCentreAnchor = 48;
// Used for the layout and again as the end of the opening scale, so both must stay the same value.
constexpr float kBoardScale = 0.85f;
constexpr float kBoardLift = -150.0f;
constexpr float kTextLift = -100.0f;
constexpr float kButtonDrop = 125.0f;
// The text starts this far to the left of its place and slides back by the same amount.
constexpr float kTextShift = 200.0f;

// Gives an empty string when the table is not loaded or the entry is not a string; offerText then
// stops before any formatting.
std::string offerFormat()
{
    if (!LocalizeText::isInitialized()) {
        return {};
    }
    const json11::Json& value =
        LocalizeText::get(GiveUpWindow::kTextTable, std::string(GiveUpWindow::kTextKey));
    return value.is_string() ? value.string_value() : std::string();
}

} // namespace

GiveUpWindow* GiveUpWindow::create(engine::Ref* pTarget, gui::Component::EventAction handler,
                                   std::uint64_t limit)
{
    auto* pWindow = new GiveUpWindow();
    return engine::finishCreate(pWindow, pWindow->init(pTarget, handler, limit));
}

std::string GiveUpWindow::offerText(std::uint64_t limit)
{
    // The cast drops the fraction: 90000 gives 1.5 and so 1 minute, while a limit under 60000
    // gives 0.
    const auto minutes = static_cast<std::uint64_t>(static_cast<double>(limit) / 1000.0 / 60.0);
    const std::string format = offerFormat();
    if (format.empty()) {
        return {};
    }
    // The table decides the conversions: only one integer conversion is filled.
    const checked_format::Result result = checked_format::formatInteger64(format, minutes);
    if (!result.accepted) {
        // A refused format is logged but does not stop the window; whatever text the result
        // carries is still shown.
        log::push(log::Battle, log::Error, "GiveUpWindow: unusable format \"%s\"", format.c_str());
    }
    return result.text;
}

bool GiveUpWindow::init(engine::Ref* pTarget, gui::Component::EventAction handler, std::uint64_t limit)
{
    // The base comes first and the parts second; the handler can be attached below only because
    // initComponents has checked the button.
    if (!gui::Window::init() || !initComponents(limit)) {
        return false;
    }
    m_pButton->addEventHandler(pTarget, handler, gui::kEvent_TouchUpInside, nullptr);
    return true;
}

bool GiveUpWindow::initComponents(std::uint64_t limit)
{
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(s_visibleSize);
    setAnchor(kWindowAnchor);
    m_pBoard = ItemSelectorIcon::createPicture(kBoardPath);
    m_pText = gui::LabelTTF::create(offerText(limit), "Arial", 22.0f);
    m_pButton = gui::Button::create(kButtonPath, kButtonCoverPath);
    // Checked before any part is used or added. A missing board file does not end here, since
    // createPicture falls back to an empty image.
    if (!m_pBoard || !m_pText || !m_pButton) {
        return false;
    }
    m_pBoard->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pBoard->setScale(kBoardScale);
    m_pBoard->setAnchor(kCentreAnchor);
    m_pBoard->setTouchEnabled(false);
    m_pBoard->setVisible(false);
    m_pBoard->setAnchorRect(gui::Rect(kBoardLift, 0.0f, 0.0f, 0.0f));
    addChildComponent(m_pBoard, kBoardZOrder);

    m_pText->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    m_pText->setAnchor(kCentreAnchor);
    m_pText->setColor(75, 25, 50);
    m_pText->setAnchorRect(gui::Rect(kTextLift, 0.0f, 0.0f, 0.0f));
    m_pText->setTouchEnabled(false);
    m_pText->setVisible(false);
    // The text and the button hang from the board and not from the window, so the board's scale
    // applies to them too.
    m_pBoard->addChildComponent(m_pText);

    // The pressed look is tinted only if the button has a separate component for it.
    if (gui::Component* pPressed = m_pButton->getHighlightedComponent()) {
        pPressed->setColor(175, 175, 175);
    }
    m_pButton->setAnchor(kCentreAnchor);
    m_pButton->setAnchorRect(gui::Rect(kButtonDrop, 0.0f, 0.0f, 0.0f));
    m_pButton->setVisible(false);
    m_pBoard->addChildComponent(m_pButton);
    return true;
}

void GiveUpWindow::onEnter()
{
    gui::Window::onEnter();
    setupActions();
}

// Each part gets its start state first and is made visible last, so none shows at full strength
// before its fade. The board takes 0.1 seconds; the text and the button wait 0.15 and so follow
// it.
void GiveUpWindow::setupActions()
{
    m_pBoard->setOpacity(std::uint8_t{0});
    m_pBoard->setScale(0.75f);
    m_pBoard->runAction(engine::Sequence::create(
        {engine::Delay::create(0.0f),
         engine::Spawn::create({engine::FadeIn::create(0.1f), engine::ScaleTo::create(0.1f, kBoardScale)})}));
    m_pText->setOpacity(std::uint8_t{0});
    // The shift and the move cancel out: a text laid out at x 0 starts at -200 and ends at 0
    // again.
    m_pText->setPositionX(m_pText->getPositionX() - kTextShift);
    m_pText->runAction(engine::Sequence::create(
        {engine::Delay::create(0.15f),
         engine::Spawn::create(
             {engine::FadeIn::create(0.1f), engine::MoveBy::create(0.1f, engine::Vec2(kTextShift, 0.0f))})}));
    m_pButton->setOpacity(std::uint8_t{0});
    m_pButton->runAction(
        engine::Sequence::create({engine::Delay::create(0.15f), engine::FadeIn::create(0.2f)}));
    m_pBoard->setVisible(true);
    m_pText->setVisible(true);
    m_pButton->setVisible(true);
}

// The empty override keeps the base window's own key handling from running.
void GiveUpWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo*)
{
}

} // namespace jqv
