/*
 * Keeps only the requested state of animators, clips and particles: play and stop flip flags and
 * store a name, and nothing in these classes advances a clip or ends it. An animation or effect
 * therefore counts as playing until stop is called.
 */
#pragma once
// Animator, named animations and particle effects. They hold state that the
// renderer and tests read; they run on the scaled clock.
#include <map>
#include <string>

#include "platform/World.h"

namespace eng {

class Animator : public Behaviour<Animator> {
public:
    void setInteger(const std::string& name, int v) { ints_[name] = v; }
    // An integer that was never set reads as 0 and is not added to the map.
    int getInteger(const std::string& name) const { auto it = ints_.find(name); return it == ints_.end() ? 0 : it->second; }
private:
    std::map<std::string, int> ints_;
};

class Animation : public Behaviour<Animation> {
public:
    std::string defaultClip;
    // stop leaves playing_ alone, so current() still names the last clip afterwards.
    void play(const std::string& clipName = "") { playing_ = clipName.empty() ? defaultClip : clipName; isPlaying_ = true; }
    void stop() { isPlaying_ = false; }
    bool isPlaying() const { return isPlaying_; }
    const std::string& current() const { return playing_; }
private:
    std::string playing_;
    bool isPlaying_ = false;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    bool playOnAwake = false;
    // Counts each call, including one made while already playing.
    void play() { playing_ = true; ++plays_; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int plays() const { return plays_; }
    void awake() override { if (playOnAwake) play(); }
private:
    bool playing_ = false;
    int plays_ = 0;
};

} // namespace eng
