#pragma once

#include <QDialog>

class QCloseEvent;

// A window of the program built in code from its design and shown as a dialog. Its title bar
// carries what its design gives and nothing more, and it never stays minimised or maximised
// (WindowStateKeeper); Esc leaves it open (it closes through its own buttons); closing it (its
// close box, close(), the system's close key) runs its Fermeture; a window loaded again builds
// its controls afresh in a new holder.
class FormDialog : public QDialog
{
    Q_OBJECT

public:
    // The title bar a window's design gives it.
    enum class TitleBar
    {
        None,            // no title bar: the window is moved by its own controls, if at all
        Caption,         // a title without any button
        CaptionAndClose, // a title and a close box; never a minimise or maximise box
    };

    FormDialog(QWidget* parent, TitleBar barre);

public slots:
    // Esc does nothing.
    void reject() override {}

protected:
    // A new load: the controls of the previous one go (FabriqueControles::NouveauConteneur), the
    // window's controls are built into a fresh holder, Controles(), and connected.
    void ChargeControles();
    QWidget* Controles() const { return controles_; }

    // The window's building of its controls, and the connection of their signals to its handlers.
    virtual void ConstruitControles() = 0;
    virtual void Relie() {}

    // Shows the window, brings it to the front and puts the focus on `champ`.
    void MontreAvecFocus(QWidget* champ);

    // What closing the window does; true lets it close. The default keeps it open.
    virtual bool Fermeture() { return false; }

private:
    void closeEvent(QCloseEvent* event) final;

    QWidget* controles_ = nullptr; // holds every control of the current load
};
