/*
 * Interface for asking the state of keys by number, so that callers do not depend on a particular
 * platform's keyboard.
 */
#pragma once

namespace jqv {

class IKeyboard {
public:
    virtual bool isDown(unsigned key) const = 0;
    virtual bool isUp(unsigned key) const = 0;
    virtual bool isPressed(unsigned key) const = 0;
    virtual void UpdateKeys() = 0;
    virtual void setAllowUpdate(bool allow) = 0;
    virtual ~IKeyboard() = default;
};

} // namespace jqv
