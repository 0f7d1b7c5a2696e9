#include "EnvironnementFenetres.h"
#include "ServicesProgramme.h"

#include <QApplication>

#include <gtest/gtest.h>

// The windows need an application object and its event loop.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ServicesProgramme services;
    services.bureau = RefuseLesOuvertures;
    ServicesProgramme::Installe(services);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
