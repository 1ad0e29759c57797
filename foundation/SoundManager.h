/*
 * Offers a method for each effect, all with one signature, so that callers can hand any of them to
 * the static play as a member pointer. The methods are thin: each ties a clip field to one of
 * three private players, which take a random clip, a fixed position in a list, or a single clip.
 * Clip fields and sources are public and start unset, and an unset one makes its effect silent
 * instead of failing. Music has its own source and its own three methods.
 */
#pragma once
// The one place that plays sound: one operation per effect, called with the
// loudness of that play, and the music track. Effects obey the stored sound
// switch and music the music switch, read at every call.
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/World.h"

// Clips are held as plain strings and handed to a source when played, so changing a field takes
// effect at the next play.
class SoundManager : public eng::Behaviour<SoundManager> {
public:
    using Clips = std::vector<std::string>;

    // The object that play reaches. While it is unset, calls through play do nothing, but calls on
    // a manager object itself still work.
    static inline eng::Ref<SoundManager> _instance;

    // Effects are dropped while this is unset, although the list checks and their warnings still
    // run first.
    eng::Ref<eng::EffectsSource> soundAudioSource;
    // Also holds the current track: no other member records which one was chosen last.
    eng::Ref<eng::MusicSource> musicAudioSource;

    // --- music clips
    Clips gamePlayMusic;          // one per restaurant number
    // The playing code does not read the music clip fields. A caller passes the wanted one to
    // changeTrack.
    std::string mainMenuMusic;
    std::string levelSelectionMusic;

    // --- effect clip lists (one is picked per play)
    Clips levelComplete, levelFail, popUp, popDown, buttons, coinsAdd, coinsSubtract, clock,
        customerEnter, customerLeave, sparckles, itemCook, trash, itemPlaced, itemUnlock,
        maleWaiting, maleHappy, maleAngry, femaleWaiting, femaleHappy, femaleAngry;

    // --- single effect clips
    std::string coinsCount, coinsThrough, wafleSound, microWaveSound, orderGoing, orderServe,
        cakeOrPiePlace, comboActive, powerUpActive, levelButtonAppear, upgradeItem, placePlate,
        itemRecieve, itemBurnt, itemPick, boiling, fryingComplete, frying, itemTap, wrongPick,
        pouring, Teapouring, ovenDoorOpen, ovenDoorClose, oven, saucePouring, itemThrow,
        golGappyMaking, typing, dosaMaking, iceCream, grilling, grinder, chopping, spining,
        spinStoped;

    void awake() override;

    // One effect through the registered manager; nothing when there is none
    // (headless runs, screens opened on their own).
    using Effect = void (SoundManager::*)(float);
    // For example, play(&SoundManager::trashSound, 0.5f) plays a random trash clip with volume
    // 0.5. Leaving the volume out gives 1.0, a default the effect methods themselves do not have.
    static void play(Effect effect, float volume = 1.0f);

    // Every clip field by name with its clips (a single clip as a list of one),
    // music included: what the shipped files are checked against.
    struct ClipField { std::string field; Clips clips; bool music; };
    // Builds the list anew on each call, with the music fields first, then the effect lists, then
    // the single clips.
    std::vector<ClipField> clipFields() const;

    // --- effects, a random clip of the list
    void buttonSound(float volume) { playRandom(buttons, volume); }
    // Draws from the whole list, including the third clip that coinsCollectRewardSound plays on
    // its own.
    void coinsAddSound(float volume) { playRandom(coinsAdd, volume); }
    // Shares its list with collectReward, which depends on the position of the second clip.
    void levelCompleteSound(float volume) { playRandom(levelComplete, volume); }
    void levelFailSound(float volume) { playRandom(levelFail, volume); }
    // The first clip of this list also serves loadOrderSound, so reordering popUp changes that
    // sound too.
    void popUpSound(float volume) { playRandom(popUp, volume); }
    void popDownSound(float volume) { playRandom(popDown, volume); }
    void coinsSubtractSound(float volume) { playRandom(coinsSubtract, volume); }
    void clockSound(float volume) { playRandom(clock, volume); }
    void customerEnterSound(float volume) { playRandom(customerEnter, volume); }
    void customerLeaveSound(float volume) { playRandom(customerLeave, volume); }
    void sparckleSound(float volume) { playRandom(sparckles, volume); }
    void maleWaitingSound(float volume) { playRandom(maleWaiting, volume); }
    void maleHappySound(float volume) { playRandom(maleHappy, volume); }
    void maleAngrySound(float volume) { playRandom(maleAngry, volume); }
    void femaleWaitingSound(float volume) { playRandom(femaleWaiting, volume); }
    void femaleHappySound(float volume) { playRandom(femaleHappy, volume); }
    void femaleAngrySound(float volume) { playRandom(femaleAngry, volume); }
    void itemCookSound(float volume) { playRandom(itemCook, volume); }
    void itemUnlockSound(float volume) { playRandom(itemUnlock, volume); }
    void trashSound(float volume) { playRandom(trash, volume); }
    void itemPlacedSound(float volume) { playRandom(itemPlaced, volume); }

    // --- effects, a fixed clip of a list
    void loadOrderSound(float volume) { playAt(popUp, 0, volume); }
    // Needs at least three clips in coinsAdd; with fewer it logs a warning and stays silent.
    // Positions count from 0, so 2 is the third clip.
    void coinsCollectRewardSound(float volume) { playAt(coinsAdd, 2, volume); }
    // Plays the second clip of levelComplete, so that list must hold at least two and keep their
    // order.
    void collectReward(float volume) { playAt(levelComplete, 1, volume); }

    // --- effects, a single clip
    void coinsCountSound(float volume) { playClip(coinsCount, volume); }
    // From here on an unset clip is passed over without a log line, so a silent effect of this
    // group leaves no trace of the cause.
    void cakeOrPiePlaceSound(float volume) { playClip(cakeOrPiePlace, volume); }
    void upgradeItemSound(float volume) { playClip(upgradeItem, volume); }
    void grillingSound(float volume) { playClip(grilling, volume); }
    void powerUpActiveSound(float volume) { playClip(powerUpActive, volume); }
    void orderGoingSound(float volume) { playClip(orderGoing, volume); }
    void orderServeSound(float volume) { playClip(orderServe, volume); }
    void comboActiveSound(float volume) { playClip(comboActive, volume); }
    void itemBurntSound(float volume) { playClip(itemBurnt, volume); }
    void itemPickSound(float volume) { playClip(itemPick, volume); }
    void levelButtonAppearSound(float volume) { playClip(levelButtonAppear, volume); }
    void iceCreamSound(float volume) { playClip(iceCream, volume); }
    void itemTapSound(float volume) { playClip(itemTap, volume); }
    void wrongPickSound(float volume) { playClip(wrongPick, volume); }
    void pouringSound(float volume) { playClip(pouring, volume); }
    void TeapouringSound(float volume) { playClip(Teapouring, volume); }
    void ovenDoorOpenSound(float volume) { playClip(ovenDoorOpen, volume); }
    void ovenDoorCloseSound(float volume) { playClip(ovenDoorClose, volume); }
    void ovenSound(float volume) { playClip(oven, volume); }
    void grinderSound(float volume) { playClip(grinder, volume); }
    void choppingSound(float volume) { playClip(chopping, volume); }
    void saucePouringSound(float volume) { playClip(saucePouring, volume); }
    void itemThrowSound(float volume) { playClip(itemThrow, volume); }
    void golGappyMakingSound(float volume) { playClip(golGappyMaking, volume); }
    // Started as a one-shot like the other effects. The class has no call to end it early, since
    // stopMusic reaches only the music source.
    void fryingSound(float volume) { playClip(frying, volume); }
    void boilingSound(float volume) { playClip(boiling, volume); }
    void wafleMachineSound(float volume) { playClip(wafleSound, volume); }
    void microWaveMachineSound(float volume) { playClip(microWaveSound, volume); }
    void coinsThroughSound(float volume) { playClip(coinsThrough, volume); }
    void typingSound(float volume) { playClip(typing, volume); }
    void dosaMakingSound(float volume) { playClip(dosaMaking, volume); }
    void placePlateSound(float volume) { playClip(placePlate, volume); }
    void fryingCompleteSound(float volume) { playClip(fryingComplete, volume); }
    void itemRecieveSound(float volume) { playClip(itemRecieve, volume); }
    void spiningSound(float volume) { playClip(spining, volume); }
    void spinStopedSound(float volume) { playClip(spinStoped, volume); }

    // --- music
    void playMusic();
    // Makes the given clip the current track, and starts it only when the music switch is on.
    void changeTrack(const std::string& track);
    // Leaves the stored music switch as it is, so the next playMusic or changeTrack can start
    // music again.
    void stopMusic();

private:
    // Needs no object, as the switch lives in the stored settings. It is read afresh each time, so
    // a change holds from the next effect on.
    static bool soundOn();
    // Leaves at once when effects are off, so an empty list is reported only while sound is on.
    void playRandom(const Clips& clips, float volume);
    // Use it where a method must give the same clip every time; the order of the list then becomes
    // part of its meaning.
    void playAt(const Clips& clips, size_t index, float volume);
    // The common end of all effects. The volume goes to the source unchanged, so no range is
    // enforced here.
    void playClip(const std::string& clip, float volume);
};
