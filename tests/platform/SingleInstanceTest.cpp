#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Another copy of the program: a child process that takes the lock, says so through a pipe,
// then waits to be killed (so it never gives the lock back, as after a crash).
class AutreCopie
{
public:
    AutreCopie()
    {
        int tube[2];
        if (pipe(tube) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            close(tube[0]);
            QLockFile verrou(SingleInstance::LockPath());
            verrou.setStaleLockTime(0);
            const char pret = verrou.tryLock(0) ? 'o' : 'n';
            (void)!write(tube[1], &pret, 1);
            pause();
            _exit(0);
        }
        close(tube[1]);
        char pret = 0;
        pret_ = read(tube[0], &pret, 1) == 1 && pret == 'o';
        close(tube[0]);
    }
    ~AutreCopie() { Plante(); }
    bool Prete() const { return pret_; }
    void Plante()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool pret_ = false;
};

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dossierExecution_ = qgetenv("XDG_RUNTIME_DIR");
        SingleInstance::SetLockName(QStringLiteral("ardoisine-test-%1.lock").arg(getpid()));
    }
    void TearDown() override
    {
        SingleInstance::Release();
        QFile::remove(SingleInstance::LockPath());
        SingleInstance::SetLockName(QStringLiteral("ardoisine.lock"));
        if (dossierExecution_.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", dossierExecution_);
    }
    // Gives the test the runtime folder of a user.
    static void Utilisateur(const QTemporaryDir& dossier)
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
    }

    QByteArray dossierExecution_;
};
} // namespace

TEST_F(SingleInstanceTest, TheFirstCopyRunsAndKeepsTheLockUntilReleased)
{
    EXPECT_FALSE(SingleInstance::PrevInstance());
    EXPECT_FALSE(SingleInstance::PrevInstance()) << "asking again changes nothing";
    QLockFile autre(SingleInstance::LockPath());
    EXPECT_FALSE(autre.tryLock(0)) << "the lock is held";
    SingleInstance::Release();
    EXPECT_TRUE(autre.tryLock(0)) << "released";
}

TEST_F(SingleInstanceTest, ACopyStartedWhileAnotherRunsIsRefusedAndACrashFreesTheLock)
{
    AutreCopie autre;
    ASSERT_TRUE(autre.Prete());
    EXPECT_TRUE(SingleInstance::PrevInstance());
    autre.Plante();
    EXPECT_FALSE(SingleInstance::PrevInstance()) << "the dead copy's lock is stale";
}

TEST_F(SingleInstanceTest, ALockThatCannotBeWrittenNeverKeepsTheProgramFromRunning)
{
    SingleInstance::SetLockName(QStringLiteral("dossier-absent-%1/ardoisine.lock").arg(getpid()));
    EXPECT_FALSE(SingleInstance::PrevInstance());
    EXPECT_FALSE(QFile::exists(SingleInstance::LockPath()));
}

TEST_F(SingleInstanceTest, EachUserHasALockOfHisOwn)
{
    // Two users of one machine: each has a runtime folder of his own.
    QTemporaryDir autreUtilisateur;
    QTemporaryDir utilisateur;
    ASSERT_TRUE(autreUtilisateur.isValid() && utilisateur.isValid());
    Utilisateur(autreUtilisateur);
    AutreCopie autre;
    ASSERT_TRUE(autre.Prete());
    EXPECT_TRUE(SingleInstance::PrevInstance()) << "the same user's second copy is refused";

    Utilisateur(utilisateur);
    EXPECT_EQ(QFileInfo(SingleInstance::LockPath()).absolutePath(),
              QDir(utilisateur.path()).absolutePath());
    EXPECT_FALSE(SingleInstance::PrevInstance()) << "another user's copy is no obstacle";
    EXPECT_TRUE(QFile::exists(SingleInstance::LockPath()));
}
