#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The best-games file bestsco.ret (lines as LigneScore builds them), read in one way by the
// recording of a score and by the best-games list: every line is read, the lines are ranked by
// score, best first, equal scores in the order of the file (the older recording first), and the
// file keeps the thirty best when it is cut. The score of a line is the number its first four
// characters form; a line whose score is 0, or whose first four characters form no number, holds
// no rank: it is not listed and does not survive a cut.
class FichierScores
{
public:
    static constexpr int NbMeilleures = 30;

    enum class Lecture
    {
        Lu,       // the lines were read (maybe none)
        Absent,   // there is no file (and nothing else) of that name
        Illisible // the file could not be read (TextFile::LastFailure says why); nothing was read
    };

    explicit FichierScores(QString chemin);

    // Reads and ranks the lines of the file.
    Lecture Lit();
    // The lines read, in the order of the file.
    const QStringList& Lignes() const { return lignes_; }
    // The number of ranked lines (those that may be listed).
    int NbClassees() const { return static_cast<int>(classement_.size()); }
    // The line of rank `rang` (1 = best), as it stands in the file.
    const QString& LigneDuRang(int rang) const;
    // The line of the list for rank `rang`: the rank on three digits, two blanks, the line.
    QString LigneDeListe(int rang) const;
    // Whether `ligne`, added at the end of the file read, would be among the thirty best once
    // ranked, after every older line of a score as good: whether the list would keep it.
    bool GarderaitLaLigne(const QString& ligne) const;
    // Adds `ligne` and its CR LF at the end of the file (created when missing), on a line of its
    // own. When the file would then be larger than a read takes, it is replaced by its thirty
    // best lines in rank order followed by `ligne` (fewer best lines should they not fit). False
    // when it could not be written: the file is then as it was.
    bool Ajoute(const QString& ligne);
    // The rank of the file's last line, the one a recording adds; 0 when it is not among the
    // thirty listed.
    int RangDeLaDerniereLigne() const;
    // More than thirty lines were read: the file is to be cut back to the thirty best.
    bool ACouper() const { return lignes_.size() > NbMeilleures; }
    // Replaces the file with the lines of the thirty best ranks, in rank order, each ended by
    // CR LF. False when it could not be written: the file is then as it was.
    bool Coupe();
    // Makes an empty file where there is none; false when it could not.
    bool CreeVide();
    // Deletes the file; true when it is gone (also when it was already missing), false when it
    // could not be, or could not be looked at (TextFile::LastFailure says why).
    bool Efface();

    // The score of a line, 0 when it holds none.
    static int Score(const QString& ligne);

private:
    QString chemin_;
    QStringList lignes_;
    std::vector<int> scores_;     // the score of each line of lignes_
    std::vector<int> classement_; // indexes into lignes_, best first
};
