#pragma once

#include <QByteArray>

#include <memory>

// Plays a sound image held in memory (a complete WAV file) and returns at once; playback goes on
// beside the program. A new sound stops the one being played. A machine without an audio output,
// or an image the player cannot read, gives silence and nothing is reported. A test may install
// its own player in place of the sound output.
class LecteurSon
{
public:
    virtual ~LecteurSon() = default;

    // Starts playing sound `numero` from `image`. The player keeps its own reference to the
    // bytes, so the caller may replace or release its copy while the sound plays.
    virtual void Joue(int numero, const QByteArray& image) = 0;

    // The installed player, or the audio output of the machine.
    static LecteurSon& Actuel();
    // Installs a player; null brings the audio output back. The caller keeps ownership.
    static void Installe(LecteurSon* lecteur);
};
