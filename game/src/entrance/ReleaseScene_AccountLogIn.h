#pragma once

#include "entrance/ReleaseScene_Entrance.h"
#include "gui/WindowManager.h"
#include "network/authentication/Authentication.h"
#include "network/login/CharacterInfo.h"
#include "resource/patch/Parameters.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Layer;
}

namespace jqv {

class AgreementWebView;
class EntranceLabel;
class EntranceTextInput;
class HandOverButton;
class PatchProgress;
class RpcCharLoginReq_Response;

namespace gui {
class Button;
class Component;
class EventArgs;
class Image9Slice;
class WebView;
} // namespace gui

// The last entrance scene before the game: it downloads the patch and shows its progress, takes
// the account name on a developer host, starts the login once the player taps start, asks for the
// terms when the server wants them, and goes on to character creation, character login or the title
// by the login's answer.
class ReleaseScene_AccountLogIn : public ReleaseScene_Entrance {
public:
    enum NextScene : int {
        kNextSceneNone = 0,
        kNextSceneCharacterMake = 1,
        kNextSceneCharacterLogin = 2,
        kNextSceneRecovery = 3,
        kNextSceneTitle = 4,
    };
    enum State : int {
        kStateWaitPatch = 0,
        kStateAccountName = 1,
        kStateLoggingIn = 2,
        kStateLeaving = 3,
        kStateFinished = 4,
    };

    static constexpr int kRootOrder = 10;
    static constexpr int kBlinkTag = 999;
    static constexpr const char* kStartImage = "gui/title/title_ok.png";
    static constexpr const char* kStartCoverImage = "gui/title/title_ok_cover.png";
    static constexpr const char* kDownloadConfigPath = "system/download_config.json";
    static constexpr const char* kAccountKey = "LoginAccount";

    // Autoreleased.
    static ReleaseScene_AccountLogIn* create();

    // The transfer settings of the download config: 30, 30, 0, 0 unless the answer names others; a
    // served time-out of 0 (none) keeps the low-speed bound, 1000 bytes a second for 60 seconds, for
    // whichever of the two is not served positive.
    static patcher::Parameters parseDownloadConfig(int status, const std::string& body);
    // The out-of-storage text with the free space in whole MiB, rounded toward zero.
    static std::string formatOutOfStorage(std::int64_t freeBytes);

    void onInitializeStart(const std::shared_ptr<Scene>& pPrevious) override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    void onEnter() override;
    void onExit() override;
    void onFinalizeStart() override;
    void update(float dt) override;
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onTapNextButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapHandOverButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onBlinkStartButton();
    void onFinishGuiFadeOut();
    void startPatch(bool background, const patcher::Parameters& parameters);
    void onReceiveDownloadConfig(int status, const std::string& body);

    void onAuthComplete();
    void onAuthError();
    void onAuthRequireAgreement();
    void onAgreementAnswered(AgreementWebView* pView, int response);
    void onReceiveLoginCharacterList(const std::shared_ptr<login::CharacterInfoList>& pList);
    void onReceiveRecoveryLogin(RpcCharLoginReq_Response* pAnswer);
    void onCreateWindowNotify(const WindowEventArgs& pArgs) override;
    void onCloseWindowNotify(const WindowEventArgs& pArgs) override;

    int getState() const { return m_state; }
    int getNextScene() const { return m_nextScene; }
    // True once the main thread has run the steps that follow a completed patch.
    bool isPatchApplied() const { return m_patchApplied; }
    gui::Button* getStartButton() const { return m_pStartButton.get(); }
    PatchProgress* getPatchProgress() const { return m_pPatchProgress.get(); }
    engine::Layer* getBackgroundLayer() const { return m_pBackgroundLayer.get(); }
    gui::WebView* getWebView() const { return m_pWebView.get(); }
    gui::Image9Slice* getFrame() const { return m_pFrame.get(); }
    HandOverButton* getHandOverButton() const { return m_pHandOverButton.get(); }
    EntranceTextInput* getAccountInput() const { return m_pAccountInput.get(); }
    EntranceLabel* getHostLabel() const { return m_pHostLabel.get(); }
    EntranceLabel* getAddressLabel() const { return m_pAddressLabel.get(); }
    EntranceLabel* getPortLabel() const { return m_pPortLabel.get(); }
    AgreementWebView* getAgreementView() const { return m_pAgreementView.get(); }

protected:
    ReleaseScene_AccountLogIn() = default;
    ~ReleaseScene_AccountLogIn() override;

private:
    // What the patch thread's completion reaches on the main thread: the scene while it lives.
    struct PatchCompletion {
        ReleaseScene_AccountLogIn* pScene = nullptr;
    };

    void takeOver(const std::shared_ptr<Scene>& pPrevious);
    float buildAuthenticatedScreen();
    float buildDeveloperScreen();
    void buildFrame();
    void buildBackgroundLayer();
    void buildPatchProgress(float delay);
    void buildStartButton(float delay);
    void buildHandOverButton();
    void slideIn(gui::Component* pPiece, float y, float delay, bool centred);
    void slideOut(gui::Component* pPiece, float delay);
    void showProgress();
    void enableStartButton();
    void checkPatchFailure();
    void showPatchFailure(const std::string& text);
    void leave();
    void setControlsTouchEnabled(bool enabled);
    void removeWebView();
    static void applyCompletedPatch(const std::shared_ptr<PatchCompletion>& pCompletion);
    void onPatchApplied();

    engine::RefPtr<engine::Node> m_pRoot;
    engine::RefPtr<EntranceLabel> m_pHostLabel;
    engine::RefPtr<EntranceLabel> m_pAddressLabel;
    engine::RefPtr<EntranceLabel> m_pPortLabel;
    engine::RefPtr<EntranceTextInput> m_pAccountInput;
    engine::RefPtr<PatchProgress> m_pPatchProgress;
    engine::RefPtr<engine::Layer> m_pBackgroundLayer;
    engine::RefPtr<gui::Button> m_pStartButton;
    std::shared_ptr<HandOverButton> m_pHandOverButton;
    bool m_answerReceived = false;
    bool m_guiFadedOut = false;
    bool m_blinking = false;
    engine::RefPtr<gui::WebView> m_pWebView;
    engine::RefPtr<gui::Image9Slice> m_pFrame;
    engine::RefPtr<AgreementWebView> m_pAgreementView;
    boost::signals2::scoped_connection m_characterListConnection;
    boost::signals2::scoped_connection m_recoveryConnection;
    std::vector<authentication::EventListener> m_authListeners;
    int m_nextScene = kNextSceneNone;
    int m_state = kStateAccountName;
    bool m_patchApplied = false;
    std::shared_ptr<PatchCompletion> m_pPatchCompletion = std::make_shared<PatchCompletion>();
};

} // namespace jqv
