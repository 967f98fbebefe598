/*
 * Declares a component that is built through create, as its constructor is protected, and whose
 * two children carry distinct tags so that the countdown label can be looked up on demand.
 */
#pragma once

#include "gui/Component.h"

namespace jqv::battlePvP {

class PvPCountDownLabel;

// The stand-by sign with the seconds left beside it.
class PvPStandByLabel : public gui::Component {
public:
    static constexpr const char* kSignPath = "gui/Battle/bat_select_parts05.dds";
    static constexpr int kSignTag = 5;
    static constexpr int kNumberTag = 10;

    static PvPStandByLabel* create();

    void setNumber(int number);
    PvPCountDownLabel* getCountDownLabel() const;

protected:
    PvPStandByLabel() = default;
    ~PvPStandByLabel() override = default;

    bool init() override;
};

} // namespace jqv::battlePvP
