#pragma once

#include "audio_output/fakeaudiobackend.h"

// The fake audio back end, installed while the object lives, with the
// intervals of the sound output's schedule ten times faster.
class FakeAudio
{
public:
    /// Not owned; null for none.
    explicit FakeAudio(FakeAudioBackend::RenderObserver* observer = nullptr);
    ~FakeAudio();
    FakeAudio(const FakeAudio&) = delete;
    FakeAudio& operator=(const FakeAudio&) = delete;

    FakeAudioBackend& backend() { return m_backend; }

private:
    FakeAudioBackend m_backend;
};
