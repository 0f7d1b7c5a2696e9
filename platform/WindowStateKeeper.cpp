#include "WindowStateKeeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
// The watcher of one window, owned by it.
class Gardien : public QObject
{
public:
    explicit Gardien(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        constexpr Qt::WindowStates horsNormal =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (watched == fenetre_ && event->type() == QEvent::WindowStateChange &&
            (fenetre_->windowState() & horsNormal)) {
            // Once the window system is done with the change.
            QTimer::singleShot(0, this, [this] {
                if (fenetre_->isVisible())
                    fenetre_->setWindowState(Qt::WindowNoState);
            });
        }
        return false;
    }

private:
    QWidget* fenetre_;
};
} // namespace

void WindowStateKeeper::Install(QWidget* fenetre)
{
    fenetre->installEventFilter(new Gardien(fenetre));
}
