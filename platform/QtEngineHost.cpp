#include "QtEngineHost.h"

#include "Cp1252.h"
#include "LoadingView.h"
#include "MessageBox.h"
#include "ProgramEnd.h"
#include "UserInputBlock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdlib>

QtEngineHost::QtEngineHost(int throttleMilliseconds) : throttle_(throttleMilliseconds) {}

QtEngineHost& QtEngineHost::Program()
{
    static QtEngineHost hote;
    static const bool installe = (SetEngineHost(&hote), true);
    (void)installe;
    return hote;
}

void QtEngineHost::LoadingStatus(const std::string& text)
{
    if (view_)
        view_->ShowLoadingStatus(Cp1252::ToUnicode(text));
}

void QtEngineHost::LoadingProgress(const std::string& percentText)
{
    if (view_)
        view_->ShowLoadingProgress(Cp1252::ToUnicode(percentText));
}

void QtEngineHost::ProcessEvents()
{
    // The search calls this thousands of times a second and reading the clock costs about as
    // much as one of its steps: within a period, the clock is read once in a run of calls.
    if (throttle_ > 0 && dernier_.isValid() && ++appels_ < AppelsParLecture)
        return;
    appels_ = 0;
    if (dernier_.isValid() && dernier_.elapsed() < throttle_)
        return;
    dernier_.start();
    QCoreApplication::processEvents(UserInputBlock::Active() ? QEventLoop::ExcludeUserInputEvents
                                                             : QEventLoop::AllEvents);
}

int QtEngineHost::Message(const std::string& text, Buttons buttons, Icon icon, int defaultButton)
{
    return MessageBox::Show(Cp1252::ToUnicode(text), titre_, buttons, icon, defaultButton);
}

void QtEngineHost::EndProgram()
{
    ProgramEnd::End(1);
    std::exit(1);
}
