#pragma once

#include <QString>

// Tells whether another copy of the program is running for the same user, through a lock file
// in the user's runtime folder (QStandardPaths::RuntimeLocation: $XDG_RUNTIME_DIR, or a folder
// of the user's that Qt makes under the temporary folder), so that another user's copy on the
// same machine is no obstacle. The first copy holds the lock until it ends; the lock of a copy
// that crashed is recognised as stale (its process is gone) and taken over.
class SingleInstance
{
public:
    // True when another running copy holds the lock. Otherwise this copy now holds it, until
    // Release() or the end of the process.
    static bool PrevInstance();
    // Gives the lock back (a no-op when it is not held).
    static void Release();
    // The lock file's name in the runtime folder ("ardoisine.lock" unless a test changes it).
    static void SetLockName(const QString& name);
    static QString LockPath();
};
