/*
 * Installs the fake back end and a 0.1 time scale for the object's lifetime; the destructor undoes
 * both before m_backend is destroyed.
 */
#include "fakeaudio.h"

#include "audio_kit/soundintervals.h"

using audio_kit_impl::SoundIntervals;

FakeAudio::FakeAudio(FakeAudioBackend::RenderObserver* observer)
{
    m_backend.setRenderObserver(observer);
    AudioBackend::setInstance(&m_backend);
    SoundIntervals::setTimeScale(0.1);
}

FakeAudio::~FakeAudio()
{
    SoundIntervals::setTimeScale(1.0);
    AudioBackend::setInstance(nullptr);
}
