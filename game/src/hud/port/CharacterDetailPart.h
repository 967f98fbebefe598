#pragma once

#include "field_avatar/ShapeInfo.h"
#include "gui/Component.h"
#include "network/shop/GiftUpdateInfo.h"

#include "protocol/common/t_GmBasicStatus.h"

#include <cstdint>
#include <string>

namespace jqv {

// The part of the own character the home page hands its character detail view.
struct HomeCharacterUpdateInfo {
    std::string name;
    int level = 0;
    std::uint64_t cuid = 0;
    int hunterRank = 0;
    int jobID = 0;
    GmClProto::t_GmBasicStatus status;
    ShapeInfo shape;
    bool flag = false;
    std::string profile;
};

// The community's character detail view on the home page, which the community's view derives from.
class CharacterDetailPart : public gui::Component {
public:
    virtual void visitDetail(const GiftUpdateInfo& info) = 0;
    virtual void visitDetail(const HomeCharacterUpdateInfo& info) = 0;
    virtual void refresh(bool force) = 0;
    // The ranking tab, or null.
    virtual gui::Component* getRankingBtn() const = 0;
};

} // namespace jqv
