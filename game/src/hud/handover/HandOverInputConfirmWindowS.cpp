/*
 * Builds and refills a page that shows a character's name and rank above a question and two
 * buttons. init makes the parts, gives up if one is missing, then places and adds them. The name
 * and rank labels go inside the list frame under fixed tags, and no pointer to them is kept, so
 * setupInfomation and the text getters find them again through labelByTag. The two buttons are
 * held as members, which lets setTouchEnabled and the getters reach them directly.
 */
#include "hud/handover/HandOverInputConfirmWindowS.h"

#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "hud/handover/HandOverPageParts.h"

namespace jqv {

namespace {

// Looks exactly two levels down, because init puts the tagged labels in the list frame and the
// frame in the page. The first node with the tag ends the search, and the result is null if that
// node is no LabelTTF, so the tags must stay unique among the page's grandchildren.
gui::LabelTTF* labelByTag(gui::Component& page, int tag)
{
    for (engine::Node* pChild : page.getChildren()) {
        for (engine::Node* pGrandChild : pChild->getChildren()) {
            if (pGrandChild->getTag() == tag) {
                return dynamic_cast<gui::LabelTTF*>(pGrandChild);
            }
        }
    }
    return nullptr;
}

} // namespace

HandOverInputConfirmWindowS* HandOverInputConfirmWindowS::create(const engine::Size& size,
                                                                 const std::string& name,
                                                                 const std::string& hunterRank,
                                                                 const std::string& level)
{
    auto* pWindow = new HandOverInputConfirmWindowS();
    return engine::finishCreate(pWindow, pWindow->init(size, name, hunterRank, level));
}

// The level is not shown here; it appears once setupInfomation writes it behind the rank.
bool HandOverInputConfirmWindowS::init(const engine::Size& size, const std::string& name,
                                       const std::string& hunterRank, const std::string& /*level*/)
{
    using namespace handoverpage;
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    gui::Component* pTitle = makeTitlePlate("gui/title/takeover02_popuptitle02.png");
    gui::Image9Slice* pList =
        makeSlice("gui/title/image9Slice/takeover02_listbase01.png", engine::Size(0.85f * w, 0.2f * h));
    gui::LabelTTF* pName = makeLabel(name, 24.0f, kTextBrown);
    gui::Image9Slice* pSeparator = makeSlice("gui/common_base/line02.png", engine::Size());
    gui::LabelTTF* pRank = makeLabel("HR." + hunterRank, 24.0f, kTextBrown);
    gui::LabelTTF* pConfirmText = makeLabel(text("handover_texts.strConfirmText"), 24.0f, kTextBrown);
    gui::LabelTTF* pConfirmWarning = makeLabel(text("handover_texts.strConfirmWarning"), 18.0f, kWarningRed);
    gui::Image9Slice* pLine = makeSlice("gui/common_base/line01.png", engine::Size());
    m_pBtnReturn = makeButton("gui/title/takeover02_button03.png", std::string());
    m_pBtnConfirm =
        makeButton("gui/title/takeover02_button01.png", "gui/title/takeover02_button01_cover.png");
    // Every part is made before the first one is placed, so this one check covers them all and a
    // failure here leaves none of them added to the page.
    if (!pTitle || !pList || !pName || !pSeparator || !pRank || !pConfirmText || !pConfirmWarning || !pLine ||
        !m_pBtnReturn || !m_pBtnConfirm) {
        return false;
    }
    // The labels and the separator use the list frame's own coordinates, the other parts the
    // page's. On a 640 by 640 page the frame is asked for at 544 by 128, so its middle is (272,
    // 64): the separator lies there, with the name 10 above it and the rank 10 below.
    const engine::Size list = pList->getContentSize();
    pTitle->setPosition(0.5f * w, 0.915f * h);
    pList->setPosition(0.5f * w, 0.6f * h + list.height / 2);
    pName->setPosition(list.width / 2, list.height / 2 + pName->getContentSize().height / 2 + 10.0f);
    pList->addChildComponent(pName, kPartZOrder, kNameLabelTag);
    pSeparator->setContentSize(engine::Size(0.75f * list.width, pSeparator->getContentSize().height));
    pSeparator->setPosition(list.width / 2, list.height / 2);
    pList->addChildComponent(pSeparator, kPartZOrder);
    pRank->setPosition(list.width / 2, list.height / 2 - pRank->getContentSize().height / 2 - 10.0f);
    pList->addChildComponent(pRank, kPartZOrder, kRankLabelTag);
    pConfirmText->setPosition(0.5f * w, 0.5f * h + pConfirmText->getContentSize().height);
    pConfirmWarning->setPosition(0.5f * w, 0.5f * h - pConfirmWarning->getContentSize().height / 2);
    pLine->setContentSize(engine::Size(0.85f * w, pLine->getContentSize().height));
    pLine->setPosition(0.5f * w, 0.25f * h);
    // The two factors add up to 1, which keeps the buttons equally far from the centre: about
    // 205.7 and 434.3 on a width of 640.
    m_pBtnReturn->setPosition(0.32142857f * w, 0.15f * h);
    m_pBtnConfirm->setPosition(0.6785714f * w, 0.15f * h);
    // The name, separator and rank are left out because they already belong to the list frame.
    for (gui::Component* pPart :
         {pTitle, static_cast<gui::Component*>(pList), static_cast<gui::Component*>(pConfirmText),
          static_cast<gui::Component*>(pConfirmWarning), static_cast<gui::Component*>(pLine),
          static_cast<gui::Component*>(m_pBtnReturn.get()),
          static_cast<gui::Component*>(m_pBtnConfirm.get())}) {
        addChildComponent(pPart, kPartZOrder);
    }
    return true;
}

void HandOverInputConfirmWindowS::setTouchEnabled(bool enabled)
{
    gui::Window::setTouchEnabled(enabled);
    handoverpage::setButtonsTouchEnabled({m_pBtnReturn.get(), m_pBtnConfirm.get()}, enabled);
}

void HandOverInputConfirmWindowS::setupInfomation(const std::string& name, const std::string& hunterRank,
                                                  const std::string& level)
{
    if (gui::LabelTTF* pName = labelByTag(*this, kNameLabelTag)) {
        pName->setText(name);
    }
    if (gui::LabelTTF* pRank = labelByTag(*this, kRankLabelTag)) {
        pRank->setText(hunterRank + "   " + level);
    }
}

void HandOverInputConfirmWindowS::setupFadeInAniamtions(float delay)
{
    handoverpage::fadeInChildren(*this, delay);
}

std::string HandOverInputConfirmWindowS::getNameText() const
{
    // labelByTag takes a non-const page because setupInfomation writes through its result; here
    // the label is only read.
    gui::LabelTTF* pName = labelByTag(const_cast<HandOverInputConfirmWindowS&>(*this), kNameLabelTag);
    return pName ? pName->getText() : std::string();
}

std::string HandOverInputConfirmWindowS::getRankText() const
{
    gui::LabelTTF* pRank = labelByTag(const_cast<HandOverInputConfirmWindowS&>(*this), kRankLabelTag);
    return pRank ? pRank->getText() : std::string();
}

} // namespace jqv
