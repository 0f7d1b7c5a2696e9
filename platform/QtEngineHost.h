#pragma once

#include "EngineHost.h"

#include <QElapsedTimer>
#include <QString>

class LoadingView;

// The word engine's host in the program: loading progress goes to the loading view (when one
// is set), message boxes are MessageBox boxes titled with the program title, pending events are
// processed at most once per throttle period so that long work is not slowed (user input left
// aside while a UserInputBlock lives; past the period, the first of a few calls processes them),
// and a fatal error ends the program.
class QtEngineHost : public EngineHost
{
public:
    explicit QtEngineHost(int throttleMilliseconds = 20);

    // The host of the program, installed as the engine's host on first use.
    static QtEngineHost& Program();

    void SetLoadingView(LoadingView* view) { view_ = view; }
    void SetTitle(const QString& title) { titre_ = title; }

    void LoadingStatus(const std::string& text) override;
    void LoadingProgress(const std::string& percentText) override;
    void ProcessEvents() override;
    int Message(const std::string& text, Buttons buttons, Icon icon, int defaultButton) override;
    // Ends the program through ProgramEnd, then leaves the process.
    [[noreturn]] void EndProgram() override;

private:
    LoadingView* view_ = nullptr;
    QString titre_;
    int throttle_;
    QElapsedTimer dernier_;
    static constexpr int AppelsParLecture = 16; // calls per reading of the clock
    int appels_ = 0;
};
