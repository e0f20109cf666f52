#pragma once

#include "Dialogs.h"
#include "SweepSupport.h"

#include <QHash>
#include <optional>

// Answers every question with one choice and every input box with one text
// (or as cancelled), and keeps what was asked and shown.
class SweepDialogs : public Dialogs {
public:
    bool yes = true;
    std::optional<QString> typed;

    QHash<QString, bool> questions;
    QStringList inputs;
    QStringList notices;
    QStringList errors;

    void reset()
    {
        questions.clear();
        inputs.clear();
        notices.clear();
        errors.clear();
    }

    bool question(const QString& text) override
    {
        questions.insert(text, yes);
        return yes;
    }
    QString input(const QString& prompt, const QString& defaultText) override
    {
        inputs << prompt;
        defaultText_ = defaultText;
        return typed ? *typed : defaultText;
    }
    void notice(const QString& text) override { notices << text; }
    void error(const QString& text) override { errors << text; }

    // The number the input box returned; empty when none was asked or the text is no number.
    std::optional<int> typedNumber() const
    {
        if (inputs.isEmpty())
            return std::nullopt;
        return Sweep::frameworkInt(typed ? *typed : defaultText_);
    }

    QString describe() const
    {
        return QStringLiteral("questions %1, input %2")
            .arg(yes ? QStringLiteral("yes") : QStringLiteral("no"),
                 typed ? QStringLiteral("'%1'").arg(*typed) : QStringLiteral("cancelled"));
    }

private:
    QString defaultText_;
};
