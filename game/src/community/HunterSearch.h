#pragma once

#include "community/PlayerSearchWindow.h"
#include "community_base/HunterID.h"

namespace jqv::gui {
class Label;
}

namespace jqv {

class SearchInputDelegate;

// The search by player code: digits only, at most nine, shown in three groups of three, then GET
// character "searchplayer/" and the code.
class HunterSearch : public PlayerSearchWindow {
public:
    static constexpr const char* kLayoutPath = "gui/community/huntersearch/guiHunterSearch.lua";
    static constexpr int kMaxCodeLength = 9;

    // Shows the stacked window again, or queues its creation; false when nothing happens.
    static bool createOrOpen(const engine::Rect& rect);
    // Autoreleased; null when the layout or one of its parts is missing.
    static HunterSearch* create(const engine::Rect& rect);

    using PlayerSearchWindow::init;
    bool init(const engine::Rect& rect) override;

    void callbackHunterInfo(int status, const std::string& body) override;
    void callBackInputReturn() override;

    const HunterID& getHunterID() const { return m_hunterID; }

protected:
    HunterSearch() = default;
    ~HunterSearch() override = default;

    void resetInput() override;
    void attachDelegate() override;
    void detachDelegate() override;
    bool sendSearch(const std::function<void(int, const std::string&)>& answer) override;

private:
    void setupHunterID();

    engine::RefPtr<SearchInputDelegate> m_pDelegate;
    HunterID m_hunterID;
    gui::Label* m_pLabels[3] = {};
};

} // namespace jqv
