#pragma once

#include <QAudioFormat>
#include <QByteArray>

// What a WAV image holds: the format of its PCM samples and where they lie in the image.
struct FormatWav
{
    QAudioFormat format;
    qsizetype debut = 0;  // offset of the first sample byte
    qsizetype taille = 0; // bytes of samples

    // Reads the RIFF header of a PCM WAV image (8, 16 or 32 bits, any rate, 1 or 2 channels).
    // False for anything else: not RIFF/WAVE, compressed data, a chunk running past the end.
    bool Lit(const QByteArray& image);
    // Length of the sound in seconds.
    double Duree() const;
};
