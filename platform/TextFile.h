#pragma once

#include <QString>

#include <optional>
#include <string>

// Whole-file access to the program's text files, which are Windows-1252 with CR LF line breaks.
// The caller writes the line breaks itself (the text is stored as given).
//
// Only regular files are read, replaced or removed (a link to one stands for it); a folder, a
// device, a pipe or a link that leads nowhere is refused. Every write either completes and
// returns true, or returns false and leaves the previous file byte for byte as it was (a file
// that did not exist is not left behind). No file is written larger than MaxTextBytes, the most
// a read takes (EFBIG). A file is replaced through a temporary file beside it
// (TemporaryTextFile), renamed over it once whole: a program stopped part way leaves the old
// file, or the new one, and maybe that temporary file, which RemoveLeftovers deletes. In a folder
// where no new file may be made, a file that may be written is rewritten in place, as safely as
// that can be done (see ReplaceText).
class TextFile
{
public:
    // Why a read, write, append or removal of this layer failed.
    struct Failure
    {
        bool reading = false;      // the file could not be read (otherwise: written or removed)
        bool accessDenied = false; // a write or removal was refused: read-only file or folder
        bool notAFile = false;     // the name leads to a folder, a device, a pipe or nowhere
        int number = 0;            // the system's error number
        QString text;              // the system's text for it
    };

    // A fault that a test makes the next write, append or removal meet, whatever it touches;
    // ReadDenied waits for the next ReadText instead.
    struct Fault
    {
        enum class Kind
        {
            DiskFull,         // the disk takes the bytes before `byte`, then no more
            AccessDenied,     // the file may not be opened for writing, as a read-only file
            ReadDenied,       // the file may not be opened for reading (ReadText only)
            KillBeforeCut,    // a rewrite in place is killed once its bytes are in, before the cut
            KillBeforeRename, // a replacement is killed once its temporary file is whole
            StopBeforeRename  // a replacement stops (SIGSTOP) there until it is continued
        };
        Kind kind = Kind::DiskFull;
        long long byte = 0;   // DiskFull: counted from the start of what is written
        bool atFlush = false; // DiskFull: the bytes are taken in and only flushing them fails
    };

    // The most the program's text files may hold: they hold a few KB.
    static constexpr long long MaxTextBytes = 1024 * 1024;

    // Reads the file's bytes; false when it cannot be opened or read.
    static bool ReadBytes(const QString& path, std::string& bytes);
    // Reads the file as text through the code page, without the byte-order marks that an editor
    // may have put in front; false when it cannot be read or holds more than MaxTextBytes.
    static bool ReadText(const QString& path, QString& text);
    // Replaces the file (created when missing) with the text; false when that failed. In a
    // folder where no new file may be made, the file is rewritten in place: the new bytes go
    // over the old ones in one write, followed by empty lines up to the old length when the text
    // is shorter, the disk is synced, and only then is the file cut to the new length. Should a
    // write fail, the old bytes are put back; an old file larger than MaxTextBytes is not
    // rewritten in place (EFBIG). A program killed part way leaves the old text, the
    // new text followed by empty lines, or the new text; only a write of more than one page
    // (4 KB) may be torn by a kill, and any write by a power cut.
    static bool ReplaceText(const QString& path, const QString& text);
    // Adds the text at the end of the file (created when missing), all of it or nothing: the
    // file is replaced by its old bytes followed by the new ones. A file whose last line lacks
    // its line break gets CR LF before the text. False on failure.
    static bool AppendText(const QString& path, const QString& text);
    // Deletes the file; true when it is gone (also when it was missing). A name that leads to no
    // regular file (a link that leads nowhere or to itself) or that cannot be looked at (a
    // folder on the way that may not be searched) is a failure, not a missing file.
    static bool Remove(const QString& path);
    // Whether nothing at all bears the name: false when something does, and when that cannot be
    // told (a folder on the way that may not be searched, a file taken for a folder).
    static bool Missing(const QString& path);
    // Deletes the temporary files that replacements of the file stopped part way left beside it
    // (or beside the file it links to); the temporary file of a write still running, and any
    // file of the user, stay.
    static void RemoveLeftovers(const QString& path);
    // Why the last of the calls above that failed did.
    static const Failure& LastFailure();

    // Arms a fault for one operation only; nullopt disarms it.
    static void SetFaultForTests(std::optional<Fault> fault);
};
