#pragma once
// The PC speaker's beep through SDL's audio, opened at the first beep. Where
// there is no sound device the beep is silent.
#include <SDL.h>

class WindowBeep {
public:
    ~WindowBeep() { Close(); }
    void Sound();
    void Close();

private:
    SDL_AudioDeviceID device_ = 0;
    bool tried_ = false;
};
