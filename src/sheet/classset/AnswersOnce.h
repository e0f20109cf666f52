#pragma once

#include "Dialogs.h"

#include <QStringList>
#include <QVector>

// The dialogs of a class set: the first sheet's questions and input boxes go
// to the user and are remembered, and every later sheet gets the same answers
// in the same order, so a set asks once. A notice already shown during the
// set is not shown again; errors always are.
class AnswersOnce : public Dialogs {
public:
    explicit AnswersOnce(Dialogs& user) : user_(user) {}

    // Called after each sheet: the next one is answered as the first was.
    void startReplay() { next_ = 0, replaying_ = true; }

    void notice(const QString& text) override;
    void error(const QString& text) override { user_.error(text); }
    bool question(const QString& text) override;
    QString input(const QString& prompt, const QString& defaultText) override;

private:
    struct Answer {
        QString box;
        QString reply;
    };
    // The remembered reply to this box, when the sheets so far asked it at this place.
    const QString* replayed(const QString& box);
    void remember(const QString& box, const QString& reply);

    Dialogs& user_;
    QVector<Answer> answers_;
    QStringList shown_;
    int next_ = 0;
    bool replaying_ = false;
};
