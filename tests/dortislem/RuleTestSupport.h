#pragma once

#include "DortIslemCatalogue.h"
#include "DortIslemGenerators.h"
#include "Asker.h"
#include "FourOpsCheck.h"
#include "RandomSource.h"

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
        const bool yes = next() == QStringLiteral("yes");
        given.questions.insert(text, yes);
        return yes;
    }
    QString input(const QString& prompt, const QString& defaultText) override
    {
        asked << prompt;
        const QString a = next();
        const QString text = a.startsWith(QStringLiteral("text:")) ? a.mid(5) : defaultText;
        bool ok = false;
        const int typed = text.toInt(&ok);
        given.typed = ok ? std::optional<int>(typed) : std::nullopt;
        return text;
    }
    QStringList asked;
    FourOps::Answers given;

private:
    QString next() { return answers_.isEmpty() ? QString() : answers_.takeFirst(); }
    QStringList answers_;
};

// A rule as a teacher asks for it: the operation, kind and settings as the
// combos show them, and the layout.
struct RuleRequest {
    QString operation;
    QString kind;
    QString setting1;
    QString setting2;
    Layout layout = Layout::Column;

    Settings settings() const { return {FourOps::settingValue(setting1), FourOps::settingValue(setting2), layout}; }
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

// The first fault of a table the rule made for the request with these answers; empty when none.
inline QString tableFault(const RuleRequest& request, const QueueAsker& asker, const ProblemTable& table)
{
    FourOps::Context ctx;
    ctx.kind = DortIslemCatalogue::find(request.operation, request.kind);
    const Settings settings = request.settings();
    ctx.s1 = settings.first;
    ctx.s2 = settings.second;
    ctx.layout = settings.layout;
    ctx.answers = asker.given;
    return FourOps::checkTable(ctx, table);
}
