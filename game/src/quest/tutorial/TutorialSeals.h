#pragma once

#include <string>

namespace jqv {

namespace gui {
class Component;
}

// The icon sealer as the tutorial manager forwards to it.
class TutorialSeals {
public:
    virtual ~TutorialSeals() = default;

    virtual void checkIconSealByFlag(int flag, gui::Component* pIcon, const std::string& coverPicture) = 0;
    virtual void checkIconSealByFlag(int flag, gui::Component* pIcon) = 0;
    virtual void startPopUpUnsealWindow() = 0;
    virtual void wipeSealMap() = 0;
};

} // namespace jqv
