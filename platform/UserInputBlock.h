#pragma once

#include <QEvent>

// While an object of this class lives, no user input reaches any window of the program: the
// engine host's event processing leaves the window system's mouse, key and close requests
// queued, and user input that reaches the event loop by another road (posted events) is
// dropped. Program code still clicks and types as it likes (its events are not spontaneous),
// but closing a window goes through the window system and is held back too; timers, painting
// and posted calls run. Blocks nest. A message box lifts the block while it is open, so that the
// user can answer it.
class UserInputBlock
{
public:
    UserInputBlock();
    ~UserInputBlock();
    UserInputBlock(const UserInputBlock&) = delete;
    UserInputBlock& operator=(const UserInputBlock&) = delete;

    // True while a block lives and no message box has lifted it.
    static bool Active();

    // True for the events that carry the user's input: mouse, keys, wheel, touch, tablet,
    // drag and drop, context menu and close requests.
    static bool IsUserInput(QEvent::Type type);

    // Lifts every living block while it lives.
    class Lift
    {
    public:
        Lift();
        ~Lift();
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;

    private:
        int suspendus_;
    };

    // Waits `milliseconds` in a local event loop that lets windows repaint and timers fire but
    // handles no user input.
    static void Pause(int milliseconds);
};
