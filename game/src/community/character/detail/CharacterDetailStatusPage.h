#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"

#include <memory>

namespace jqv {

class CharacterDetailStatusElementView;
class CharacterDetailStatusParamView;

namespace gui {
class Component;
} // namespace gui

// The character detail's status tab: the status values and the element chart. Either view may be
// missing; the page then goes on without it.
class CharacterDetailStatusPage : public ICharacterDetailVisitor {
public:
    static constexpr const char* kLayoutPath = "gui/menu/top/menu_top_status.lua";

    // Empty without a parent or the layout (logged).
    static std::shared_ptr<CharacterDetailStatusPage> create(const std::shared_ptr<gui::Component>& pParent);

    CharacterDetailStatusPage(const CharacterDetailStatusPage&) = delete;
    CharacterDetailStatusPage& operator=(const CharacterDetailStatusPage&) = delete;
    ~CharacterDetailStatusPage() override;

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void setVisible(bool visible);
    void refresh();
    void startAnimation();

    const std::shared_ptr<gui::Component>& getRoot() const { return m_pRoot; }
    const std::shared_ptr<CharacterDetailStatusParamView>& getParamView() const { return m_pParamView; }
    const std::shared_ptr<CharacterDetailStatusElementView>& getElementView() const { return m_pElementView; }

protected:
    CharacterDetailStatusPage() = default;

private:
    bool init(const std::shared_ptr<gui::Component>& pParent);
    template <class Visit> void eachView(const Visit& visit) const;

    std::shared_ptr<gui::Component> m_pRoot;
    std::shared_ptr<CharacterDetailStatusParamView> m_pParamView;
    std::shared_ptr<CharacterDetailStatusElementView> m_pElementView;
};

} // namespace jqv
