/*
 * Plays a short square-wave beep by queuing samples to an audio device that is opened on first use
 * and stays open until Close.
 */
#include "console/host/window/WindowBeep.h"

#include <vector>

namespace {

constexpr int kRate = 22050;
// The BIOS beep's pitch (timer divisor 1331), for a fifth of a second.
constexpr int kPitchHz = 896;
constexpr int kSamples = kRate / 5;
constexpr Sint16 kLevel = 3000;

}  // namespace

void WindowBeep::Sound() {
    if (!tried_) {
        // Set before the attempts, so a failure is remembered and later beeps stay silent without
        // retrying until Close clears it.
        tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        SDL_PauseAudioDevice(device_, 0);
    }
    // A beep asked for while an earlier one is still queued is dropped, so quick repeats don't
    // pile up.
    if (device_ == 0 || SDL_GetQueuedAudioSize(device_) > 0) return;
    std::vector<Sint16> wave(kSamples);
    // Counts half waves: samples 0 to 12 give 0 and are high, sample 13 gives 1 and turns low.
    for (int i = 0; i < kSamples; ++i) wave[i] = (i * 2 * kPitchHz / kRate) % 2 == 0 ? kLevel : -kLevel;
    SDL_QueueAudio(device_, wave.data(), static_cast<Uint32>(wave.size() * sizeof(Sint16)));
}

void WindowBeep::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = 0;
    tried_ = false;
}
