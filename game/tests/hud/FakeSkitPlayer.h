/*
 * Replaces skit playback with fakes that write each script, play and skip into a journal owned by
 * the test. FakeStory makes a new player on each request, with the same journal and the same
 * accept answer, so calls to several players appear in one list in order. The journal is held by
 * reference and must outlive the story and its players.
 */
#pragma once

#include "hud/port/SkitScenePlayer.h"
#include "hud/port/StoryPort.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A skit player that records what it is given and finishes when the test says so.
class FakeSkitPlayer : public jqv::SkitScenePlayer {
public:
    static FakeSkitPlayer* create(std::vector<std::string>& journal, bool accepts)
    {
        return engine::finishCreate(new FakeSkitPlayer(journal, accepts), true);
    }

    bool setSkitEvent(const std::string& script, std::function<void()> onFinish,
                      const std::string& playerName, const jqv::MultiID&) override
    {
        // With the name "Bo", script "a" is logged as "script a Bo"; with an empty name it is
        // "script a", without a trailing space.
        m_journal.push_back("script " + script + (playerName.empty() ? "" : " " + playerName));
        // The callback is kept even when the script is refused, so finish() calls it whatever
        // m_accepts says.
        m_onFinish = std::move(onFinish);
        return m_accepts;
    }
    void play() override
    {
        m_journal.push_back("play");
        m_playing = true;
    }
    bool isPlaying() const override { return m_playing; }
    void skip() override
    {
        // Skipping ends play without calling the finish callback.
        m_journal.push_back("skip");
        m_playing = false;
    }

    void finish()
    {
        // The flag falls first, so a callback that asks isPlaying() already gets false.
        m_playing = false;
        if (m_onFinish) {
            m_onFinish();
        }
    }

private:
    FakeSkitPlayer(std::vector<std::string>& journal, bool accepts) : m_journal(journal), m_accepts(accepts)
    {
    }

    std::vector<std::string>& m_journal;
    bool m_accepts;
    bool m_playing = false;
    std::function<void()> m_onFinish;
};

// A story whose skit players are fakes; the last one made is kept for the test.
class FakeStory : public jqv::StoryPort {
public:
    FakeStory(std::vector<std::string>& journal, bool accepts) : m_journal(journal), m_accepts(accepts) {}

    engine::RefPtr<jqv::SkitScenePlayer> createSkitEventPlayer() override
    {
        // The reference kept here holds the player for last() until the next request replaces it;
        // before the first request last() is null.
        m_pLast = FakeSkitPlayer::create(m_journal, m_accepts);
        return m_pLast;
    }

    FakeSkitPlayer* last() const { return m_pLast.get(); }

private:
    std::vector<std::string>& m_journal;
    bool m_accepts;
    engine::RefPtr<FakeSkitPlayer> m_pLast;
};
