#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {
class LabelTTF;
} // namespace jqv::gui

namespace jqv::garage {

// The small display of an item's garage stock: the count, or a loading mark while the garage syncs.
class GarageStockCountView : public gui::Component {
public:
    static constexpr float kFontSize = 20.0F;

    static GarageStockCountView* create(unsigned int count, bool loading);

    void setStockCount(unsigned int count);
    void setLoading(bool loading);
    unsigned int getStockCount() const { return m_count; }
    bool isLoading() const { return m_loading; }
    // What the view shows: the count, or "..." while loading.
    const std::string& getShownText() const;

protected:
    GarageStockCountView() = default;
    ~GarageStockCountView() override = default;

private:
    using gui::Component::init;
    bool init(unsigned int count, bool loading);
    void showCount();

    unsigned int m_count = 0;
    bool m_loading = false;
    engine::RefPtr<gui::LabelTTF> m_pLabel;
};

} // namespace jqv::garage
