#pragma once

#include "community/PlayerSearchWindow.h"

namespace jqv {

class NameSearchInputDelegate;

// The search by character name: any name of at most eight characters that the black-listed names
// of "community_texts" do not hold, then POST character "searchbyname".
class HunterNameSearch : public PlayerSearchWindow {
public:
    static constexpr const char* kLayoutPath = "gui/community/huntersearch/guiHunterNameSearch.lua";

    // Shows the stacked window again, or queues its creation; false when nothing happens.
    static bool createOrOpen(const engine::Rect& rect);
    // Autoreleased; null when the layout or one of its parts is missing.
    static HunterNameSearch* create(const engine::Rect& rect);

    using PlayerSearchWindow::init;
    bool init(const engine::Rect& rect) override;

    void callbackHunterInfo(int status, const std::string& body) override;
    void callBackInputReturn() override;

    const std::string& getSearchName() const { return m_searchName; }

protected:
    HunterNameSearch() = default;
    ~HunterNameSearch() override = default;

    void resetInput() override;
    void attachDelegate() override;
    void detachDelegate() override;
    bool sendSearch(const std::function<void(int, const std::string&)>& answer) override;

private:
    static bool isBlackListName(const std::string& name);

    engine::RefPtr<NameSearchInputDelegate> m_pDelegate;
    std::string m_searchName;
};

} // namespace jqv
