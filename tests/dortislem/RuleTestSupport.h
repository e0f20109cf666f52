#pragma once

#include "DortIslemCatalogue.h"
#include "DortIslemGenerators.h"
#include "Dialogs.h"
#include "RandomSource.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

// Answers "yes", "no" or "text:T" in order and remembers every box asked;
// with no answer left a question gets No and an input box its default.
class QueueAsker : public Asker {
public:
    explicit QueueAsker(QStringList answers) : answers_(std::move(answers)) {}
    bool question(const QString& text) override
    {
        asked << text;
        return next() == QStringLiteral("yes");
    }
    QString input(const QString& prompt, const QString& defaultText) override
    {
        asked << prompt;
        const QString a = next();
        return a.startsWith(QStringLiteral("text:")) ? a.mid(5) : defaultText;
    }
    QStringList asked;

private:
    QString next() { return answers_.isEmpty() ? QString() : answers_.takeFirst(); }
    QStringList answers_;
};

// The value a setting item stands for: "E" and "H" their yes and no, a number itself.
inline int settingValue(const QString& text)
{
    if (text == QStringLiteral("E"))
        return Settings::Yes;
    if (text == QStringLiteral("H"))
        return Settings::No;
    return text.toInt();
}

// A rule as a teacher asks for it: the operation, kind and settings as the
// combos show them, and the layout.
struct RuleRequest {
    QString operation;
    QString kind;
    QString setting1;
    QString setting2;
    Layout layout = Layout::Column;

    Settings settings() const { return {settingValue(setting1), settingValue(setting2), layout}; }
};

// Runs the catalogue's rule for the request on a source seeded with seed;
// a rule that asks RandomBelow for a bound of 0 or less ends the test program.
inline ProblemTable runRule(const RuleRequest& request, std::uint32_t seed, Asker& asker)
{
    RandomSource rng;
    rng.seed(seed);
    const ExerciseKind* kind = DortIslemCatalogue::find(request.operation, request.kind);
    Q_ASSERT(kind && kind->rule);
    ProblemTable table = kind->rule(request.settings(), rng, asker);
    if (rng.nonPositiveCalls() != 0)
        qFatal("a rule asked RandomBelow for a bound of 0 or less");
    return table;
}

inline bool isNumber(const QString& t)
{
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]*$|^0$"));
    return number.match(t).hasMatch();
}
