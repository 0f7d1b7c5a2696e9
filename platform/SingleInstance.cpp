#include "SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <memory>

namespace {
std::unique_ptr<QLockFile>& Verrou()
{
    static std::unique_ptr<QLockFile> verrou;
    return verrou;
}

QString& NomVerrou()
{
    static QString nom = QStringLiteral("ardoisine.lock");
    return nom;
}
} // namespace

bool SingleInstance::PrevInstance()
{
    if (Verrou())
        return false;
    auto verrou = std::make_unique<QLockFile>(LockPath());
    // A running copy keeps its lock however long it runs; only a dead owner makes it stale.
    verrou->setStaleLockTime(0);
    if (verrou->tryLock(0)) {
        Verrou() = std::move(verrou);
        return false;
    }
    // A runtime folder that cannot hold the lock must not keep the only copy from running.
    return verrou->error() == QLockFile::LockFailedError;
}

void SingleInstance::Release()
{
    Verrou().reset();
}

void SingleInstance::SetLockName(const QString& name)
{
    NomVerrou() = name;
}

QString SingleInstance::LockPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(NomVerrou());
}
