#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {
class FlashPlayer;
class Resource;
namespace gui {
class BMFontLabelNumber;
class Group;
} // namespace gui
} // namespace jqv

namespace jqv::garage {

// How many of the shown item the garage holds, or a loading animation while the garage is not
// ready; the equipment detail window places it in its main panel. The animation is loaded on the
// first switch to loading and kept. Main thread only.
class GarageStockCountView : public gui::Component {
public:
    static constexpr const char* kLayoutFile = "gui/garage/garage_stock_count.lua";
    static constexpr const char* kLoadingAnimation = "gui/garage/stock_loading/loading02.qxan";

    // Null, logged, when the layout or one of its parts is missing.
    static GarageStockCountView* create(unsigned stockCount, bool loading);

    void setStockCount(unsigned count);
    void setLoading(bool loading);
    void onLoadCompleteLoadingFlashResource(const std::shared_ptr<Resource>& pResource);

    unsigned getStockCount() const { return m_stockCount; }
    bool isLoading() const { return m_loading; }
    // true while the loading animation's load runs.
    bool isLoadPending() const { return m_loadPending; }
    gui::Group* getLoadingGroup() const { return m_pGroupLoading; }
    gui::Group* getStockCountGroup() const { return m_pGroupStockCount; }
    gui::BMFontLabelNumber* getStockCountLabel() const { return m_pLabelStockCount; }
    FlashPlayer* getLoadingPlayer() const { return m_pLoadingPlayer.get(); }

private:
    GarageStockCountView() = default;
    ~GarageStockCountView() override;
    using gui::Component::init;
    bool init(unsigned stockCount, bool loading);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupLoading = nullptr;
    gui::Group* m_pGroupStockCount = nullptr;
    gui::BMFontLabelNumber* m_pLabelStockCount = nullptr;
    engine::RefPtr<FlashPlayer> m_pLoadingPlayer;
    bool m_loading = false;
    bool m_loadPending = false;
    unsigned m_stockCount = 0;
    // Answers of a load that finish after the view is gone find nothing.
    std::shared_ptr<GarageStockCountView*> m_pAlive = std::make_shared<GarageStockCountView*>(this);
};

} // namespace jqv::garage
