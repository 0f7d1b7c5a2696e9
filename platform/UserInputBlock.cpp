#include "UserInputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace {
int blocs = 0;
} // namespace

bool UserInputBlock::IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

namespace {
// Drops the user's input (spontaneous input events) while a block is active.
class Filtre : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (blocs == 0 || !event->spontaneous() || !UserInputBlock::IsUserInput(event->type()))
            return false;
        // A close request left accepted would still close the window.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }
};

Filtre& LeFiltre()
{
    static Filtre filtre;
    return filtre;
}
} // namespace

UserInputBlock::UserInputBlock()
{
    // The filter stays installed once there is one; it lets everything through without a block.
    static bool installe = false;
    if (!installe && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&LeFiltre());
        installe = true;
    }
    ++blocs;
}

UserInputBlock::~UserInputBlock()
{
    --blocs;
}

bool UserInputBlock::Active()
{
    return blocs > 0;
}

UserInputBlock::Lift::Lift() : suspendus_(blocs)
{
    blocs = 0;
}

UserInputBlock::Lift::~Lift()
{
    blocs = suspendus_;
}

void UserInputBlock::Pause(int milliseconds)
{
    const UserInputBlock bloc;
    QEventLoop boucle;
    QTimer::singleShot(milliseconds, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}
