#include "WindowLock.h"

#include "UserInputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>

namespace {
QSet<const QObject*> fermees;
// The windows whose destruction is watched, so that a window destroyed while disabled leaves.
QSet<const QObject*> suivies;

// Drops the user's input aimed at a disabled window.
class Filtre : public QObject
{
public:
    bool eventFilter(QObject* cible, QEvent* event) override
    {
        if (fermees.isEmpty() || !cible->isWidgetType())
            return false;
        const bool saisie = event->spontaneous() && UserInputBlock::IsUserInput(event->type());
        if (!saisie && event->type() != QEvent::ToolTip)
            return false;
        if (!fermees.contains(static_cast<QWidget*>(cible)->window()))
            return false;
        // A close request left accepted would still close the window.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }
};
} // namespace

void WindowLock::SetEnabled(QWidget& window, bool enabled)
{
    static Filtre filtre;
    static bool installe = false;
    if (!installe && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(&filtre);
        installe = true;
    }
    if (enabled) {
        fermees.remove(&window);
        return;
    }
    fermees.insert(&window);
    if (suivies.contains(&window))
        return;
    suivies.insert(&window);
    QObject::connect(&window, &QObject::destroyed, &filtre, [](QObject* detruite) {
        fermees.remove(detruite);
        suivies.remove(detruite);
    });
}

bool WindowLock::IsEnabled(const QWidget& window)
{
    return window.isEnabled() && !fermees.contains(&window);
}
