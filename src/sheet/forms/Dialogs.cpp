/*
 * Routes the process-wide Dialogs through a Seam whose default is QtDialogs, and lets a
 * ScopedDialogs swap in other dialogs for a while. QtDialogs shows modal message and input boxes
 * over the active window. ScriptedDialogs answers each box from a queue, writes one log line per
 * box, optionally echoes it, and keeps the first answer whose kind did not fit its box.
 */
#include "Dialogs.h"

#include "AppTexts.h"
#include "Seam.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

Dialogs& Dialogs::current() { return Seam<Dialogs, QtDialogs>::current(); }

void Dialogs::install(Dialogs* dialogs) { Seam<Dialogs, QtDialogs>::install(dialogs); }

void ShowMessage(const QString& text) { Dialogs::current().notice(text); }

// What was installed is kept and put back in the destructor, so nested scopes unwind in reverse
// order.
ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : previous_(Seam<Dialogs, QtDialogs>::installed())
{
    Dialogs::install(&dialogs);
}

ScopedDialogs::~ScopedDialogs() { Dialogs::install(previous_); }

void QtDialogs::notice(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, AppTexts::title(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void QtDialogs::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, AppTexts::title(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtDialogs::question(const QString& text)
{
    // Questions and input boxes carry the site label as caption, while notices and errors carry
    // the application title.
    QMessageBox box(QMessageBox::Question, AppTexts::siteLabel(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QAbstractButton* yes = box.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Hayır"), QMessageBox::NoRole);
    box.exec();
    // Anything but "Evet" counts as no, closing the box included.
    return box.clickedButton() == yes;
}

QString QtDialogs::input(const QString& prompt, const QString& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(AppTexts::siteLabel());
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("İptal"));
    // A cancelled input gives back the default text, not an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

QString escapeLine(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return text;
}

ScriptedDialogs::Answer ScriptedDialogs::next()
{
    // An empty queue yields a default Answer, whose kind is Cancel.
    if (answers_.empty())
        return {};
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

void ScriptedDialogs::write(const QString& line)
{
    log.append(line);
    if (echo)
        echo(line);
}

void ScriptedDialogs::notice(const QString& text) { write(QStringLiteral("notice: ") + escapeLine(text)); }
void ScriptedDialogs::error(const QString& text) { write(QStringLiteral("error: ") + escapeLine(text)); }

void ScriptedDialogs::noteMisfit(const Answer& answer, const QString& box, const QString& needs)
{
    // Only the first misfit is kept until someone clears the field; later ones are dropped.
    if (!misfit.isEmpty())
        return;
    const QString given = answer.kind == Answer::Text ? QStringLiteral("text:") + answer.text
        : answer.kind == Answer::Yes                  ? QStringLiteral("yes")
                                                      : QStringLiteral("no");
    misfit = QStringLiteral("answer '%1' was taken by the %2, which needs %3").arg(escapeLine(given), box, needs);
}

bool ScriptedDialogs::question(const QString& text)
{
    const Answer a = next();
    // A text answer is noted as a misfit and then counts as no, the same as No and Cancel.
    if (a.kind == Answer::Text)
        noteMisfit(a, QStringLiteral("question \"%1\"").arg(escapeLine(text)), QStringLiteral("yes, no or cancel"));
    const bool yes = a.kind == Answer::Yes;
    write(QStringLiteral("question: %1 -> %2").arg(escapeLine(text), yes ? QStringLiteral("yes") : QStringLiteral("no")));
    return yes;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& defaultText)
{
    const Answer a = next();
    if (a.kind == Answer::Yes || a.kind == Answer::No)
        noteMisfit(a, QStringLiteral("input box \"%1\"").arg(escapeLine(prompt)), QStringLiteral("text:TEXT or cancel"));
    // Cancel and a misfitting yes or no both fall back to the default text.
    const QString result = a.kind == Answer::Text ? a.text : defaultText;
    write(QStringLiteral("input: %1 -> %2").arg(escapeLine(prompt), escapeLine(result)));
    return result;
}
