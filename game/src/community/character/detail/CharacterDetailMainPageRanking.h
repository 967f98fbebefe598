#pragma once

#include "community/character/detail/CharacterRankingInfo.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace jqv::gui {
class Component;
class LabelTTF;
} // namespace jqv::gui

namespace jqv {

// The player's own overall rank on the character detail's main page, asked for once when the page is
// built.
class CharacterDetailMainPageRanking : public engine::Ref {
public:
    static constexpr const char* kOverallType = "overall";

    // Autoreleased; null when either label is missing from the main page.
    static CharacterDetailMainPageRanking* create(const std::shared_ptr<gui::Component>& pMainPage);

    // Shows the last answer again.
    void refresh();
    void receiveInfo(int status, const std::string& body);

    // The rank label's text for the own record's rank and score.
    static std::string rankText(int rank, int score);

    const CharacterRankingInfo& getInfo() const { return m_info; }

protected:
    CharacterDetailMainPageRanking() = default;
    ~CharacterDetailMainPageRanking() override = default;

private:
    bool init(const std::shared_ptr<gui::Component>& pMainPage);
    void updateInfo();

    CharacterRankingInfo m_info;
    std::shared_ptr<gui::Component> m_pMainPage;
    gui::LabelTTF* m_pLabelUpdateTime = nullptr;
    gui::LabelTTF* m_pLabelRank = nullptr;
};

} // namespace jqv
