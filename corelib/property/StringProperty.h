#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/memory/MemObject.h"
#include "corelib/property/Property.h"

namespace tavol {

// A text property; it has no range and no array form.
class StringProperty : public Property, public MemObject {
public:
    explicit StringProperty(const char* text);

    Property* clone() const override;
    const char* getTypeName() const override;
    const char* toString() override;

    virtual bool setValue(const char* text);
    virtual const tavol::string& getValue() const;

private:
    StringProperty(const StringProperty& other);

    tavol::string m_text;
};

} // namespace tavol
