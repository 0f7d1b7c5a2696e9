#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

// Answers the dialogs of class D that the program opens, as a person would: each dialog shown
// takes the oldest answer waiting and gets it from the event loop once it is ready, with no
// polling and no delay, so that a loaded machine answers the same way. Whatever keeps an answer
// from being given fails the test and ends the dialog concerned, so that no modal display waits
// for ever: a dialog shown with no answer waiting, a dialog that its answer leaves open with
// nothing to close it, and (at Verifie) an answer that no dialog took.
template <class D> class RepondeurDialogues : public QObject
{
public:
    using Action = std::function<void(D&)>;
    // Calls `suite` once the shown dialog `d` can be answered.
    using Pret = std::function<void(D& d, std::function<void()> suite)>;
    // True when `d`, left open by its answer, will close by itself.
    using SeFermera = std::function<bool(const D& d)>;

    // `nom` names the dialog in the failures.
    RepondeurDialogues(std::string nom, Pret pret, SeFermera seFermera)
        : nom_(std::move(nom)), pret_(std::move(pret)), seFermera_(std::move(seFermera))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // Gives `action` to the next dialog shown.
    void Attend(Action action) { actions_.push_back(std::move(action)); }

    // Fails when an answer is still waiting, and forgets it.
    void Verifie()
    {
        if (!actions_.empty())
            ADD_FAILURE() << "no " << nom_ << " opened";
        actions_.clear();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show) {
            if (D* dialogue = qobject_cast<D*>(objet))
                pret_(*dialogue, [this, d = QPointer<D>(dialogue)] { Repond(d); });
        }
        return false;
    }

private:
    void Repond(const QPointer<D>& dialogue)
    {
        if (!dialogue || !dialogue->isVisible())
            return;
        if (actions_.empty()) {
            ADD_FAILURE() << "a " << nom_ << " opened with no answer waiting";
            dialogue->done(QDialog::Rejected);
            return;
        }
        const Action action = std::move(actions_.front());
        actions_.pop_front();
        action(*dialogue);
        if (dialogue && dialogue->isVisible() && !seFermera_(*dialogue)) {
            ADD_FAILURE() << "the " << nom_ << " was left open";
            dialogue->done(QDialog::Rejected);
        }
    }

    std::string nom_;
    Pret pret_;
    SeFermera seFermera_;
    std::deque<Action> actions_;
};
