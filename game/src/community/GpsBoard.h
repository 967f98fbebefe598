#pragma once

#include "community_model/GpsInfoController.h"
#include "community_model/gpsweb/CharacterInfo.h"
#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace jqv::gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Image;
class Image9Slice;
class Label;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class GpsBoardRecord;
class GpsSearchLocationBonus_Response;
class GpsSubmitCharLocation_Response;

// The location board that the quest enchantment screens open: it takes a device fix, submits it,
// asks the server for the nearby characters and the quest enchantment bonus they give, and shows
// them with the bonus reached or the next step. Every opening answers its opener exactly once with
// the ids found, also when a step fails (the board then closes as its close button does). Closing
// only moves the board to the back of the stack; the next `createOrOpen` opens it again.
class GpsBoard : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/quest/board/gps/guiGpsBoard.lua";
    static constexpr const char* kTextTable = "quest_texts";
    static constexpr int kBonusKind = 1;
    // The most rows a text table may ask for.
    static constexpr int kMaxGpsBoardRows = 50;
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kLoadingMessageDelay = 0.2f;

    struct CreateParam {
        // Called with every nearby character found, in answer order; may be empty.
        std::function<void(const std::vector<std::uint64_t>&)> resultCallback;
        // Bonuses the opener has spent already.
        int usedBonusCount = 0;
    };

    // Reopens the stacked board (bringing it to the front when a fix was asked for), or queues its
    // creation; false when nothing happens.
    static bool createOrOpen(const CreateParam& param);
    // Autoreleased; null when the layout or one of its parts is missing.
    static GpsBoard* create(const CreateParam& param);

    using MenuContentWindow::init;
    bool init(const CreateParam& param);
    void onEnter() override;
    void onExit() override;
    // The search and finish buttons and the rows; the close button stays usable.
    void setTouchEnabled(bool enabled) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // true when the opening asked for a device fix.
    bool openUI(const CreateParam& param);
    void closeUI();

    bool isBonusMax() const;
    int getBonusNum() const;
    GpsInfoController::BonusRate getNextBonusRate() const;
    bool isRequest() const { return m_isLocating || m_isSubmitting || m_isSearching || m_isListing; }

    void onCloseButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSearchButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onFinishButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onLocationInfo(bool ok);
    void recvGpsSubmitCharLocation(GpsSubmitCharLocation_Response* pResponse);
    void recvGpsSearchLocationBonus(GpsSearchLocationBonus_Response* pResponse);
    void recvCharInfoList(int status, const std::string& body);
    void loadingMessage(float elapsed);
    void onClosed();

    int getMaxRecord() const { return m_maxRecord; }
    const gpsweb::CharacterInfo& getCharacters() const { return m_characters; }
    const std::vector<engine::RefPtr<GpsBoardRecord>>& getRows() const { return m_rows; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    GpsBoard() = default;
    ~GpsBoard() override;

private:
    bool initComponent();
    static int readMaxRecord();
    bool requestLocationGet();
    void requestSubmitCharLocation();
    void requestSearchLocationBonus();
    void recv();
    void refresh();
    void refreshRows();
    void actBonusImage();
    void actNumber();
    void actStartList();
    // Answers the opener once and closes the board; `cancelFix` first stops a fix still asked for.
    void finishOpening(bool cancelFix);
    static void showNotice(const char* key);

    engine::RefPtr<gui::Component> m_pRoot;
    std::function<void(const std::vector<std::uint64_t>&)> m_resultCallback;
    int m_usedBonusCount = 0;
    int m_maxRecord = 0;
    gpsweb::CharacterInfo m_characters;
    bool m_isLocating = false;
    bool m_isSubmitting = false;
    bool m_isSearching = false;
    bool m_isListing = false;
    // The opening has answered its opener.
    bool m_isFinished = false;
    std::vector<engine::RefPtr<GpsBoardRecord>> m_rows;

    gui::Button* m_pBackground = nullptr;
    gui::Image9Slice* m_pWindow = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Button* m_pBtnSearch = nullptr;
    gui::Button* m_pBtnFinish = nullptr;
    gui::ScrollArea* m_pGroupPlayer = nullptr;
    gui::BMFontLabelNumber* m_pNumPlayerCount = nullptr;
    gui::BMFontLabelNumber* m_pNumBonusCount = nullptr;
    gui::BMFontLabelNumber* m_pNumBonusMaxCount = nullptr;
    gui::Image* m_pImageMan = nullptr;
    gui::Image* m_pImageBonus = nullptr;
    gui::Image* m_pImageBonusMax = nullptr;
    gui::Image9Slice* m_pImageNetworkMessage = nullptr;
    gui::Label* m_pLabelNetworkMessage = nullptr;
};

} // namespace jqv
