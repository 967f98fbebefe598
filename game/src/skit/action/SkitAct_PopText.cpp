/*
 * Shows one line of speech with its speaker's name and holds the script until the player taps. The
 * animation is built while the script is read; the first execute puts it on screen, and later ones
 * poll the touch flag. One tap completes a running text, and a tap on a finished text closes it.
 */
#include "skit/action/SkitAct_PopText.h"

#include "flash_text/TextAnime.h"
#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "skit/SkitEventPlayer.h"

namespace jqv {

namespace {

void clearTextBox(SkitEventPlayer::SkitEventUIParam& ui)
{
    // The name label is left alone here; the caller blanks it.
    ui.pTextArea->removeAllChildComponents();
    ui.pTextArea->removeAllChildren();
    ui.pNamePlate->setVisible(false);
    ui.pNextMark->setVisible(false);
}

} // namespace

bool SkitAct_PopText::initialize(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    std::size_t position = 0;
    if (!isPlayerReady(pPlayer) || !readArgument(arguments, position, m_name) ||
        !readArgument(arguments, position, m_text)) {
        return false;
    }
    const engine::Size area = pPlayer->getUIParam().pTextArea->getContentSize();
    m_pTextAnime = TextAnime::create(
        m_text, engine::Rect(area.width / 2.0F, area.height / 2.0F, area.width, area.height));
    if (!m_pTextAnime) {
        return false;
    }
    m_pTextAnime->reset(true);
    return true;
}

bool SkitAct_PopText::firstRun(SkitEventPlayer* pPlayer)
{
    SkitEventPlayer::SkitEventUIParam& ui = pPlayer->getUIParam();
    // A command with neither name nor text only clears the box and does not wait for a tap.
    if (m_name.empty() && m_text.empty()) {
        clearTextBox(ui);
        ui.pNameLabel->setText("");
        return true;
    }
    ui.pNameLabel->setText(m_name);
    ui.pNamePlate->setVisible(!m_name.empty());
    if (!m_name.empty()) {
        const engine::Size label = ui.pNameLabel->getContentSize();
        // The plate is the label plus a fixed margin: a label of 100 by 30 gives 160 by 40.
        ui.pNamePlate->set9SliceScaleSize(engine::Size(label.width + 60.0F, label.height + 10.0F));
    }
    ui.pTextArea->addChild(m_pTextAnime.get());
    m_pTextAnime->play();
    // A tap made before this text appeared must not skip it.
    ui.touched = false;
    return false;
}

bool SkitAct_PopText::execute(SkitEventPlayer* pPlayer)
{
    if (m_firstRun) {
        m_firstRun = false;
        return firstRun(pPlayer);
    }
    SkitEventPlayer::SkitEventUIParam& ui = pPlayer->getUIParam();
    if (ui.touched) {
        // Each tap is used up once, so the tap that completes the text cannot also close it.
        ui.touched = false;
        if (m_pTextAnime->isEnded()) {
            m_pTextAnime->removeFromParent();
            ui.pNamePlate->setVisible(false);
            ui.pNextMark->setVisible(false);
            ui.pRepeatButton->setVisible(true);
            return true;
        }
        m_pTextAnime->skip();
    }
    // Checked after the skip, so the mark can appear in the same frame.
    if (m_pTextAnime->isEnded()) {
        ui.pNextMark->setVisible(true);
    }
    return false;
}

void SkitAct_PopText::reset()
{
    // The next execute must add the animation to the text area again.
    m_firstRun = true;
    if (m_pTextAnime) {
        m_pTextAnime->reset(true);
    }
}

} // namespace jqv
