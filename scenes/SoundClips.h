#pragma once
// The clips the sound layer plays. Every name is a file
// resources/sounds/<name>.ogg written by tools/soundgen (`make sounds`).
class SoundManager;

void configureSoundClips(SoundManager& sound);
