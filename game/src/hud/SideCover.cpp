/*
 * Keeps two tiled images that are shown when the first opaque window is created and hidden when
 * the last one closes. init() loads the texture settings and shuffles them, and each successful
 * enableSideCover() uses the front one and moves it to the back. WindowManager events drive the
 * switching while the cover is entered, and m_opaqueWindows records which windows still need it.
 * The instance is made on demand by getInstance() and kept until terminate().
 */
#include "hud/SideCover.h"

#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Gui.h"
#include "gui/TiledImage.h"
#include "gui/WindowAttribute.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/HUDLayoutManager.h"
#include "sprite/Sprite.h"
#include "system/localize/LocalizeText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace jqv {
namespace {

constexpr int kTopCentre = 20;
constexpr int kLeftMiddle = 33;
constexpr int kRightMiddle = 34;
using gui::WindowManager;

std::string settingKey(std::size_t index, const char* field)
{
    return "gui_bg_settings.setting_" + std::to_string(index) + "." + field;
}

} // namespace

const engine::Size SideCover::s_visibleSize(720.0f, 1104.0f);
engine::RefPtr<SideCover> SideCover::s_pInstance;

SideCover* SideCover::create()
{
    auto* pCover = new SideCover();
    return engine::finishCreate(pCover, pCover->init());
}

bool SideCover::initialize()
{
    return getInstance() != nullptr;
}

// A failed creation leaves the pointer null, so the next call tries again.
SideCover* SideCover::getInstance()
{
    if (!s_pInstance) {
        s_pInstance = create();
    }
    return s_pInstance.get();
}

void SideCover::terminate()
{
    if (s_pInstance) {
        // The static reference is dropped only after the removal, so the cover outlives its own
        // detaching.
        s_pInstance->removeFromParent();
        s_pInstance = nullptr;
    }
}

bool SideCover::init()
{
    if (!gui::Window::init()) {
        return false;
    }
    setAnchor(kTopCentre);
    setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    setContentSize(HUDLayoutManager::renderSize());
    readSettings();
    shuffleSettings();
    gui::TiledImage* pLeft = gui::TiledImage::create();
    gui::TiledImage* pRight = gui::TiledImage::create();
    if (!pLeft || !pRight) {
        return false;
    }
    m_pLeft = cc_make_shared(pLeft);
    m_pRight = cc_make_shared(pRight);
    for (gui::TiledImage* pImage : {pLeft, pRight}) {
        pImage->setTouchEnabled(true);
        pImage->setVisible(false);
        addChildComponent(pImage);
    }
    return true;
}

void SideCover::readSettings()
{
    const json11::Json& settings = LocalizeText::get(kSettingsTable, "gui_bg_settings");
    // A count beyond the table's own entries would only read empty entries.
    const int count = std::clamp(LocalizeText::get(kSettingsTable, "gui_bg_settings.num").int_value(), 0,
                                 static_cast<int>(settings.object_items().size()));
    // A missing name or scale reads as an empty string or 0 here; enableSideCover() turns such an
    // entry down.
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_settings.push_back(
            Setting{LocalizeText::get(kSettingsTable, settingKey(index, "name")).string_value(),
                    static_cast<float>(
                        LocalizeText::get(kSettingsTable, settingKey(index, "scale")).number_value())});
    }
}

void SideCover::shuffleSettings()
{
    // Walks up the list and swaps each entry with one at a random position from 0 to its own, so
    // an entry can end up anywhere; a list of none or one stays as it is.
    for (std::size_t i = 1; i < m_settings.size(); ++i) {
        const auto other = static_cast<std::size_t>(lrand48()) % (i + 1);
        std::swap(m_settings[i], m_settings[other]);
    }
}

float SideCover::stripWidth() const
{
    engine::Size usable = HUDLayoutManager::renderSize();
    if (DefaultFrontHUD::isInitialize()) {
        const DefaultFrontHUD& frontHud = *DefaultFrontHUD::getInstance();
        usable.height -= frontHud.getInfoBarSize().height + frontHud.getHomeBarSize().height;
    }
    const float scale = gui::CalcAdjustedScale(gui::kAdjustNodeSizeAspectFit, s_visibleSize, usable);
    // Half of the width the scaled design leaves of its own 720 goes to each side: a scale of 0.9
    // gives 720 - 648 = 72, so 36. A scale of 1 or more gives 0.
    const float uncovered = s_visibleSize.width - s_visibleSize.width * scale;
    return uncovered > 0.0f ? uncovered / 2.0f : 0.0f;
}

void SideCover::enableSideCover()
{
    if (m_settings.empty() || m_settings.front().textureName.empty()) {
        disableSideCover();
        return;
    }
    const Setting setting = m_settings.front();
    const float strip = stripWidth();
    Sprite* pSprite = strip > 0.0f ? Sprite::create(setting.textureName) : nullptr;
    const float spriteWidth = pSprite ? pSprite->getContentSize().width : 0.0f;
    // A scale or a sprite without width would make the strip endless.
    if (!pSprite || spriteWidth <= 0.0f || setting.scale <= 0.0f) {
        disableSideCover();
        return;
    }
    // The left image hangs by its right edge and the right one by its left, so width beyond the
    // strip runs outwards.
    m_pLeft->setAnchorRect(gui::Rect(0.0f, 0.0f, strip, 0.0f));
    m_pLeft->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    m_pLeft->setAnchor(kLeftMiddle);
    m_pRight->setAnchorRect(gui::Rect(0.0f, 0.0f, 0.0f, strip));
    m_pRight->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    m_pRight->setAnchor(kRightMiddle);
    // Whole tiles in unscaled units, rounded up: a strip of 36 at scale 0.5 with a sprite 64 wide
    // needs 72 / 64 = 1.125, so 2 tiles, 128 wide before scaling and 64 after. The height is
    // divided by the scale so that setScale() brings it back to the cover's own.
    const float tiles = std::ceil(strip / setting.scale / spriteWidth);
    const engine::Size size(tiles * spriteWidth, getContentSize().height / setting.scale);
    for (gui::TiledImage* pImage : {m_pLeft.get(), m_pRight.get()}) {
        pImage->setContentSize(size);
        pImage->setOriginalSprite(pSprite);
        pImage->setScale(setting.scale);
        pImage->setVisible(true);
    }
    if (m_settings.size() >= 2) {
        std::rotate(m_settings.begin(), m_settings.begin() + 1, m_settings.end());
    }
}

void SideCover::disableSideCover()
{
    m_pLeft->setVisible(false);
    m_pRight->setVisible(false);
}

void SideCover::onWindowCreated(const Args& pArgs)
{
    if (!pArgs || pArgs->state != WindowManager::Succeeded || !pArgs->window ||
        !pArgs->window->hasAttribute(gui::kWindowAttribute_Opaque)) {
        return;
    }
    // Further opaque windows just join the list, so the texture does not change while one is still
    // open.
    if (m_opaqueWindows.empty()) {
        enableSideCover();
    }
    m_opaqueWindows.push_back(pArgs->window);
}

void SideCover::onWindowClosed(const Args& pArgs)
{
    if (!pArgs || pArgs->state != WindowManager::Succeeded) {
        return;
    }
    // Closing a window that never joined the list erases nothing, and the cover stays as long as
    // another entry remains.
    const auto found = std::find(m_opaqueWindows.begin(), m_opaqueWindows.end(), pArgs->window);
    if (found != m_opaqueWindows.end()) {
        m_opaqueWindows.erase(found);
    }
    if (m_opaqueWindows.empty()) {
        disableSideCover();
    }
}

void SideCover::onEnter()
{
    gui::Window::onEnter();
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowCreated, this,
                                          engine::weakCallback(this, &SideCover::onWindowCreated));
    WindowManager::Event.addEventListener(WindowManager::kEventType_WindowClosed, this,
                                          engine::weakCallback(this, &SideCover::onWindowClosed));
}

void SideCover::onExit()
{
    WindowManager::Event.removeEventListener(this);
    // With the listeners gone no closing would be heard, so the list is emptied rather than left
    // holding windows.
    m_opaqueWindows.clear();
    disableSideCover();
    gui::Window::onExit();
}

} // namespace jqv
