#pragma once

#include <QString>

#include <optional>
#include <string>

// Whole-file access to the program's text files, which are Windows-1252 with CR LF line breaks.
// The caller writes the line breaks itself (the text is stored as given).
//
// Every write either completes and returns true, or returns false and leaves the previous file
// byte for byte as it was (a file that did not exist is not left behind). A file is replaced
// through a temporary file beside it; in a folder where no new file may be made, a file that
// may be written is rewritten in place and, should that fail, its old bytes are put back.
class TextFile
{
public:
    // Why a read, write, append or removal of this layer failed.
    struct Failure
    {
        bool accessDenied = false; // the file or its folder may not be written (read-only)
        int number = 0;            // the system's error number
        QString text;              // the system's text for it
    };

    // A fault that a test makes the next write, append or removal meet, whatever it touches.
    struct Fault
    {
        enum class Kind
        {
            DiskFull,    // the disk takes the bytes before `byte`, then no more
            AccessDenied // the file may not be opened for writing, as a read-only file
        };
        Kind kind = Kind::DiskFull;
        long long byte = 0;   // DiskFull: counted from the start of what is written
        bool atFlush = false; // DiskFull: the bytes are taken in and only flushing them fails
    };

    // Reads the file's bytes; false when it cannot be opened or read.
    static bool ReadBytes(const QString& path, std::string& bytes);
    // Reads the file as text through the code page; false when it cannot be read.
    static bool ReadText(const QString& path, QString& text);
    // Replaces the file (created when missing) with the text; false when that failed.
    static bool ReplaceText(const QString& path, const QString& text);
    // Adds the text at the end of the file (created when missing), all of it or nothing: the
    // file is replaced by its old bytes followed by the new ones. False on failure.
    static bool AppendText(const QString& path, const QString& text);
    // Deletes the file; true when it is gone (also when it was missing).
    static bool Remove(const QString& path);
    // Why the last of the calls above that failed did.
    static const Failure& LastFailure();

    // Arms a fault for the next write, append or removal only; nullopt disarms it.
    static void SetFaultForTests(std::optional<Fault> fault);
};
