#pragma once

class QWidget;

// Disabling a window the way the program's windows are disabled: no click, key, wheel turn or
// close request of the user reaches the window or any of its controls (its dialogs, windows of
// their own, still take input), and no tool tip comes up; yet the window keeps its look, where
// Qt's own disabling would paint every control in its grey disabled colours. The controls keep
// their own enabled state. Program code still clicks, types and closes as it likes.
class WindowLock
{
public:
    // Disables (false) or enables (true) `window` for the user.
    static void SetEnabled(QWidget& window, bool enabled);
    // False while `window` is disabled by SetEnabled or by Qt.
    static bool IsEnabled(const QWidget& window);
};
