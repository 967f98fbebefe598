/*
 * Checks how the agreement view lays out and fades in its parts, how it reports an answer, and
 * what becomes of its web page. Each test begins with open(), which starts the entrance, creates
 * the view and adds it to the scene. Answers travel from a button through the view's callback into
 * m_answers, where the tests compare them.
 */
#include "EntranceFixture.h"

#include "base/object/CCCallbackProxy.h"
#include "entrance/AgreementWebView.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"

#include "engine/platform/WebView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::AgreementWebView;
using Proxy = jqv::CCCallbackProxy<void(AgreementWebView*, AgreementWebView::Response)>;

class AgreementWebViewTest : public EntranceFixture {
protected:
    ~AgreementWebViewTest() override
    {
        // The view is null when open() was never reached. It leaves the scene here, before
        // m_answers, which its callback fills, is destroyed.
        if (m_pView) {
            m_pView->removeFromParent();
        }
    }

    AgreementWebView* open()
    {
        startEntrance();
        Proxy* pProxy = Proxy::create([this](AgreementWebView*, AgreementWebView::Response response) {
            m_answers.push_back(response);
        });
        // The cast turns a pointer to a Proxy member into the view's callback type, which works
        // only as long as the target passed beside it really is a Proxy.
        m_pView =
            AgreementWebView::create(pProxy, static_cast<AgreementWebView::Callback>(&Proxy::onCallback));
        scene().addChild(m_pView.get());
        return m_pView.get();
    }

    static void tap(jqv::gui::Component* pButton)
    {
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // Holds its own reference, so the view can still be asked about its state after it has left
    // the scene.
    engine::RefPtr<AgreementWebView> m_pView;
    std::vector<AgreementWebView::Response> m_answers;
};

TEST_F(AgreementWebViewTest, TheTermsPageSitsInItsFrameAboveTheTwoButtons)
{
    AgreementWebView* pView = open();
    jqv::gui::WebView* pWeb = pView->getWebView();
    ASSERT_NE(pWeb, nullptr);
    ASSERT_NE(pWeb->getNativeView(), nullptr);
    EXPECT_EQ(pWeb->getNativeView()->getUrl(), kTermsUrl);
    EXPECT_FLOAT_EQ(pWeb->getContentSize().width, 580.0f);
    EXPECT_FLOAT_EQ(pWeb->getContentSize().height, 680.0f);
    ASSERT_NE(pView->getFrame(), nullptr);
    // 0.55 of 1280 puts the frame at 704, and the page sits 50 lower at 654. The frame's height is
    // 780 enlarged by 720/580, about 968.3. The buttons stand at 216 and 504, each 144 from the
    // middle of a 720 wide screen.
    EXPECT_FLOAT_EQ(pView->getFrame()->getPositionY(), 0.55f * 1280.0f);
    EXPECT_FLOAT_EQ(pWeb->getPositionY(), 0.55f * 1280.0f - 50.0f);
    EXPECT_FLOAT_EQ(pView->getFrame()->getContentSize().height, 780.0f * 720.0f / 580.0f);
    EXPECT_FLOAT_EQ(pView->getAgreeButton()->getPositionX(), 0.3f * 720.0f);
    EXPECT_FLOAT_EQ(pView->getDisagreeButton()->getPositionX(), 0.7f * 720.0f);
}

TEST_F(AgreementWebViewTest, TheChildrenFadeInOneAfterAnother)
{
    AgreementWebView* pView = open();
    const std::vector<engine::Node*> children = pView->getChildren();
    ASSERT_GE(children.size(), 3u);
    for (engine::Node* pChild : children) {
        EXPECT_EQ(pChild->getOpacity(), 0);
    }
    // The extra 0.01 carries the clock just past the first 0.1 seconds: at 0.11 the first child is
    // opaque while the third is not yet. Another 0.1 brings the third to full opacity.
    harness().runFor(0.1 + 0.01);
    EXPECT_EQ(children[0]->getOpacity(), 255);
    EXPECT_LT(children[2]->getOpacity(), 255);
    harness().runFor(0.1);
    EXPECT_EQ(children[2]->getOpacity(), 255);
}

TEST_F(AgreementWebViewTest, OnlyTheFirstAnswerReachesTheOwner)
{
    AgreementWebView* pView = open();
    tap(pView->getAgreeButton());
    tap(pView->getDisagreeButton());
    // Comparing the whole vector also catches a repeated answer, not just a wrong one.
    EXPECT_EQ(m_answers, std::vector<AgreementWebView::Response>{AgreementWebView::kResponseAgree});
    EXPECT_TRUE(pView->isAnswered());
    EXPECT_FALSE(pView->getAgreeButton()->isEnabled());
    EXPECT_FALSE(pView->getDisagreeButton()->isEnabled());
}

TEST_F(AgreementWebViewTest, ATapWithoutAnAnswerChangesNothing)
{
    AgreementWebView* pView = open();
    // Calls the handler with event arguments that hold no answer. Passing the agree button is not
    // enough to count as agreeing, and the disagree tap below still gets through, so the view was
    // not marked as answered.
    pView->onAgreeResponseButton(pView->getAgreeButton(),
                                 jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside, nullptr));
    EXPECT_TRUE(m_answers.empty());
    EXPECT_TRUE(pView->getAgreeButton()->isEnabled());
    tap(pView->getDisagreeButton());
    EXPECT_EQ(m_answers, std::vector<AgreementWebView::Response>{AgreementWebView::kResponseDisagree});
}

class RefusedTermsTest : public AgreementWebViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedTermsTest, LoadsNothingButTheViewStillShows)
{
    // The address has to be set before open(), which creates the view. The native view then exists
    // with no address loaded, and both buttons remain available.
    setTermsUrl(GetParam());
    AgreementWebView* pView = open();
    ASSERT_NE(pView->getWebView(), nullptr);
    EXPECT_EQ(pView->getWebView()->getNativeView()->getUrl(), "");
    EXPECT_NE(pView->getFrame(), nullptr);
    EXPECT_NE(pView->getAgreeButton(), nullptr);
    EXPECT_NE(pView->getDisagreeButton(), nullptr);
}

// The second value is a script in the form of an address, not a page; the test runs once for each
// value.
INSTANTIATE_TEST_SUITE_P(EmptyAndForeign, RefusedTermsTest, testing::Values("", "javascript:alert(1)"));

TEST_F(AgreementWebViewTest, LeavingTheScreenTakesTheNativePageAway)
{
    AgreementWebView* pView = open();
    ASSERT_NE(pView->getWebView(), nullptr);
    pView->removeFromParent();
    EXPECT_EQ(pView->getWebView(), nullptr);
}

} // namespace
