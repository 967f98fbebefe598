#pragma once

#include "gui/Component.h"
#include "gui/GUITextAlignment.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SpriteBatch;
class SpriteFrame;
} // namespace engine

namespace jqv {
class Sprite;
class SpriteSheetResource;
} // namespace jqv

namespace jqv::gui {

// A non-negative number drawn with the digit pictures "number_0.png" to "number_9.png" of a sprite
// sheet, with the sheet's "prefix.png" before it and its "suffix.png" (else "unit.png") after it
// when enabled, a gap between digits, leading zeros up to a digit count, and an alignment inside
// fixed dimensions (zero dimensions: the label takes its content's size). Every picture is drawn
// by one batch over the sheet's texture, which passes the label's colour and opacity on.
//
// The setters store a changed value and rebuild the pictures only when asked to (`update`); digit
// sprites are kept for reuse when the number gets shorter. A digit whose picture the sheet lacks is
// left out.
class BMFontLabelNumber : public Component {
public:
    static BMFontLabelNumber* create(int number, const std::string& sheetPath);
    static BMFontLabelNumber* create(int number, const std::string& sheetPath, int digitGap);
    static BMFontLabelNumber* create(int number, const std::string& sheetPath, int digitGap,
                                     const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                                     GUITextVerticalAlignment vertical);

    int getGUIType() const override;
    bool init() override;
    // Right and bottom alignment, no gap, no dimensions.
    bool initWithNumber(int number, const std::string& sheetPath);
    bool initWithNumber(int number, const std::string& sheetPath, int digitGap);
    bool initWithNumber(int number, const std::string& sheetPath, int digitGap,
                        const engine::Size& dimensions, GUITextHorizontalAlignment horizontal,
                        GUITextVerticalAlignment vertical);

    // Nothing for an empty path or the current one.
    void setPlistBinaryFile(const std::string& sheetPath);
    const std::string& getPlistBinaryFile() const { return m_sheetPath; }
    // A negative number shows 0.
    void setNumber(int number, bool update);
    int getNumber() const { return m_number; }
    // A negative side counts as 0.
    void setDimensions(const engine::Size& dimensions, bool update);
    const engine::Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(GUITextHorizontalAlignment alignment, bool update);
    GUITextHorizontalAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setVerticalAlignment(GUITextVerticalAlignment alignment, bool update);
    GUITextVerticalAlignment getVerticalAlignment() const { return m_vertical; }
    void setDigitGap(int gap, bool update);
    int getDigitGap() const { return m_digitGap; }
    void setZeroFillEnable(bool enable, bool update);
    bool getZeroFillEnable() const { return m_zeroFillEnable; }
    void setZeroFillDigitNum(int count, bool update);
    int getZeroFillDigitNum() const { return m_zeroFillDigitNum; }
    // Refused, with a log line, when the sheet has no prefix picture.
    void setPrefixEnable(bool enable, bool update);
    bool getPrefixEnable() const { return m_prefix.enabled; }
    void setPrefixGap(int gap, bool update);
    int getPrefixGap() const { return m_prefix.gap; }
    void setPrefixVerticalAlignment(GUITextVerticalAlignment alignment, bool update);
    // Refused, with a log line, when the sheet has no suffix picture.
    void setSuffixEnable(bool enable, bool update);
    bool getSuffixEnable() const { return m_suffix.enabled; }
    void setSuffixGap(int gap, bool update);
    int getSuffixGap() const { return m_suffix.gap; }
    void setSuffixVerticalAlignment(GUITextVerticalAlignment alignment, bool update);

    // The pictures as last laid out: the digit sprites (the first shows the least significant digit
    // shown), prefix and suffix; null where there is none.
    const std::vector<engine::RefPtr<Sprite>>& getDigitSprites() const { return m_digitSprites; }
    Sprite* getPrefixSprite() const { return m_prefix.pSprite.get(); }
    Sprite* getSuffixSprite() const { return m_suffix.pSprite.get(); }

protected:
    BMFontLabelNumber();
    ~BMFontLabelNumber() override;

private:
    // The picture before or after the digits.
    struct Affix {
        bool enabled = false;
        int gap = 0;
        engine::RefPtr<Sprite> pSprite;
        GUITextVerticalAlignment alignment = kTextVerticalAlignmentBottom;
    };

    void releaseTextures();
    void loadTextures();
    // Null when the sheet has no such picture.
    Sprite* createAffix(const SpriteSheetResource& sheet, const std::string& frameName);
    // `kind` names the picture in the log line when the sheet lacks it.
    void setAffixEnable(Affix& affix, bool enable, bool update, const char* kind);
    void updateLabel();
    std::vector<int> shownDigits() const;
    void growDigitSprites(std::size_t count);
    void placeAffix(const Affix& affix, float x, float startY, float height);

    int m_number = 0;
    int m_digitGap = 0;
    bool m_zeroFillEnable = false;
    int m_zeroFillDigitNum = 0;
    engine::Size m_dimensions;
    GUITextHorizontalAlignment m_horizontal = kTextHorizontalAlignmentRight;
    GUITextVerticalAlignment m_vertical = kTextVerticalAlignmentBottom;
    std::string m_sheetPath;
    engine::RefPtr<engine::SpriteBatch> m_pBatch;
    std::array<engine::RefPtr<engine::SpriteFrame>, 10> m_digitFrames;
    std::vector<engine::RefPtr<Sprite>> m_digitSprites;
    Affix m_prefix;
    Affix m_suffix;
};

} // namespace jqv::gui
