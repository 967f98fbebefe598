/*
 * Gives scene-change tests scenes and effects that do no work of their own but write each call
 * they get into one shared CallLog as text. Because scenes and effects write to the same log, a
 * test can check the order of calls across them by comparing one list of strings. The log is held
 * by reference, so it has to outlive each scene and effect made with it. An effect stays unended
 * until the test calls end(), which lets the test decide how long a transition lasts.
 */
#pragma once

#include "system/scene/Scene.h"
#include "system/scene/transition/TransitionEffect.h"

#include <memory>
#include <string>
#include <vector>

// One ordered list of what scenes, effects and hooks were asked to do.
class CallLog {
public:
    void add(const std::string& call) { m_calls.push_back(call); }
    // Swapping leaves the log empty, so the next take() returns just the calls made since this
    // one.
    std::vector<std::string> take()
    {
        std::vector<std::string> calls;
        calls.swap(m_calls);
        return calls;
    }

private:
    std::vector<std::string> m_calls;
};

// A scene that writes each hook it receives, under its name, to the call log.
class RecordingScene : public jqv::Scene {
public:
    static RecordingScene* create(const std::string& name, CallLog& log, bool activeAtSwitch = true)
    {
        auto* scene = new RecordingScene(name, log, activeAtSwitch);
        return engine::finishCreate(scene, scene->init());
    }

    void onInitializeStart(const std::shared_ptr<jqv::Scene>& current) override
    {
        m_log.add(m_name + ".onInitializeStart(" + nameOf(current) + ")");
    }
    void onInitializeEnd(const std::shared_ptr<jqv::Scene>& current) override
    {
        m_log.add(m_name + ".onInitializeEnd(" + nameOf(current) + ")");
        // Activation happens inside this hook and after its log entry. With the flag false, the
        // hook only logs and the scene is left as it was.
        if (m_activeAtSwitch) {
            activate();
        }
    }
    void onFadeInStart() override { m_log.add(m_name + ".onFadeInStart"); }
    void onFadeInEnd() override { m_log.add(m_name + ".onFadeInEnd"); }
    void onFinalizeStart() override { m_log.add(m_name + ".onFinalizeStart"); }
    void onFinalizeEnd() override { m_log.add(m_name + ".onFinalizeEnd"); }
    bool onKeypadClicked(jqv::KeypadEventDispatcher::EventInfo* info) override
    {
        // The key is logged whether or not the scene takes it; only the return value depends on
        // setTakesKeys().
        m_log.add(m_name + ".onKeypadClicked(" + std::to_string(info->key) + ")");
        return m_takesKeys;
    }

    const std::string& name() const { return m_name; }
    void setTakesKeys(bool takes) { m_takesKeys = takes; }

private:
    RecordingScene(std::string name, CallLog& log, bool activeAtSwitch)
        : m_name(std::move(name)), m_log(log), m_activeAtSwitch(activeAtSwitch)
    {
    }

    // A dynamic_cast of a null pointer gives null, so an absent scene and a scene of another type
    // both read "none" in the log.
    static std::string nameOf(const std::shared_ptr<jqv::Scene>& scene)
    {
        const auto* recording = dynamic_cast<const RecordingScene*>(scene.get());
        return recording ? recording->name() : "none";
    }

    std::string m_name;
    CallLog& m_log;
    bool m_activeAtSwitch;
    bool m_takesKeys = false;
};

// An effect that ends when the test says so and writes each call to the call log.
class RecordingEffect : public jqv::TransitionEffect {
public:
    static RecordingEffect* create(const std::string& name, CallLog& log)
    {
        auto* effect = new RecordingEffect(name, log);
        return engine::finishCreate(effect, effect->init());
    }

    void initializeIn(const std::shared_ptr<jqv::Scene>& scene) override { record("initializeIn", scene); }
    void initializeOut(const std::shared_ptr<jqv::Scene>& scene) override { record("initializeOut", scene); }
    void startIn(const std::shared_ptr<jqv::Scene>& scene) override
    {
        // Cleared at each start, so one effect can serve a way out and then a way in without the
        // second seeming to have ended already.
        m_ended = false;
        record("startIn", scene);
    }
    void startOut(const std::shared_ptr<jqv::Scene>& scene) override
    {
        m_ended = false;
        record("startOut", scene);
    }
    bool didEnded() const override { return m_ended; }

    void end() { m_ended = true; }

private:
    RecordingEffect(std::string name, CallLog& log) : m_name(std::move(name)), m_log(log) {}

    void record(const char* call, const std::shared_ptr<jqv::Scene>& scene)
    {
        const auto* recording = dynamic_cast<const RecordingScene*>(scene.get());
        m_log.add(m_name + "." + call + "(" + (recording ? recording->name() : "none") + ")");
    }

    std::string m_name;
    CallLog& m_log;
    bool m_ended = false;
};
