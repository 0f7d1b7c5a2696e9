#include "LecteurSon.h"

#include "FormatWav.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace {
// The machine's audio output, through Qt Multimedia.
class SortieAudio : public LecteurSon
{
public:
    void Joue(int numero, const QByteArray& image) override
    {
        (void)numero;
        Arrete();
        const QAudioDevice sortie = QMediaDevices::defaultAudioOutput();
        FormatWav wav;
        if (sortie.isNull() || !wav.Lit(image) || !sortie.isFormatSupported(wav.format))
            return;
        // The player's own copy of the samples: the caller's image may go while they play.
        echantillons_ = image.mid(wav.debut, wav.taille);
        tampon_ = std::make_unique<QBuffer>(&echantillons_);
        tampon_->open(QIODevice::ReadOnly);
        sortie_ = std::make_unique<QAudioSink>(sortie, wav.format);
        // Played to the end: the output's stream is given back at once.
        QObject::connect(sortie_.get(), &QAudioSink::stateChanged, sortie_.get(),
                         [sink = sortie_.get()](QAudio::State etat) {
                             if (etat == QAudio::IdleState)
                                 sink->stop();
                         });
        sortie_->start(tampon_.get());
    }

private:
    void Arrete()
    {
        if (sortie_)
            sortie_->stop();
        sortie_.reset();
        tampon_.reset();
    }

    QByteArray echantillons_;
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QAudioSink> sortie_;
};

LecteurSon* installe = nullptr;
} // namespace

LecteurSon& LecteurSon::Actuel()
{
    if (installe)
        return *installe;
    // Never destroyed: a sound may still be playing while the program ends.
    static auto* sortieAudio = new SortieAudio;
    return *sortieAudio;
}

void LecteurSon::Installe(LecteurSon* lecteur)
{
    installe = lecteur;
}
