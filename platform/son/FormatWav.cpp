#include "FormatWav.h"

#include <QtEndian>

namespace {
quint32 Mot32(const QByteArray& octets, qsizetype position)
{
    return qFromLittleEndian<quint32>(octets.constData() + position);
}
quint16 Mot16(const QByteArray& octets, qsizetype position)
{
    return qFromLittleEndian<quint16>(octets.constData() + position);
}
} // namespace

bool FormatWav::Lit(const QByteArray& image)
{
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return false;
    bool formatLu = false;
    qsizetype position = 12;
    while (position + 8 <= image.size()) {
        const QByteArray nom = image.mid(position, 4);
        const qsizetype longueur = Mot32(image, position + 4);
        const qsizetype contenu = position + 8;
        if (longueur > image.size() - contenu)
            return false;
        if (nom == "fmt ") {
            if (longueur < 16 || Mot16(image, contenu) != 1) // 1 = PCM
                return false;
            const int canaux = Mot16(image, contenu + 2);
            const int frequence = static_cast<int>(Mot32(image, contenu + 4));
            const int bits = Mot16(image, contenu + 14);
            const QAudioFormat::SampleFormat echantillon = bits == 8    ? QAudioFormat::UInt8
                                                           : bits == 16 ? QAudioFormat::Int16
                                                           : bits == 32 ? QAudioFormat::Int32
                                                                        : QAudioFormat::Unknown;
            if ((canaux != 1 && canaux != 2) || frequence <= 0 ||
                echantillon == QAudioFormat::Unknown)
                return false;
            format.setChannelCount(canaux);
            format.setSampleRate(frequence);
            format.setSampleFormat(echantillon);
            formatLu = true;
        } else if (nom == "data") {
            if (!formatLu)
                return false;
            debut = contenu;
            taille = longueur;
            return true;
        }
        position = contenu + longueur + (longueur & 1); // chunks are padded to even sizes
    }
    return false;
}

double FormatWav::Duree() const
{
    const int octetsParSeconde = format.bytesForDuration(1000000);
    return octetsParSeconde > 0 ? static_cast<double>(taille) / octetsParSeconde : 0;
}
