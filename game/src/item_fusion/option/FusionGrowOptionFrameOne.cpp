/*
 * Builds one side of the option frame, a fitted name above a box of option lines, and plays a glow
 * over each part. init finds the layout's parts, setup fills and sizes them, and prepareGlows
 * makes the actions that actionStart runs on the two front images. The side counts as finished
 * when the glow over the lines ends or when it is skipped, whichever comes first. finish lets only
 * the first of these reach the callback.
 */
#include "item_fusion/option/FusionGrowOptionFrameOne.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "item/FusionItemOne.h"
#include "item/ItemPrefixName.h"
#include "item_fusion/FusionAdditive.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <cstdint>

namespace jqv {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kFrontOpacity = 140;
constexpr float kEaseRate = 3.0F;
constexpr float kNameSeconds = 0.95F;
constexpr float kLinesSeconds = 0.65F;
constexpr float kFitMargin = 20.0F;
constexpr float kNameMargin = 200.0F;
constexpr float kLineMargin = 40.0F;
constexpr float kLinesPadding = 80.0F;
constexpr float kLineFontSize = 28.0F;

// Makes one glow: the image grows to 1.2 times its width and to scaleY in height while it fades
// out. Both parts share the same time and easing, so they end together.
engine::FiniteTimeAction* glow(float seconds, float scaleY)
{
    return engine::Spawn::create(
        {engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(seconds, 1.2F, scaleY),
                              kEaseRate),
         engine::Ease::create(engine::EaseKind::Out, engine::FadeOut::create(seconds), kEaseRate)});
}

} // namespace

FusionGrowOptionFrameOne* FusionGrowOptionFrameOne::create(const FusionItemOne& item,
                                                           std::function<void()> endCallback)
{
    auto* pSide = new FusionGrowOptionFrameOne();
    return engine::finishCreate(pSide, pSide->init(item, std::move(endCallback)));
}

void FusionGrowOptionFrameOne::fitLabel(gui::Label& label, float width)
{
    // With a width of 300 there are 280 available, so a label 400 wide is scaled to 0.7 and one
    // 200 wide stays at 1.0. A width below the margin gives scale 0 rather than a negative one,
    // and an empty label avoids the division.
    const float labelWidth = label.getContentSize().width;
    const float available = width - kFitMargin;
    label.setScale(labelWidth > 0.0F && available < labelWidth ? std::max(available, 0.0F) / labelWidth
                                                               : 1.0F);
}

bool FusionGrowOptionFrameOne::init(const FusionItemOne& item, std::function<void()> endCallback)
{
    if (!Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    // The order of the test matters: initComponent uses m_pRoot unchecked and is reached only when
    // the layout exists.
    if (!m_pRoot || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowOptionFrameOne: cannot build %s", kLayoutFile);
        return false;
    }
    m_endCallback = std::move(endCallback);
    addChildComponent(m_pRoot.get());
    setup(item);
    prepareGlows();
    return true;
}

// Only the glow over the lines carries a call to this side; the name's glow has none, so it needs
// no stop here.
FusionGrowOptionFrameOne::~FusionGrowOptionFrameOne()
{
    // The lines' call reaches this side unretained: it never runs after the side has gone.
    if (engine::Node* pRunning = m_pLinesGlow ? m_pLinesGlow->getTarget() : nullptr) {
        pRunning->stopAction(m_pLinesGlow.get());
    }
}

void FusionGrowOptionFrameOne::prepareGlows()
{
    m_pNameGlow = glow(kNameSeconds, 1.7F);
    // The end hangs on this glow alone. It takes 0.65 seconds against 0.95 for the name's, so the
    // side reports its end about 0.3 seconds before the name stops glowing.
    m_pLinesGlow =
        engine::Sequence::create({glow(kLinesSeconds, 1.35F), engine::Call::create([this] { finish(); })});
}

bool FusionGrowOptionFrameOne::initComponent()
{
    // The parts belong to the layout tree under m_pRoot, and these plain pointers rely on it. All
    // eight are required, since setup and actionStart use them without a check.
    m_pGroupOptionName = m_pRoot->findChildComponentByName<gui::Group>("groupOptionName");
    m_pNameFront = m_pRoot->findChildComponentByName<gui::Image>("image9BGOptionNameFront");
    m_pName = m_pRoot->findChildComponentByName<gui::Image>("image9BGOptionName");
    m_pLabelOptionName = m_pRoot->findChildComponentByName<gui::Label>("labelOptionName");
    m_pGroupSkillName = m_pRoot->findChildComponentByName<gui::Group>("groupOptionSkillName");
    m_pSkillNameFront = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BGOptionSkillNameFront");
    m_pSkillName = m_pRoot->findChildComponentByName<gui::Image9Slice>("image9BGOptionSkillName");
    m_pGroupSkillNameLabel = m_pRoot->findChildComponentByName<gui::Group>("groupOptionSkillNameLabel");
    return m_pGroupOptionName && m_pNameFront && m_pName && m_pLabelOptionName && m_pGroupSkillName &&
           m_pSkillNameFront && m_pSkillName && m_pGroupSkillNameLabel;
}

void FusionGrowOptionFrameOne::setup(const FusionItemOne& item)
{
    m_pLabelOptionName->setText(item::createPrefixName(item.getCoreDetails(), item.getPotentialPowerTable()));
    // Two margins add up: in a group 600 wide the name is offered 400, and fitLabel takes off 20
    // more, leaving 380.
    fitLabel(*m_pLabelOptionName, m_pGroupSkillName->getContentSize().width - kNameMargin);
    m_pGroupOptionName->setContentSize(m_pName->getContentSize());
    // Three passes set the order of the lines: the common names of all cores, then their special
    // names, then the skills. Two cores with both names and one skill give five lines, while an
    // empty name gives none.
    for (const CoreDetail& core : item.getCoreDetails()) {
        addLine(item::createPrefixCommonName(core));
    }
    for (const CoreDetail& core : item.getCoreDetails()) {
        addLine(item::createPrefixSpecialName(core));
    }
    for (const CoreSkill& skill : item.getCoreInfo().skills) {
        addLine(item::createPrefixSpecialName(skill));
    }
    m_pGroupSkillNameLabel->setupAlign();
    const engine::Size linesSize(m_pSkillName->getContentSize().width,
                                 m_pGroupSkillNameLabel->getContentSize().height + kLinesPadding);
    // Back, front and group share one size, so the glow starts out exactly as large as the box it
    // covers.
    m_pSkillName->setContentSize(linesSize);
    m_pSkillNameFront->setContentSize(linesSize);
    m_pGroupSkillName->setContentSize(linesSize);
    m_pGroupSkillName->applyToTransformFromAnchorRecursive();
    // Half of the lines group's top offset is taken off the sum: a name of 60, a box of 200 and an
    // offset of 20 give 60 + 200 - 10 = 250.
    m_pRoot->setContentSize(engine::Size(m_pGroupSkillName->getContentSize().width,
                                         m_pGroupOptionName->getContentSize().height + linesSize.height -
                                             m_pGroupSkillName->getAnchorRect().top / 2.0F));
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    setAnchor(static_cast<int>(gui::Anchor::kCenter));
    // The fronts exist only for the glow, so they stay transparent until actionStart.
    m_pNameFront->setOpacity(0);
    m_pSkillNameFront->setOpacity(0);
}

void FusionGrowOptionFrameOne::addLine(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    gui::LabelTTF* pLabel = gui::LabelTTF::create(text, "Arial", kLineFontSize);
    if (!pLabel) {
        return;
    }
    pLabel->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    pLabel->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    pLabel->setFontFillColor(engine::Color3B(255, 255, 255));
    // This reads the width of the group as the layout set it, because setup resizes the group only
    // after the last line is in.
    fitLabel(*pLabel, m_pGroupSkillName->getContentSize().width - kLineMargin);
    m_pGroupSkillNameLabel->addChildComponent(pLabel);
}

void FusionGrowOptionFrameOne::actionStart()
{
    // Tells actionSkip that the glows have already been started, so that it does not start them
    // again.
    m_started = true;
    m_pName->setOpacity(kOpaque);
    m_pNameFront->setOpacity(kFrontOpacity);
    fusion::makeAdditive(*m_pNameFront);
    // The glow objects are reused, so each is stopped before it is run again. The opacity is set
    // anew because the glow fades the front out.
    m_pNameFront->stopAction(m_pNameGlow.get());
    m_pNameFront->runAction(m_pNameGlow.get());
    m_pSkillName->setOpacity(kOpaque);
    m_pSkillNameFront->setOpacity(kFrontOpacity);
    fusion::makeAdditive(*m_pSkillNameFront);
    m_pSkillNameFront->stopAction(m_pLinesGlow.get());
    m_pSkillNameFront->runAction(m_pLinesGlow.get());
}

void FusionGrowOptionFrameOne::actionSkip()
{
    // A side skipped before its turn still starts its glows, but the end is reported at once
    // instead of after them. They run on the front images, not on the root whose actions are
    // stopped below.
    if (!m_started) {
        actionStart();
    }
    m_pName->setOpacity(kOpaque);
    m_pSkillName->setOpacity(kOpaque);
    m_pRoot->stopAllActions();
    m_pRoot->setScale(1.0F);
    m_pRoot->setOpacity(kOpaque);
    finish();
}

void FusionGrowOptionFrameOne::finish()
{
    // After a skip the glow's own call may still arrive here, and this turns it away. The flag is
    // set before the callback, so a callback that skips the side again is not called twice.
    if (m_finished) {
        return;
    }
    m_finished = true;
    if (m_endCallback) {
        m_endCallback();
    }
}

} // namespace jqv
