#pragma once

#include <QSize>

class QWidget;

// The size of the screen the program's windows stand on, in pixels and in twips. A test may
// impose a size to play a given screen.
class ScreenMetrics
{
public:
    static QSize SizePixels();
    static int WidthTwips();
    static int HeightTwips();
    // Places a window in the middle of the screen (its size and the screen's taken in twips).
    static void Centre(QWidget* window);
    // Imposes a screen size in pixels; an empty size gives the real screen back.
    static void SetSizeForTests(QSize pixels);
};
