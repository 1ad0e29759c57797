/*
 * Routes sound to two sources, one for effects and one for music. An effect method picks a clip
 * through playRandom or playAt, or names it directly, and ends in playClip, which does the last
 * checks before the source is called. Music keeps its current track in the music source itself, so
 * changeTrack sets it and playMusic starts whatever is set there.
 */
#include "foundation/SoundManager.h"

#include "foundation/GameConstants.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"

void SoundManager::awake() {
    if (!eng::registerSingleton(this, _instance)) return;
}

// Returns copies taken at the time of the call. The names are written out by hand, so a new clip
// field has to be added here as well or it will be absent from the result.
std::vector<SoundManager::ClipField> SoundManager::clipFields() const {
    std::vector<ClipField> out = {
        {"gamePlayMusic", gamePlayMusic, true}, {"mainMenuMusic", {mainMenuMusic}, true},
        {"levelSelectionMusic", {levelSelectionMusic}, true},
    };
    const std::pair<const char*, const Clips*> lists[] = {
        {"levelComplete", &levelComplete}, {"levelFail", &levelFail}, {"popUp", &popUp}, {"popDown", &popDown},
        {"buttons", &buttons}, {"coinsAdd", &coinsAdd}, {"coinsSubtract", &coinsSubtract}, {"clock", &clock},
        {"customerEnter", &customerEnter}, {"customerLeave", &customerLeave}, {"sparckles", &sparckles},
        {"itemCook", &itemCook}, {"trash", &trash}, {"itemPlaced", &itemPlaced}, {"itemUnlock", &itemUnlock},
        {"maleWaiting", &maleWaiting}, {"maleHappy", &maleHappy}, {"maleAngry", &maleAngry},
        {"femaleWaiting", &femaleWaiting}, {"femaleHappy", &femaleHappy}, {"femaleAngry", &femaleAngry},
    };
    for (const auto& [name, clips] : lists) out.push_back({name, *clips, false});
    const std::pair<const char*, const std::string*> singles[] = {
        {"coinsCount", &coinsCount}, {"coinsThrough", &coinsThrough}, {"wafleSound", &wafleSound},
        {"microWaveSound", &microWaveSound}, {"orderGoing", &orderGoing}, {"orderServe", &orderServe},
        {"cakeOrPiePlace", &cakeOrPiePlace}, {"comboActive", &comboActive}, {"powerUpActive", &powerUpActive},
        {"levelButtonAppear", &levelButtonAppear}, {"upgradeItem", &upgradeItem}, {"placePlate", &placePlate},
        {"itemRecieve", &itemRecieve}, {"itemBurnt", &itemBurnt}, {"itemPick", &itemPick}, {"boiling", &boiling},
        {"fryingComplete", &fryingComplete}, {"frying", &frying}, {"itemTap", &itemTap}, {"wrongPick", &wrongPick},
        {"pouring", &pouring}, {"Teapouring", &Teapouring}, {"ovenDoorOpen", &ovenDoorOpen},
        {"ovenDoorClose", &ovenDoorClose}, {"oven", &oven}, {"saucePouring", &saucePouring},
        {"itemThrow", &itemThrow}, {"golGappyMaking", &golGappyMaking}, {"typing", &typing},
        {"dosaMaking", &dosaMaking}, {"iceCream", &iceCream}, {"grilling", &grilling}, {"grinder", &grinder},
        {"chopping", &chopping}, {"spining", &spining}, {"spinStoped", &spinStoped},
    };
    // A single clip that is not set still gives a list of one, holding an empty string, not an
    // empty list.
    for (const auto& [name, clip] : singles) out.push_back({name, {*clip}, false});
    return out;
}

// Only exactly 1 means on; a missing key reads as on.
void SoundManager::play(Effect effect, float volume) {
    // Only the instance is tested, so effect must point to a real member function.
    if (_instance) (_instance.get()->*effect)(volume);
}

// Any stored value other than 1 silences effects, 2 as much as 0.
bool SoundManager::soundOn() { return eng::Settings::getInt(GameConstants::soundStatus, 1) == 1; }

void SoundManager::playRandom(const Clips& clips, float volume) {
    if (!soundOn()) return;   // no clip chosen, no number drawn
    if (clips.empty()) {
        eng::log::warn("SoundManager: an effect list has no clips");
        return;
    }
    // The empty list has to be ruled out first, as it has no valid index to draw. With three clips
    // the valid ones are 0, 1 and 2.
    playClip(clips[static_cast<size_t>(eng::random::range(0, static_cast<int>(clips.size())))], volume);
}

void SoundManager::playAt(const Clips& clips, size_t index, float volume) {
    if (!soundOn()) return;
    // Index counts from 0 and the warning counts clips: index 2 on a list of two reports fewer
    // than 3 clips and plays nothing.
    if (index >= clips.size()) {
        eng::log::warn("SoundManager: an effect list is shorter than ", index + 1, " clips");
        return;
    }
    playClip(clips[index], volume);
}

void SoundManager::playClip(const std::string& clip, float volume) {
    // The switch is tested here too because single-clip effects arrive without passing through
    // playRandom or playAt. An empty clip is skipped without a warning, unlike an empty list.
    if (!soundOn() || clip.empty() || !soundAudioSource) return;
    soundAudioSource->playOneShot(clip, volume);
}

void SoundManager::playMusic() {
    if (eng::Settings::getInt(GameConstants::musicStatus, 1) != 1 || !musicAudioSource) return;
    musicAudioSource->play();
}

void SoundManager::changeTrack(const std::string& track) {
    if (!musicAudioSource) return;
    // The clip and its loudness are kept even while music is off, so turning
    // music on later plays the track asked for last.
    musicAudioSource->clip = track;
    // Must follow the assignment of the clip, because playMusic takes no track and starts what the
    // source holds.
    playMusic();
    musicAudioSource->setVolume(track == "musicAudioSource" ? 0.7f : 1.0f);
}

void SoundManager::stopMusic() {
    // The clip stays set, so a later playMusic can start the same track again.
    if (musicAudioSource) musicAudioSource->stop();
}
