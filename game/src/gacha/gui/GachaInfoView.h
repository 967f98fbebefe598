#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace jqv {

namespace gui {
class Button;
class Component;
class Group;
class Image;
} // namespace gui

class GachaInfoOne;
class Resource;

// One banner cell of the gacha list: the gacha's banner, its list explain text, the time left until
// its sale ends and a cover over a gacha that cannot be opened.
class GachaInfoView : public engine::Ref {
public:
    static constexpr const char* kPaymentLayoutFile = "gui/gacha/gacha_list_one_vardel.lua";
    static constexpr const char* kMoneyLayoutFile = "gui/gacha/gacha_list_one_poro.lua";
    static constexpr float kBannerWidth = 560.0f;
    static constexpr float kBannerHeight = 140.0f;
    static constexpr float kBannerFadeSeconds = 0.35f;

    static GachaInfoView* create(gui::Component* pParent, const GachaInfoOne* pInfo);

    bool init(gui::Component* pParent, const GachaInfoOne* pInfo);
    void onLoadCompleteBannerImage(const std::shared_ptr<Resource>& pResource);

    gui::Component* getLayout() const { return m_pLayout; }
    gui::Button* getTouchButton() const { return m_pTouchButton; }
    gui::Group* getBannerGroup() const { return m_pBannerGroup; }
    gui::Image* getBannerCover() const { return m_pBannerCover; }
    gui::Component* getTitle() const { return m_pTitle; }

protected:
    GachaInfoView() = default;
    ~GachaInfoView() override = default;

private:
    gui::Component* m_pLayout = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Group* m_pBannerGroup = nullptr;
    gui::Image* m_pBannerCover = nullptr;
    gui::Component* m_pTitle = nullptr;
};

} // namespace jqv
