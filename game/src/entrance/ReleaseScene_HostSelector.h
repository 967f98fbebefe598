#pragma once

#include "system/scene/Scene.h"

#include <string>

namespace jqv {

namespace gui {
class Component;
class EventArgs;
} // namespace gui

// The first scene: it chooses the service host that answers the host entry request, at once when
// the packaged list holds one host, otherwise from a plain list of buttons.
class ReleaseScene_HostSelector : public Scene {
public:
    static constexpr const char* kServiceHostFile = "servicehost.json";
    static constexpr const char* kSelectedHostKey = "SelectedHostServerName";

    // Autoreleased.
    static ReleaseScene_HostSelector* create();

    static void chooseHost(const std::string& name);
    static void saveSelectedHostName(const std::string& name);
    // The name chosen last; the current service host's name when none was saved.
    static std::string loadSelectedHostName();
    // Queues the splash scene, or the host entry scene with the developer option "skip_title".
    static void changeToTitleScene();
    static void setSoundFromSavedSetting();

    void onEnter() override;
    void onInitializeEnd(const std::shared_ptr<Scene>& pPrevious) override;
    bool isActive() const override { return true; }
    bool onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void callbackHostSelected(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackResetAccount(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    ReleaseScene_HostSelector() = default;
    ~ReleaseScene_HostSelector() override = default;

private:
    void buildHostList(gui::Component* pBase);
};

} // namespace jqv
