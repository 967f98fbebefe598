#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"
#include "item_select/avatar/EquipmentAvatarView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace jqv {

class CharacterDetailEquipmentIcon;
class CharacterDetailProfileComment;

namespace gui {
class Image;
class Label;
} // namespace gui

// The left half of the character detail: the avatar with the character's name, level, player code,
// hunter rank, job icon and world name, the equipment icons and the profile comment. A visit only
// stores the values; the labels change at the next refresh. The clan label keeps its layout text.
class CharacterDetailAvatarView : public EquipmentAvatarView, public ICharacterDetailVisitor {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/menu_top_avatar.lua";
    static constexpr int kNoJob = -1;

    // Empty without the layout or the equipment icons; the flag goes to the equipment icons.
    static std::shared_ptr<CharacterDetailAvatarView> create(bool detailWindowFlag);

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void refresh() override;
    void startAnimation();
    void setVisibleEquipmentIcon(bool visible);
    void setVisibleProfileComment(bool visible);

    const std::shared_ptr<CharacterDetailEquipmentIcon>& getEquipmentIconView() const
    {
        return m_pEquipmentIconView;
    }
    // Empty when the comment could not be made.
    const std::shared_ptr<CharacterDetailProfileComment>& getProfileComment() const
    {
        return m_pProfileComment;
    }

protected:
    CharacterDetailAvatarView() = default;

private:
    bool init(bool detailWindowFlag);
    void refreshLabels();
    void refreshJobIcon();
    void refreshWorldName();

    std::shared_ptr<CharacterDetailEquipmentIcon> m_pEquipmentIconView;
    std::shared_ptr<CharacterDetailProfileComment> m_pProfileComment;
    gui::Label* m_pLabelCharName = nullptr;
    gui::Label* m_pLabelHunterRank = nullptr;
    gui::Label* m_pLabelCharLevel = nullptr;
    gui::Label* m_pLabelPlayerCode = nullptr;
    gui::Image* m_pImageJobIcon = nullptr;
    gui::Label* m_pLabelWorldName = nullptr;
    std::string m_name;
    std::string m_playerCode;
    int m_jobID = kNoJob;
    int m_hunterRank = 0;
    std::uint32_t m_level = 0;
    std::uint64_t m_cuid = 0;
};

} // namespace jqv
