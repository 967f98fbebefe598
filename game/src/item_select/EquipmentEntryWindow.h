#pragma once

#include "hud/MenuContentWindow.h"

#include <array>
#include <cstdint>
#include <vector>

namespace jqv {

// The invisible window through which the equipment select screen is entered: it shows the loading
// overlay until every equipment box has been received and the sixth-sense sources are cached, then
// closes and opens the select screen in its rectangle. Boxes still incomplete after 15 s close it
// without the select screen, with the boxes' error pop-up, since a commit over partial boxes would
// store a partial set.
class EquipmentEntryWindow : public MenuContentWindow {
public:
    static constexpr float kLoadingDelaySeconds = 0.1F;
    static constexpr float kPrepareBoundSeconds = 15.0F;

    enum PreparedFlagType : std::uint32_t {
        kPreparedSixthSense = 0,
        kPreparedItemBox = 1,
    };

    // Autoreleased; null when the base window cannot be set up.
    static EquipmentEntryWindow* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void showLoading(float dt);
    bool isPreparedAllItemBox() const;
    void setPreparedFlag(PreparedFlagType type, bool prepared);
    bool isPrepared(PreparedFlagType type) const { return m_prepared.at(type); }
    // The sixth-sense source check: `status` 0 when the sets were received.
    void checkSources(int status, const std::vector<std::uint32_t>& ids);

protected:
    EquipmentEntryWindow() = default;
    ~EquipmentEntryWindow() override;

private:
    using MenuContentWindow::init;
    void onPrepareBound();
    void hideLoading();

    std::array<bool, 2> m_prepared{};
    bool m_isLoadingShown = false;
    bool m_isDone = false;
    float m_waited = 0.0F;
};

} // namespace jqv
