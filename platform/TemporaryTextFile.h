#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

// The temporary file that a replacement of a text file is written to before it is renamed over
// the file. It lies beside the file (beside the file a link leads to), and its name says whose it
// is: the file's name, ".ardoisine-", the number of the process that made it, a dash, six
// letters or digits, ".tmp" (bestsco.ret.ardoisine-4242-Xq3b9Z.tmp). Its maker keeps it locked
// (flock) from its creation to its rename or removal, so that a locked one is never taken for
// the leftover of a write stopped part way.
class TemporaryTextFile
{
public:
    TemporaryTextFile() = default;
    TemporaryTextFile(const TemporaryTextFile&) = delete;
    TemporaryTextFile& operator=(const TemporaryTextFile&) = delete;
    // Closes the file, which releases its lock; a file neither renamed nor discarded stays.
    ~TemporaryTextFile();

    // Makes a new, empty, locked temporary file for `target` (a regular file or a name where
    // there is none, links already followed), with the permissions `mode` when given; false,
    // with errno set, when it could not be made.
    bool Create(const QString& target, std::optional<mode_t> mode);
    // The open file's descriptor (-1 when none).
    int Handle() const { return handle_; }
    const QString& Path() const { return path_; }
    // Renames the file over its target; false, with errno set, when that failed.
    bool RenameOver();
    // Deletes the file, whose write failed.
    void Discard();

    // Deletes the temporary files of `path` (and of the file it links to) that their makers
    // left: regular files of this user named as above, exactly, that no running writer locks.
    // Nothing else is touched.
    static void RemoveLeftovers(const QString& path);

private:
    void Close();

    int handle_ = -1;
    QString path_;
    QString target_;
};
