/*
 * Records sealed icons under their event flag and restores them once the flag stands.
 * checkIconSealByFlag is the way in and either seals or lifts, depending on the flag. Lifting by
 * flag also queues the announcement, which startPopUpUnsealWindow later shows, each dismissal
 * leading to the next. wipeSealMap restores the icons without announcing anything.
 */
#include "tutorial/seal/TutorialSealer.h"

#include "gui/Image.h"
#include "hud/NotifyWindow.h"
#include "system/localize/LocalizeText.h"
#include "tutorial/player/TutorialPlayerBase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jqv {

namespace {

struct Announcement {
    int flag;
    const char* pKey;
};

// A flag not listed here is unsealed silently. The array size must match the number of rows, since
// surplus elements would hold flag 0 and a null key.
constexpr std::array<Announcement, 15> kAnnouncements = {{
    {13, "popUp_tutorial_texts.tutorial_1_2"},
    {14, "popUp_tutorial_texts.tutorial_2_1"},
    {20, "popUp_tutorial_texts.tutorial_2_2"},
    {21, "popUp_tutorial_texts.tutorial_6_1"},
    {24, "popUp_tutorial_texts.tutorial_5_1"},
    {26, "popUp_tutorial_texts.tutorial_2_3"},
    {30, "popUp_tutorial_texts.tutorial_7_1"},
    {40, "popUp_tutorial_texts.tutorial_4_1"},
    {42, "popUp_tutorial_texts.tutorial_1_1"},
    {43, "popUp_tutorial_texts.tutorial_3_1"},
    {46, "popUp_tutorial_texts.tutorial_8_1"},
    {47, "popUp_tutorial_texts.tutorial_9_1"},
    {48, "popUp_tutorial_texts.tutorial_10_1"},
    {49, "popUp_tutorial_texts.tutorial_11_1"},
    {50, "popUp_tutorial_texts.tutorial_11_2"},
}};

constexpr const char* kTable = "popUp_tutorial_texts";

} // namespace

TutorialSealer::TutorialSealer() : m_pPending(std::make_shared<Pending>())
{
}

TutorialSealer::~TutorialSealer()
{
    // The icons are reference counted and can outlive the sealer, so they are given back visible
    // and touchable.
    wipeSealMap();
}

const char* TutorialSealer::announcementKey(int flag)
{
    const auto found =
        std::find_if(kAnnouncements.begin(), kAnnouncements.end(),
                     [flag](const Announcement& announcement) { return announcement.flag == flag; });
    return found == kAnnouncements.end() ? nullptr : found->pKey;
}

void TutorialSealer::checkIconSealByFlag(int flag, gui::Component* pIcon, const std::string& coverPicture)
{
    if (TutorialPlayerBase::isFlagStand(flag)) {
        unsealIcon(flag);
        return;
    }
    // Callers can repeat the check freely; without this test each call would add another cover to
    // the icon.
    if (isIconSealed(flag, pIcon)) {
        return;
    }
    SealInfo seal;
    // A null icon still records a seal, so the flag's announcement is queued when it is lifted.
    if (pIcon) {
        gui::Image* pCover = nullptr;
        // Without a picture the icon itself is hidden, and the plain image added as its cover
        // marks that case for unsealIcon.
        if (coverPicture.empty()) {
            pIcon->setVisible(false);
            pCover = gui::Image::create();
        } else if ((pCover = gui::Image::create(coverPicture))) {
            const engine::Size& size = pIcon->getContentSize();
            pCover->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
            pCover->setPosition(size.width / 2, size.height / 2);
            pCover->setTouchEnabled(true);
        }
        // Nothing is recorded without a cover, so the next check tries again.
        if (!pCover) {
            return;
        }
        pIcon->setTouchEnabled(false);
        pIcon->addChildComponent(pCover);
        seal.pIcon = pIcon;
        seal.pCover = pCover;
    }
    sealIcon(flag, std::move(seal));
}

void TutorialSealer::checkIconSealByFlag(int flag, gui::Component* pIcon)
{
    checkIconSealByFlag(flag, pIcon, std::string());
}

bool TutorialSealer::isIconSealed(int flag, const gui::Component* pIcon) const
{
    const auto range = m_seals.equal_range(static_cast<std::uint32_t>(flag));
    // Null matches null, so a flag has at most one seal without an icon.
    return std::any_of(range.first, range.second,
                       [pIcon](const auto& entry) { return entry.second.pIcon.get() == pIcon; });
}

void TutorialSealer::sealIcon(int flag, SealInfo info)
{
    if (!isIconSealed(flag, info.pIcon.get())) {
        m_seals.emplace(static_cast<std::uint32_t>(flag), std::move(info));
    }
}

void TutorialSealer::unsealIcon(SealInfo& seal)
{
    if (!seal.pIcon) {
        return;
    }
    if (seal.pCover) {
        // A cover without a sprite means the icon was hidden when sealed, so only then is it shown
        // again.
        if (!seal.pCover->getSprite()) {
            seal.pIcon->setVisible(true);
        }
        seal.pIcon->removeChildComponent(seal.pCover);
        // The icon owned the cover as its child, so the raw pointer may dangle after the removal.
        seal.pCover = nullptr;
    }
    seal.pIcon->setTouchEnabled(true);
    // Released last because the steps above work through it. A second call on the same seal then
    // returns at once.
    seal.pIcon = nullptr;
}

void TutorialSealer::unsealIcon(int flag)
{
    const auto range = m_seals.equal_range(static_cast<std::uint32_t>(flag));
    // The entries are erased only after the loop, which keeps the iterators valid.
    for (auto it = range.first; it != range.second; ++it) {
        unsealIcon(it->second);
        onUnsealIcon(flag);
    }
    m_seals.erase(range.first, range.second);
}

void TutorialSealer::onUnsealIcon(int flag)
{
    if (announcementKey(flag)) {
        m_pPending->push_back(flag);
    }
}

void TutorialSealer::startPopUpUnsealWindow()
{
    onStartPopUpUnsealWindow(m_pPending);
}

void TutorialSealer::onStartPopUpUnsealWindow(const std::shared_ptr<Pending>& pPending)
{
    if (pPending->empty()) {
        return;
    }
    const int flag = pPending->front();
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_System;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    parameter.size = engine::Size(kPopUpWidth, kPopUpHeight);
    // The key is never null here, because onUnsealIcon queues only flags that have one.
    NotifyWindow::PopUpMessage(
        LocalizeText::get(kTable, announcementKey(flag)).string_value(), parameter,
        [pPending](NotifyWindow::NotifyWindowButtonAction) { onStartPopUpUnsealWindow(pPending); });
    // The flag leaves the queue once its window is up, so the dismissal starts with the next. With
    // 13 and 14 pending, 13 is shown and erased, its dismissal shows 14, and the one after that
    // finds the queue empty and stops.
    const auto found = std::find(pPending->begin(), pPending->end(), flag);
    if (found != pPending->end()) {
        pPending->erase(found);
    }
}

void TutorialSealer::wipeSealMap()
{
    // Uses the overload for a single seal, which leaves the pending queue alone.
    for (auto& entry : m_seals) {
        unsealIcon(entry.second);
    }
    m_seals.clear();
}

} // namespace jqv
