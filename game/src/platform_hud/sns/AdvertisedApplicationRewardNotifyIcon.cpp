/*
 * Wraps one reward icon in a layout that pops in and out with an animation. init builds it hidden,
 * and show and hide then flip m_shown and run actions on the layout root. Both return early when
 * the state already fits, so repeated calls do not restart an animation. updateInfo passes new
 * content to the inner icon in either state.
 */
#include "platform_hud/sns/AdvertisedApplicationRewardNotifyIcon.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/WindowFactory.h"
#include "platform_hud/sns/AdvertisedApplicationRewardIcon.h"

#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

namespace jqv::sns {

AdvertisedApplicationRewardNotifyIcon*
AdvertisedApplicationRewardNotifyIcon::create(const AdvertisedApplicationRewardIconInfo& info)
{
    auto* pIcon = new AdvertisedApplicationRewardNotifyIcon();
    return engine::finishCreate(pIcon, pIcon->init(info));
}

bool AdvertisedApplicationRewardNotifyIcon::init(const AdvertisedApplicationRewardIconInfo& info)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayoutRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayoutRoot) {
        log::push(log::Ad, log::Error, "Failed to load [invitation reward notify icon] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayoutRoot);
    setContentSize(m_pLayoutRoot->getContentSize());
    auto* pGroup = m_pLayoutRoot->findChildComponentByName<gui::Group>("groupContent");
    if (!pGroup) {
        log::push(log::Ad, log::Error, "Failed to get component [invitation reward icon].");
        return false;
    }
    m_pRewardIcon = AdvertisedApplicationRewardIcon::create(info);
    if (!m_pRewardIcon) {
        return false;
    }
    pGroup->addChildComponent(m_pRewardIcon);
    // Hidden to match m_shown being false; the first show() then runs its animation.
    m_pLayoutRoot->setVisible(false);
    m_shown = false;
    return true;
}

void AdvertisedApplicationRewardNotifyIcon::updateInfo(const AdvertisedApplicationRewardIconInfo& info)
{
    // Needs a successful init(), since the inner icon is null before it.
    m_pRewardIcon->updateInfo(info);
}

void AdvertisedApplicationRewardNotifyIcon::show()
{
    if (m_shown) {
        return;
    }
    m_shown = true;
    // A hide() still running would otherwise end with its Hide action and make the icon vanish
    // again. The opacity and scale are then reset, so the entrance starts from nothing even if it
    // cuts into a half-done hide.
    m_pLayoutRoot->stopAllActions();
    m_pLayoutRoot->setOpacity(0);
    m_pLayoutRoot->setScale(0.0f);
    // Show comes first because the root is invisible at this point after init() or a finished
    // hide(). Scaling and fading then run together, and BackOut goes a little past full size
    // before settling at 1.
    m_pLayoutRoot->runAction(engine::Sequence::create(
        {engine::Show::create(),
         engine::Spawn::create({engine::Ease::create(engine::EaseKind::BackOut,
                                                     engine::ScaleTo::create(kShowScaleDuration, 1.0f)),
                                engine::FadeTo::create(kShowFadeDuration, 255)})}));
}

void AdvertisedApplicationRewardNotifyIcon::hide()
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    m_pLayoutRoot->stopAllActions();
    // The fade waits kHideFadeDelay while the shrinking already runs. The Spawn lasts as long as
    // its longer part, so Hide makes the root invisible only after both are done.
    m_pLayoutRoot->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::Ease::create(engine::EaseKind::BackIn,
                                                     engine::ScaleTo::create(kHideScaleDuration, 0.0f, 0.0f)),
                                engine::Sequence::create({engine::Delay::create(kHideFadeDelay),
                                                          engine::FadeTo::create(kHideFadeDuration, 0)})}),
         engine::Hide::create()}));
}

} // namespace jqv::sns
