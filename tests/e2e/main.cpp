#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The program's windows need an application object; each test runs the event loop itself.
int main(int argc, char* argv[])
{
    // The lock that keeps a second copy from running lies in the runtime folder that the test
    // names: a copy of the program that a developer runs meanwhile is no obstacle.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
