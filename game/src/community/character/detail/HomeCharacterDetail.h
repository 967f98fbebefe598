#pragma once

#include "hud/port/CharacterDetailPart.h"

#include <memory>

namespace jqv {

class CharacterDetail;

// The character detail on the home page: the HUD's part, holding the community's view and handing it
// the page's own-character record with the own player code.
class HomeCharacterDetail : public CharacterDetailPart {
public:
    // Null when the view cannot be built.
    static HomeCharacterDetail* create();

    void visitDetail(const GiftUpdateInfo& info) override;
    void visitDetail(const HomeCharacterUpdateInfo& info) override;
    void refresh(bool animate) override;
    gui::Component* getRankingBtn() const override;

    CharacterDetail* getDetail() const { return m_pDetail.get(); }

protected:
    HomeCharacterDetail() = default;
    ~HomeCharacterDetail() override;

private:
    bool init() override;

    std::shared_ptr<CharacterDetail> m_pDetail;
};

} // namespace jqv
