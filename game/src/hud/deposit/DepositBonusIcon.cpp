/*
 * Draws one bonus tier as stacked layers of the same image, with a fill whose width shows how far
 * the own points have come towards the tier's border. getRatio() gives that share, and setupIcon()
 * and setupLabel() turn it into sizes and visibility. Both create their parts on the first call
 * and reuse them later, so updateDisplay() can call them again when the points change. With play
 * set, a full icon also glows.
 */
#include "hud/deposit/DepositBonusIcon.h"

#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/TiledImage.h"
#include "hud/deposit/IconGlow.h"
#include "hud/port/OwnCharacterPort.h"
#include "sprite/color/JQVColor.h"
#include "system/localize/LocalizeText.h"

namespace jqv {
namespace {

constexpr int kBottomLeft = static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kBottom);
constexpr int kBottomCentre =
    static_cast<int>(gui::Anchor::kHorizontalCenter) | static_cast<int>(gui::Anchor::kBottom);
const engine::Color3B kBaseTint(60, 60, 60);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kWhite(255, 255, 255);
constexpr std::uint8_t kOverlayOpacity = 80;
constexpr float kLabelHeight = 32.0f;
constexpr float kBorderFontSize = 24.0f;
constexpr float kCaptionFontSize = 15.0f;
// Above the image layers 0 to 2 and below the label.
constexpr int kGlowZOrder = 3;
constexpr int kLabelZOrder = 4;

void placeBottomLeft(gui::Component& component)
{
    component.setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    component.setAnchor(kBottomLeft);
}

gui::LabelEdge* edgedLabel(const std::string& text, float fontSize)
{
    gui::LabelEdge* pLabel = gui::LabelEdge::create(text, "", fontSize, kWhite, kBlack);
    if (pLabel) {
        pLabel->setColor(JQVColor::getColor("white"));
    }
    return pLabel;
}

} // namespace

DepositBonusIcon* DepositBonusIcon::create(const DepositBonusTable::DepositBonus& row)
{
    auto* pIcon = new DepositBonusIcon();
    return engine::finishCreate(pIcon, pIcon->init(row));
}

bool DepositBonusIcon::init(const DepositBonusTable::DepositBonus& row)
{
    if (!gui::Component::init()) {
        return false;
    }
    // Set before setupIcon() and setupLabel(), which read the border and the id.
    m_borderPoint = row.borderPoint;
    m_iconId = row.iconId;
    m_explainText = row.explainText;
    m_multiID = MultiID(static_cast<std::uint32_t>(row.iconId));
    return setupIcon() && setupLabel();
}

std::string DepositBonusIcon::getIconPath() const
{
    return std::string(kIconDirectory) + "enchanticon_" + m_multiID.toString() + ".png";
}

float DepositBonusIcon::ownPoints()
{
    const OwnCharacterPort& own = FeaturePorts::get<OwnCharacterPort>();
    // Each count becomes a float before the addition, so the sum is not formed in integers.
    return static_cast<float>(own.getPaymentPoint()) + static_cast<float>(own.getFreePaymentPoint());
}

// Share of the step from the previous tier's border to this one. With borders 100 and 300, 200
// points give the second tier (200 - 100) / (300 - 100) = 0.5, and 50 points give -0.25: below 0
// means the tier before is not reached yet.
float DepositBonusIcon::getRatio() const
{
    const float points = ownPoints();
    const auto border = static_cast<float>(m_borderPoint);
    // A border of 0 counts as full, which also keeps it out of the division below.
    if (m_borderPoint == 0 || points >= border) {
        return 1.0f;
    }
    const std::vector<DepositBonusTable::DepositBonus>& table = DepositBonusTable::getInstance()->getTable();
    // Starts at 1 because the first tier has none before it; it falls through to points / border,
    // so 50 of 100 is 0.5.
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].iconId == m_iconId) {
            // Float throughout: two tiers on one border give an empty fill rather than a fault.
            const auto lower = static_cast<float>(table[i - 1].borderPoint);
            return (points - lower) / (border - lower);
        }
    }
    return points / border;
}

bool DepositBonusIcon::setupIcon()
{
    const std::string path = getIconPath();
    if (!m_pBase) {
        m_pBase = gui::Image::create(path);
        if (!m_pBase) {
            return false;
        }
        m_pBase->setColor(kBaseTint);
        placeBottomLeft(*m_pBase);
        addChildComponent(m_pBase, 0);
        // The base image sets the icon's size, which the fill is measured against.
        setContentSize(m_pBase->getContentSize());
    }
    if (!m_pFill) {
        m_pFill = gui::TiledImage::create(path);
        if (!m_pFill) {
            return false;
        }
        placeBottomLeft(*m_pFill);
        addChildComponent(m_pFill, 1);
    }
    if (!m_pOverlay) {
        m_pOverlay = gui::Image::create(path);
        if (!m_pOverlay) {
            return false;
        }
        m_pOverlay->setColor(kBlack);
        m_pOverlay->setOpacity(kOverlayOpacity);
        placeBottomLeft(*m_pOverlay);
        addChildComponent(m_pOverlay, 2);
    }
    // Hidden by default; only a partly filled icon turns it on below.
    m_pOverlay->setVisible(false);

    const float ratio = getRatio();
    const engine::Size iconSize = getContentSize();
    // A full fill covers the base, so it is not drawn then.
    m_pBase->setVisible(ratio != 1.0f);
    if (ratio >= 1.0f) {
        m_pFill->setContentSize(iconSize);
    } else if (ratio < 0.0f) {
        m_pFill->setContentSize(engine::Size(0.0f, 0.0f));
    } else {
        const float points = ownPoints();
        for (const DepositBonusTable::DepositBonus& row : DepositBonusTable::getInstance()->getTable()) {
            if (row.iconId != m_iconId) {
                continue;
            }
            m_pOverlay->setVisible(true);
            engine::Size size = iconSize;
            const auto rowBorder = static_cast<float>(row.borderPoint);
            // Own row only. A ratio of 0.5 on an 80 wide icon makes the fill 40 wide; if the
            // table's border is now below the points or the icon's border, the fill stays at full
            // width.
            if (rowBorder >= points && rowBorder >= static_cast<float>(m_borderPoint)) {
                size.width *= ratio;
            }
            m_pFill->setContentSize(size);
            break;
        }
    }
    m_pFill->applyToTransformFromAnchor();
    return true;
}

bool DepositBonusIcon::setupLabel()
{
    if (!m_pLabelGroup) {
        gui::Image* pBackground = gui::Image::create(kLabelBackground);
        gui::LabelEdge* pBorder = edgedLabel(std::to_string(m_borderPoint), kBorderFontSize);
        const std::string caption =
            LocalizeText::get("common_texts", std::vector<std::string>{"enchant_deposit_point"})
                .string_value();
        gui::LabelEdge* pCaption = edgedLabel(caption, kCaptionFontSize);
        m_pLabelGroup = gui::Group::create();
        if (!pBackground || !pBorder || !pCaption || !m_pLabelGroup) {
            // Clears the pointer so the next call builds the group afresh instead of taking it for
            // finished.
            m_pLabelGroup = nullptr;
            return false;
        }
        pBackground->setContentSize(engine::Size(pBackground->getContentSize().width, kLabelHeight));
        m_pLabelGroup->setAlign(gui::Group::kAlignHorizontal);
        m_pLabelGroup->addChildComponent(pBackground);
        m_pLabelGroup->addChildComponent(pBorder);
        m_pLabelGroup->addChildComponent(pCaption);
        m_pLabelGroup->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        m_pLabelGroup->setAnchor(kBottomCentre);
        addChildComponent(m_pLabelGroup, kLabelZOrder);
    }
    // Shown until the border is reached.
    m_pLabelGroup->setVisible(getRatio() < 1.0f);
    return true;
}

void DepositBonusIcon::startAction()
{
    // The glow is attached once and replayed; after a failed attach the next call tries again.
    if (!m_pGlow) {
        m_pGlow = IconGlow::attach(*this, getIconPath(), kGlowZOrder);
        if (!m_pGlow) {
            return;
        }
    }
    IconGlow::play(*m_pGlow);
}

void DepositBonusIcon::updateDisplay(bool play)
{
    setupIcon();
    setupLabel();
    if (play && getRatio() >= 1.0f) {
        startAction();
    }
}

} // namespace jqv
