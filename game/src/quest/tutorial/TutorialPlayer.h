#pragma once

namespace engine {
class Node;
}

namespace jqv {

// One tutorial topic's player as the tutorial manager forwards to it. Every operation of every topic
// is here with a body that does nothing, so a player overrides only those of its own topic.
class TutorialPlayer {
public:
    virtual ~TutorialPlayer() = default;

    virtual void start(engine::Node* /*target*/) {}
    virtual void update(engine::Node* /*target*/, float /*dt*/) {}
    virtual void setFieldScale(float /*scale*/) {}
    virtual void close() {}
    virtual void finish() {}

    // Battle.
    virtual void startUseSkillButton(engine::Node* /*icon*/) {}
    virtual void closeUseSkillButton() {}
    virtual bool isShowingUseSkill() const { return false; }
    virtual bool isHold() const { return false; }
    virtual void setHold(bool /*hold*/) {}
    virtual void startUseEPToBattleHintWindow() {}
    virtual void startChangeWeaponWindow() {}

    // Equipment, fusion and the hand-over code: the steps of one topic.
    virtual void setCanShow(bool /*canShow*/) {}
    virtual void startStep(int /*step*/, engine::Node* /*target*/) {}
    virtual void endStep(int /*step*/) {}
    virtual bool isFinished() const { return false; }
    virtual void popUpWindow() {}
    virtual void confirmed() {}
    virtual void failed() {}
};

} // namespace jqv
