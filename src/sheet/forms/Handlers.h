#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>

// Runs one event handler. An error that escapes it is shown in the standard
// error box and the event loop goes on; the handler's remaining steps are
// skipped, what it changed before stays changed.
void runGuarded(const std::function<void()>& handler);

// Handlers run only on what a user does: a combo's handler on a choice
// (never when the program fills or selects), an edit's on typing.
template <class F>
void onClick(QAbstractButton* button, F handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { runGuarded(handler); });
}

template <class F>
void onChoose(QComboBox* combo, F handler)
{
    QObject::connect(combo, &QComboBox::activated, combo, [handler] { runGuarded(handler); });
}

template <class F>
void onEdited(QLineEdit* edit, F handler)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [handler] { runGuarded(handler); });
}

template <class F>
void onTimeout(QTimer* timer, F handler)
{
    QObject::connect(timer, &QTimer::timeout, timer, [handler] { runGuarded(handler); });
}
