/*
 * Draws a number as a row of digit sprites cut from one sheet, with optional pictures before and
 * after it. Loading a sheet creates the batch, the digit frames and the affix sprites, then runs
 * the layout. The setters only change stored fields and run the same layout on request. The layout
 * splits the number into digits, measures everything, and then places it from left to right.
 * Without a batch the layout does nothing, so values set before a sheet is loaded take effect when
 * loading ends.
 */
#include "gui/BMFontLabelNumber.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"
#include "gui/GUIType.h"
#include "resource/ResourceManager.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/pictures/SpriteBatch.h"
#include "engine/pictures/SpriteFrame.h"

#include <algorithm>

namespace jqv::gui {

namespace {

// A layout's negative or not-a-number side counts as none.
engine::Size nonNegative(const engine::Size& size)
{
    return engine::Size(size.width > 0.0f ? size.width : 0.0f, size.height > 0.0f ? size.height : 0.0f);
}

// Only a size with both sides zero means no fixed box. A size of 100 by 0 is still a box, and
// vertical alignment then works against a height of 0.
bool isZero(const engine::Size& size)
{
    return size.width == 0.0f && size.height == 0.0f;
}

// Gives the bottom edge of a picture inside the content's height. With startY 0, a total height of
// 20 and a picture of 12, top gives 8, centre 4 and bottom 0.
float alignedY(GUITextVerticalAlignment alignment, float startY, float totalHeight, float height)
{
    switch (alignment) {
    case kTextVerticalAlignmentTop:
        return startY + totalHeight - height;
    case kTextVerticalAlignmentCenter:
        return startY + (totalHeight - height) * 0.5f;
    case kTextVerticalAlignmentBottom:
        return startY;
    default:
        return 0.0f;
    }
}

// Stores a changed value; true when it changed.
template <class T> bool store(T& field, const T& value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

BMFontLabelNumber::BMFontLabelNumber() = default;

BMFontLabelNumber::~BMFontLabelNumber()
{
    releaseTextures();
}

BMFontLabelNumber* BMFontLabelNumber::create(int number, const std::string& sheetPath)
{
    auto* pLabel = new BMFontLabelNumber();
    return engine::finishCreate(pLabel, pLabel->initWithNumber(number, sheetPath));
}

BMFontLabelNumber* BMFontLabelNumber::create(int number, const std::string& sheetPath, int digitGap)
{
    auto* pLabel = new BMFontLabelNumber();
    return engine::finishCreate(pLabel, pLabel->initWithNumber(number, sheetPath, digitGap));
}

BMFontLabelNumber* BMFontLabelNumber::create(int number, const std::string& sheetPath, int digitGap,
                                             const engine::Size& dimensions,
                                             GUITextHorizontalAlignment horizontal,
                                             GUITextVerticalAlignment vertical)
{
    auto* pLabel = new BMFontLabelNumber();
    return engine::finishCreate(
        pLabel, pLabel->initWithNumber(number, sheetPath, digitGap, dimensions, horizontal, vertical));
}

int BMFontLabelNumber::getGUIType() const
{
    return kGUI_BMFontLabelNumber;
}

bool BMFontLabelNumber::init()
{
    // With no sheet there is no batch yet; setPlistBinaryFile can supply one later.
    return initWithNumber(0, "");
}

bool BMFontLabelNumber::initWithNumber(int number, const std::string& sheetPath)
{
    return initWithNumber(number, sheetPath, 0);
}

bool BMFontLabelNumber::initWithNumber(int number, const std::string& sheetPath, int digitGap)
{
    return initWithNumber(number, sheetPath, digitGap, engine::Size(), kTextHorizontalAlignmentRight,
                          kTextVerticalAlignmentBottom);
}

bool BMFontLabelNumber::initWithNumber(int number, const std::string& sheetPath, int digitGap,
                                       const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                                       GUITextVerticalAlignment vertical)
{
    if (!Component::init()) {
        return false;
    }
    // Drops the pictures of an earlier init, so that a repeated call does not leave a second batch
    // among the children.
    releaseTextures();
    m_digitGap = digitGap;
    m_number = std::max(number, 0);
    m_dimensions = nonNegative(dimensions);
    m_horizontal = horizontal;
    m_vertical = vertical;
    m_zeroFillEnable = false;
    m_zeroFillDigitNum = 0;
    m_prefix.enabled = false;
    m_prefix.gap = 0;
    m_suffix.enabled = false;
    m_suffix.gap = 0;
    m_sheetPath = sheetPath;
    if (m_sheetPath.empty()) {
        setContentSize(engine::Size());
    } else {
        loadTextures();
    }
    // A sheet that fails to load does not fail the init: it is logged, and the label stays without
    // a batch.
    return true;
}

void BMFontLabelNumber::setPlistBinaryFile(const std::string& sheetPath)
{
    if (sheetPath.empty() || sheetPath == m_sheetPath) {
        return;
    }
    // The enabled flags and gaps outlive the change of sheet, so an enabled prefix shows again if
    // the new sheet has the picture. The new path is stored before loading, so asking again for a
    // path that failed does not retry it.
    releaseTextures();
    m_sheetPath = sheetPath;
    loadTextures();
}

void BMFontLabelNumber::setNumber(int number, bool update)
{
    // The number is clamped before the comparison, so -5 on a label holding 0 changes nothing.
    if (store(m_number, std::max(number, 0)) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setDimensions(const engine::Size& dimensions, bool update)
{
    if (store(m_dimensions, nonNegative(dimensions)) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setHorizontalAlignment(GUITextHorizontalAlignment alignment, bool update)
{
    if (store(m_horizontal, alignment) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setVerticalAlignment(GUITextVerticalAlignment alignment, bool update)
{
    if (store(m_vertical, alignment) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setDigitGap(int gap, bool update)
{
    if (store(m_digitGap, gap) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setZeroFillEnable(bool enable, bool update)
{
    if (store(m_zeroFillEnable, enable) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setZeroFillDigitNum(int count, bool update)
{
    if (store(m_zeroFillDigitNum, count) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setPrefixEnable(bool enable, bool update)
{
    setAffixEnable(m_prefix, enable, update, "prefix");
}

void BMFontLabelNumber::setPrefixGap(int gap, bool update)
{
    if (store(m_prefix.gap, gap) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setPrefixVerticalAlignment(GUITextVerticalAlignment alignment, bool update)
{
    if (store(m_prefix.alignment, alignment) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setSuffixEnable(bool enable, bool update)
{
    setAffixEnable(m_suffix, enable, update, "suffix");
}

void BMFontLabelNumber::setSuffixGap(int gap, bool update)
{
    if (store(m_suffix.gap, gap) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setSuffixVerticalAlignment(GUITextVerticalAlignment alignment, bool update)
{
    if (store(m_suffix.alignment, alignment) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::setAffixEnable(Affix& affix, bool enable, bool update, const char* kind)
{
    // Applies to disabling as well: without the picture the flag keeps its value in both cases.
    if (!affix.pSprite) {
        log::push(log::Gui, log::Error, "[ERROR] %s image not exist spriteFrame: in spriteSheet:%s.", kind,
                  m_sheetPath.c_str());
        return;
    }
    if (store(affix.enabled, enable) && update) {
        updateLabel();
    }
}

void BMFontLabelNumber::releaseTextures()
{
    if (m_pBatch) {
        removeChild(m_pBatch.get(), true);
        m_pBatch = nullptr;
    }
    // The sprites must go along with the batch: growDigitSprites only adds missing ones, so
    // sprites left here would be reused although they belong to the removed batch.
    m_digitFrames = {};
    m_digitSprites.clear();
    m_prefix.pSprite = nullptr;
    m_suffix.pSprite = nullptr;
}

void BMFontLabelNumber::loadTextures()
{
    const auto pSheet = ResourceManager::loadBlockWait<SpriteSheetResource>(m_sheetPath);
    if (pSheet && !pSheet->isTextureApplied()) {
        pSheet->loadTextureBlockWait();
    }
    const auto pTexture =
        pSheet ? std::dynamic_pointer_cast<TextureResource>(pSheet->getTextureResource()) : nullptr;
    // A sheet whose texture is missing has nothing to draw either.
    m_pBatch = pTexture ? engine::SpriteBatch::create(pTexture->getTexture()) : nullptr;
    // A batch needs a texture and a texture needs a sheet, so past this check pSheet is not null
    // either, which the dereferences below rely on.
    if (!m_pBatch) {
        log::push(log::Gui, log::Error, "[ERROR] BitmapFont not exist spriteSheet. %s", m_sheetPath.c_str());
        return;
    }
    m_pBatch->setCascadeColorEnabled(true);
    m_pBatch->setCascadeOpacityEnabled(true);
    addChild(m_pBatch.get());
    for (int digit = 0; digit < static_cast<int>(m_digitFrames.size()); ++digit) {
        const std::string name = formatting::Format("number_%d.png", digit);
        m_digitFrames[digit] = pSheet->getSpriteFrame(name);
        // A missing digit is not fatal: its frame stays null and updateLabel skips it.
        if (!m_digitFrames[digit]) {
            log::push(log::Gui, log::Error, "[ERROR] BitmapFont not exist spriteFrame:%s in spriteSheet:%s.",
                      name.c_str(), m_sheetPath.c_str());
        }
    }
    m_prefix.pSprite = createAffix(*pSheet, "prefix.png");
    m_suffix.pSprite = createAffix(*pSheet, "suffix.png");
    if (!m_suffix.pSprite) {
        m_suffix.pSprite = createAffix(*pSheet, "unit.png");
    }
    // Runs whatever the setters were told, since the new sprites have no frames or positions yet.
    updateLabel();
}

Sprite* BMFontLabelNumber::createAffix(const SpriteSheetResource& sheet, const std::string& frameName)
{
    engine::SpriteFrame* pFrame = sheet.getSpriteFrame(frameName);
    Sprite* pSprite = pFrame ? Sprite::createWithSpriteFrame(pFrame) : nullptr;
    if (pSprite) {
        // With the anchor at the lower left corner, the layout's positions are the picture's left
        // and bottom edges.
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pBatch->addChild(pSprite);
    }
    return pSprite;
}

// Splits the number from its last digit to its first, so 305 gives 5, 0, 3. Zero fill to 5 appends
// zeros at the end, giving 5, 0, 3, 0, 0, which is drawn as 00305. A fill count below the digit
// count cuts nothing off.
std::vector<int> BMFontLabelNumber::shownDigits() const
{
    std::vector<int> digits;
    int rest = m_number;
    // The body runs at least once, so 0 still gives one digit and the list is never empty.
    do {
        digits.push_back(rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (m_zeroFillEnable && static_cast<int>(digits.size()) < m_zeroFillDigitNum) {
        digits.resize(static_cast<std::size_t>(m_zeroFillDigitNum), 0);
    }
    return digits;
}

void BMFontLabelNumber::growDigitSprites(std::size_t count)
{
    while (m_digitSprites.size() < count) {
        // Starts on the whole sheet texture; updateLabel assigns the digit's frame before showing
        // the sprite.
        Sprite* pSprite = Sprite::createWithTexture(m_pBatch->getTexture());
        pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pBatch->addChild(pSprite);
        m_digitSprites.emplace_back(pSprite);
    }
}

void BMFontLabelNumber::updateLabel()
{
    if (!m_pBatch) {
        return;
    }
    const std::vector<int> digits = shownDigits();
    growDigitSprites(digits.size());
    // Hides sprites left over from a longer number. Visibility also tells the placing loop below
    // which digits have a picture.
    for (const auto& pSprite : m_digitSprites) {
        pSprite->setVisible(false);
    }
    float width = 0.0f;
    float height = 0.0f;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        engine::SpriteFrame* pFrame = m_digitFrames[static_cast<std::size_t>(digits[i])].get();
        if (!pFrame) {
            continue;
        }
        Sprite& sprite = *m_digitSprites[i];
        sprite.setSpriteFrame(pFrame);
        sprite.setVisible(true);
        width += sprite.getContentSize().width;
        height = std::max(height, sprite.getContentSize().height);
    }
    // The digit list has at least one entry, so the unsigned subtraction cannot wrap.
    width += static_cast<float>(m_digitGap) * static_cast<float>(digits.size() - 1);
    for (Affix* pAffix : {&m_prefix, &m_suffix}) {
        if (!pAffix->pSprite) {
            continue;
        }
        pAffix->pSprite->setVisible(pAffix->enabled);
        if (pAffix->enabled) {
            const engine::Size& size = pAffix->pSprite->getContentSize();
            height = std::max(height, size.height);
            width += static_cast<float>(pAffix->gap) + size.width;
        }
    }

    // The total size must be known before anything is placed. In a box of 100 by 40, content of 56
    // by 20 starts at x 22 when centred and x 44 when right-aligned. Content wider than the box
    // gets a negative x and sticks out on the left when right-aligned. Without a box both
    // alignments are ignored.
    float x = 0.0f;
    float startY = 0.0f;
    if (!isZero(m_dimensions)) {
        if (m_horizontal == kTextHorizontalAlignmentCenter) {
            x = (m_dimensions.width - width) * 0.5f;
        } else if (m_horizontal == kTextHorizontalAlignmentRight) {
            x = m_dimensions.width - width;
        }
        if (m_vertical == kTextVerticalAlignmentTop) {
            startY = m_dimensions.height - height;
        } else if (m_vertical == kTextVerticalAlignmentCenter) {
            startY = (m_dimensions.height - height) * 0.5f;
        }
    }
    if (m_prefix.pSprite && m_prefix.enabled) {
        placeAffix(m_prefix, x, startY, height);
        x += static_cast<float>(m_prefix.gap) + m_prefix.pSprite->getContentSize().width;
    }
    // Goes backwards because the most significant digit is last in the list. The decrement sits in
    // the condition so that the unsigned index stops after 0.
    for (std::size_t i = digits.size(); i-- > 0;) {
        Sprite& sprite = *m_digitSprites[i];
        if (!sprite.isVisible()) {
            continue;
        }
        sprite.setPosition(x, startY);
        x += sprite.getContentSize().width + static_cast<float>(m_digitGap);
    }
    if (m_suffix.pSprite && m_suffix.enabled) {
        // The last digit already moved x past one digit gap, which is taken back here. With three
        // digits of width 10 from x 0 and a digit gap of 2, x is 36; a suffix gap of 5 puts the
        // suffix at 39, which is 5 after the last digit's edge at 34.
        x += static_cast<float>(m_suffix.gap - m_digitGap);
        placeAffix(m_suffix, x, startY, height);
    }
    setContentSize(isZero(m_dimensions) ? engine::Size(width, height) : m_dimensions);
}

// The affix is aligned within the height of the content, not of the fixed box, whose alignment is
// already in startY.
void BMFontLabelNumber::placeAffix(const Affix& affix, float x, float startY, float height)
{
    affix.pSprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    affix.pSprite->setPosition(
        x, alignedY(affix.alignment, startY, height, affix.pSprite->getContentSize().height));
}

} // namespace jqv::gui
