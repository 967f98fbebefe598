/*
 * Builds and updates the window that presents one command skill: a base image, an inner window
 * with a plate and an icon per category, the name with its shadow, and an element icon. init loads
 * the category images hidden; setSkillInfo then picks the pair to show and writes the name, while
 * onReceivedElementInfo swaps the element icon. Both reach into m_pInner, m_plates and m_icons, so
 * init must have succeeded first, but they can run in either order. flashSkillButton lays a
 * short-lived sprite over the tab and leaves the other parts as they are.
 */
#include "battle/ui/CommandSkillNameTab.h"

#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "item/ItemPaths.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <array>
#include <cstdio>
#include <string>

namespace jqv {

namespace {

// Plates and icons are paired by index, and index i serves category i + 1, so both arrays must be
// reordered together. The numbers in the icon file names do not follow that order.
const std::array<const char*, CommandSkillNameTab::kCategoryCount> kPlatePaths{
    "gui/Battle/bat_actcom_parts01.png", "gui/Battle/bat_recoverycom_parts01.png",
    "gui/Battle/bat_assistcom_parts01.png"};
const std::array<const char*, CommandSkillNameTab::kCategoryCount> kIconPaths{
    "gui/common_base/icon/skill/skill_01.png", "gui/common_base/icon/skill/skill_03.png",
    "gui/common_base/icon/skill/skill_02.png"};
constexpr float kBaseX = -18.0f;
constexpr float kNameX = -35.0f;
constexpr float kIconGap = 15.0f;
constexpr float kElementGap = 75.0f;
constexpr float kFlashWidth = 340.0f;
constexpr float kFlashHeight = 72.0f;

} // namespace

CommandSkillNameTab* CommandSkillNameTab::create(unsigned kind)
{
    auto* pTab = new CommandSkillNameTab();
    return engine::finishCreate(pTab, pTab->init(kind));
}

// Defined here, where gui::Image is a complete type; the header only forward-declares it.
CommandSkillNameTab::~CommandSkillNameTab() = default;

bool CommandSkillNameTab::init(unsigned)
{
    if (!gui::Window::init()) {
        return false;
    }
    gui::Image* pBase = gui::Image::create("gui/Battle/bat_actcom_parts02.png");
    m_pInner = gui::Window::create();
    gui::LabelTTF* pName = gui::LabelTTF::create("", "Arial", 24.0f);
    gui::LabelTTF* pShadow = gui::LabelTTF::create("", "Arial", 24.0f);
    if (!m_pInner || !pName || !pShadow) {
        return false;
    }
    // The base image is optional, unlike the inner window and the two labels, whose absence makes
    // init fail.
    if (pBase) {
        pBase->setPositionX(kBaseX);
        addChildComponent(pBase, 10, kBaseTag);
    }
    m_pInner->setCascadeOpacityEnabled(true);
    m_pInner->setCascadeColorEnabled(true);
    addChildComponent(m_pInner.get(), 0, kInnerTag);
    for (const char* pPath : kPlatePaths) {
        gui::Image* pPlate = gui::Image::create(pPath);
        // An empty image takes the place of one that fails to load, so the vector keeps
        // kCategoryCount entries and setSkillInfo can index it without a check.
        if (!pPlate) {
            pPlate = gui::Image::create();
        }
        pPlate->setVisible(false);
        m_pInner->addChildComponent(pPlate, 0);
        m_plates.emplace_back(pPlate);
    }
    pName->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pName->setPositionX(kNameX);
    m_pInner->addChildComponent(pName, 20, kNameTag);
    pShadow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    pShadow->setFontFillColor(engine::Color3B(40, 30, 5));
    // The shadow sits one unit right of and below the name, at a lower order (10 against 20), so
    // the name is drawn over it.
    pShadow->setPosition(kNameX + 1.0f, -1.0f);
    m_pInner->addChildComponent(pShadow, 10, kShadowTag);
    for (const char* pPath : kIconPaths) {
        gui::Image* pIcon = gui::Image::create(pPath);
        if (!pIcon) {
            pIcon = gui::Image::create();
        }
        pIcon->setVisible(false);
        pIcon->setTouchEnabled(false);
        pIcon->setScale(0.75f);
        // Anchored at its right edge, the icon ends at x = -35 - 15 = -50 and grows to the left,
        // away from the name.
        pIcon->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        pIcon->setPosition(kNameX - kIconGap, pName->getPositionY());
        m_pInner->addChildComponent(pIcon, 20);
        m_icons.emplace_back(pIcon);
    }
    return true;
}

gui::LabelTTF* CommandSkillNameTab::getNameLabel() const
{
    return dynamic_cast<gui::LabelTTF*>(m_pInner->getChildByTag(kNameTag));
}

void CommandSkillNameTab::setSkillInfo(const std::string& name, int category, int level)
{
    // Category 2 shows index 1 and hides the other two; a category outside 1 to 3 hides them all.
    // Touch follows visibility for the plates, while the icons keep it off from init.
    for (int i = 0; i < kCategoryCount; ++i) {
        const bool shown = category == i + 1;
        m_plates[static_cast<std::size_t>(i)]->setVisible(shown);
        m_plates[static_cast<std::size_t>(i)]->setTouchEnabled(shown);
        m_icons[static_cast<std::size_t>(i)]->setVisible(shown);
    }
    char text[256];
    std::snprintf(text, sizeof(text), "%s  Lv.%d", name.c_str(), level);
    for (int tag : {kNameTag, kShadowTag}) {
        auto* pLabel = dynamic_cast<gui::LabelTTF*>(m_pInner->getChildByTag(tag));
        if (!pLabel) {
            continue;
        }
        pLabel->setText(text);
        const float width = pLabel->getContentSize().width;
        // Measured after the new text is set: a width of 370 gives 185 / 370 = 0.5. Shorter names
        // go back to 1, which clears the scale of an earlier long name.
        pLabel->setScale(width > kMaxNameWidth ? kMaxNameWidth / width : 1.0f);
    }
}

void CommandSkillNameTab::onReceivedElementInfo(int element)
{
    // The old icon goes first, so a skill without an element, or one whose image fails to load,
    // leaves none behind.
    m_pInner->removeChildComponentByTag(kElementTag);
    // A skill without an element has no icon to load.
    const std::string path = item::skill::generatePathFromSkillElement(element);
    gui::Image* pElement = path.empty() ? nullptr : gui::Image::create(path);
    if (!pElement) {
        return;
    }
    pElement->setPositionX(m_icons.front()->getPositionX() - kElementGap);
    m_pInner->addChildComponent(pElement, 10, kElementTag);
}

void CommandSkillNameTab::flashSkillButton(float scaleX, float scaleY, float duration)
{
    // Moves the content by 18 + 170 = 188 across and 36 up, half the flash size plus the base
    // image's offset.
    const engine::Mat4 shift =
        engine::Mat4::translation(-kBaseX + kFlashWidth / 2.0f, kFlashHeight / 2.0f, 0.0f);
    RenderSprite* pFlash = RenderSprite::create(this, engine::Size(kFlashWidth, kFlashHeight), shift);
    if (!pFlash) {
        return;
    }
    pFlash->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pFlash->setPositionX(kBaseX);
    pFlash->setScale(1.0f);
    pFlash->setOpacity(255);
    addChild(pFlash, 100);
    // The callback holds its own reference, so the sprite outlives its removal from the parent
    // until the call has finished.
    const engine::RefPtr<RenderSprite> pKeep(pFlash);
    pFlash->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::FadeOut::create(duration),
                                                         engine::ScaleTo::create(duration, scaleX, scaleY)}),
                                  engine::Call::create([pKeep]() { pKeep->removeFromParent(true); })}));
}

} // namespace jqv
