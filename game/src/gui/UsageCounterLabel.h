#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv::gui {

class BMFontLabelNumber;
class Image;

// A counter of the form current, separator, total: an optional icon followed by 10 points of space,
// the current value, an optional separator picture and the total value, drawn from two picture-digit
// number labels and lined up left to right from the label's left edge, each part centred on it
// vertically. Anchor (0, 0.5).
class UsageCounterLabel : public Component {
public:
    static constexpr float kIconSpace = 10.0f;

    // Without an icon or separator for an empty path.
    static UsageCounterLabel* create(const std::string& iconPath, const std::string& separatorPath,
                                     const std::string& currentSheetPath, const std::string& totalSheetPath);
    static UsageCounterLabel* create(const std::string& separatorPath, const std::string& currentSheetPath,
                                     const std::string& totalSheetPath);

    using Component::init;
    bool init(const std::string& iconPath, const std::string& separatorPath,
              const std::string& currentSheetPath, const std::string& totalSheetPath);

    void setCurrentValue(int value);
    int getCurrentValue() const { return m_currentValue; }
    void setTotalValue(int value);
    int getTotalValue() const { return m_totalValue; }

    // Null for a part the counter does not have.
    Image* getIcon() const { return m_pIcon.get(); }
    BMFontLabelNumber* getCurrentNumber() const { return m_pCurrent.get(); }
    Image* getSeparator() const { return m_pSeparator.get(); }
    BMFontLabelNumber* getTotalNumber() const { return m_pTotal.get(); }

protected:
    UsageCounterLabel();
    ~UsageCounterLabel() override;

private:
    void initValues(const std::string& iconPath, const std::string& separatorPath,
                    const std::string& currentSheetPath, const std::string& totalSheetPath);
    void alignValue();
    // Places the part after those before it and widens the label by it and `space`.
    void appendPart(Component& part, float space);

    int m_currentValue = 0;
    int m_totalValue = 0;
    engine::RefPtr<Image> m_pIcon;
    engine::RefPtr<BMFontLabelNumber> m_pCurrent;
    engine::RefPtr<Image> m_pSeparator;
    engine::RefPtr<BMFontLabelNumber> m_pTotal;
};

} // namespace jqv::gui
