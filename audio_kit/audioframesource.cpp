/*
 * Only hands the parent to QObject; reading frames is left to subclasses.
 */
#include "audio_kit/audioframesource.h"

AudioFrameSource::AudioFrameSource(QObject* parent)
    : QObject(parent)
{ }
