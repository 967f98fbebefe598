#pragma once

namespace json11 {
class Json;
}

namespace jqv {

// The head of the mercenary answer.
class MercenaryListHeader {
public:
    // Takes "listmax" only when it is a number.
    void init(const json11::Json& json);
    int getListMax() const { return m_listMax; }

private:
    int m_listMax = 0;
};

} // namespace jqv
