/*
 * Feeds telops from the box to a scrolling label, one at a time. Entering the scene builds the
 * background and label, subscribes to the box and starts the front telop; leaving undoes this.
 * When a scroll finishes, its telop is popped and the next one starts. When the box reports a new
 * telop, an idle strip starts at once, and a busy one gives way only to a smaller priority number.
 */
#include "hud/telop/TelopWindow.h"

#include "gui/SolidColorRectangle.h"
#include "hud/telop/TelopBox.h"
#include "hud/telop/TelopInfo.h"
#include "hud/telop/TelopLabel.h"
#include "system/localize/LocalizeText.h"

#include <string>
#include <vector>

namespace jqv {

namespace {

// Keeps the low eight bits rather than clamping, so 300 becomes 44 and -1 becomes 255.
std::uint8_t lowByte(const json11::Json& value)
{
    return static_cast<std::uint8_t>(static_cast<unsigned>(value.int_value()) & 0xFFu);
}

// The cast to a base-class method pointer holds only if the target passed with it really is a
// TelopWindow, as it is where this window passes itself.
TelopLabel::FinishCallback finishCallback()
{
    return static_cast<TelopLabel::FinishCallback>(&TelopWindow::onFinishTextAnimation);
}

} // namespace

TelopWindow* TelopWindow::create()
{
    auto* pWindow = new TelopWindow();
    if (!pWindow->init()) {
        return engine::finishCreate(pWindow, false);
    }
    pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return engine::finishCreate(pWindow, true);
}

bool TelopWindow::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    // The fallback is the member being set here, so without an enabled default entry the colour
    // stays as constructed.
    m_defaultColor = getLabelColor("default");
    return true;
}

void TelopWindow::setContentSize(const engine::Size& size)
{
    gui::Window::setContentSize(size);
    if (m_pBackground) {
        m_pBackground->setContentSize(size);
    }
    if (m_pLabel) {
        // A strip 640 wide gets a label 632 wide, centred to leave 4 on each side.
        m_pLabel->setContentSize(engine::Size(size.width - kLabelInset, size.height));
        m_pLabel->setPosition(size.width / 2.0f, size.height / 2.0f);
    }
}

engine::Color3B TelopWindow::getLabelColor(const std::string& key) const
{
    const json11::Json& entry =
        LocalizeText::get(kSettingsTable, std::vector<std::string>{kSettingsTable, "label_color", key});
    if (!entry.is_object() || !entry["enabled"].is_bool() || !entry["enabled"].bool_value()) {
        return m_defaultColor;
    }
    return engine::Color3B(lowByte(entry["red"]), lowByte(entry["green"]), lowByte(entry["blue"]));
}

engine::Color3B TelopWindow::getLabelColorPriority(int priority) const
{
    return getLabelColor("priority_" + std::to_string(priority));
}

bool TelopWindow::startTelop(bool interrupt)
{
    // Testing for an empty box first avoids front(), which would send or queue a request when it
    // finds nothing.
    if (!m_pLabel || TelopBox::empty()) {
        return false;
    }
    m_pTelop = TelopBox::front();
    if (!m_pTelop) {
        return false;
    }
    m_pLabel->setText(m_pTelop->message, getLabelColorPriority(m_pTelop->priority));
    m_pLabel->startScrollAnimation(interrupt);
    return true;
}

void TelopWindow::onFinishTextAnimation()
{
    // The pop must come first, or the start below would take the same telop again.
    TelopBox::pop(m_pTelop);
    startTelop(false);
}

void TelopWindow::onSyncTelopBox(const std::shared_ptr<TelopInfo>& pInfo)
{
    if (!pInfo) {
        return;
    }
    if (!m_pLabel || !m_pLabel->isScrolling() || !m_pTelop) {
        startTelop(false);
        return;
    }
    // With priority 3 on screen, an arriving 0 cuts it off for good and scrolls in as an
    // interruption, while another 3 waits its turn.
    if (!TelopBox::empty() && pInfo->priority < m_pTelop->priority) {
        TelopBox::pop(m_pTelop);
        startTelop(true);
    }
}

void TelopWindow::onEnter()
{
    gui::Window::onEnter();
    const engine::Size size = getContentSize();
    if (!m_pBackground) {
        m_pBackground = gui::SolidColorRectangle::create(0, 0, 0, kBackgroundAlpha, size);
        m_pBackground->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        addChildComponent(m_pBackground.get());
    }
    if (!m_pLabel) {
        m_pLabel = TelopLabel::create(this, finishCallback());
        addChildComponent(m_pLabel.get());
        // Applied again because the label did not exist when the size was first set.
        setContentSize(size);
    }
    scheduleUpdate();
    TelopBox::addSyncEvent(this, [this](const std::shared_ptr<TelopInfo>& pInfo) { onSyncTelopBox(pInfo); });
    m_pLabel->resetFinishCallback(this, finishCallback());
    // A telop cut off by an earlier exit was never popped, so if it is still at the front it
    // starts over here.
    startTelop(false);
}

void TelopWindow::onExit()
{
    // The listener captures a bare this, so it must be removed before the window can go away.
    TelopBox::removeSyncEvent(this);
    if (m_pLabel) {
        // The label holds this window through its callback; letting go breaks the loop.
        m_pLabel->resetFinishCallback(nullptr, nullptr);
        removeChildComponent(m_pLabel.get());
        m_pLabel = nullptr;
    }
    unscheduleUpdate();
    if (m_pBackground) {
        removeChildComponent(m_pBackground.get());
        m_pBackground = nullptr;
    }
    gui::Window::onExit();
}

void TelopWindow::update(float /*dt*/)
{
}

} // namespace jqv
