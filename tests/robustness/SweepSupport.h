#pragma once

#include "Page.h"
#include "RandomSource.h"
#include "TestSupport.h"
#include "VelnorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <limits>
#include <optional>

// QVERIFY2 builds its message even when the check holds, which in a sweep
// of many thousand sheets costs more than the sheets; this builds it only
// on failure and reports it the same way.
#define SWEEP_VERIFY(condition, message)                                                 \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            QTest::qVerify(false, #condition, qPrintable(message), __FILE__, __LINE__); \
            return;                                                                      \
        }                                                                                \
    } while (false)

namespace Sweep {

// Seeds per combination under the sanitizers, where every draw costs
// several times as much, and the fewest a sweep takes unless told otherwise.
constexpr int SanitizedSeeds = 8;

// Seeds per combination; VELNOR_SWEEP_SEEDS overrides it for a deeper run
// (or a quicker one).
inline int seedCount()
{
    bool ok = false;
    const int fromEnv = qEnvironmentVariableIntValue("VELNOR_SWEEP_SEEDS", &ok);
    if (ok && fromEnv > 0)
        return fromEnv;
#ifdef VELNOR_SWEEP_SANITIZED
    return SanitizedSeeds;
#else
    return 24;
#endif
}

// For the widest sweeps: a third of the seeds, but no fewer than the
// sanitizer build's unless fewer were asked for.
inline int seedCountForWideSweeps() { return std::max(std::min(seedCount(), SanitizedSeeds), seedCount() / 3); }

// A draw budget on a source for one scope: a generation that would loop
// on is stopped at the draw past it, where the loop is.
class DrawBudget {
public:
    DrawBudget(RandomSource& rng, long long budget)
        : rng_(rng)
    {
        rng_.setDrawBudget(budget);
    }
    ~DrawBudget() { rng_.setDrawBudget(0); }
    DrawBudget(const DrawBudget&) = delete;
    DrawBudget& operator=(const DrawBudget&) = delete;

private:
    RandomSource& rng_;
};

// Runs one generation; the draw past the budget comes back as a fault for
// the sweep to report with its options and seed.
template <class F>
QString overBudget(F generate)
{
    try {
        generate();
    } catch (const DrawBudgetExceeded& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Spread-out seeds, so neighbouring combinations do not share a sequence.
inline std::uint32_t seedAt(int i) { return 0x9E3779B9u * std::uint32_t(i + 1) + 17u; }

// What the framework's integer conversion accepts, written independently of
// toInt: optional leading blanks, an optional sign, ASCII digits, 32 bits.
inline std::optional<int> frameworkInt(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral(" *([+-]?)([0-9]+)")));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(2);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > 10)
        return std::nullopt;
    long long value = digits.toLongLong();
    if (m.captured(1) == QLatin1String("-"))
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

// Texts a teacher can type into any edit or input box.
inline QStringList nastyTexts()
{
    return {QString(),
            QStringLiteral(" "),
            QStringLiteral("     "),
            QStringLiteral("abc"),
            QStringLiteral("12a"),
            QStringLiteral("7 "),
            QStringLiteral(" 7"),
            QStringLiteral("+5"),
            QStringLiteral("-5"),
            QStringLiteral("+"),
            QStringLiteral("-"),
            QStringLiteral("--3"),
            QStringLiteral("0"),
            QStringLiteral("007"),
            QStringLiteral("1234567890"),
            QStringLiteral("9999999999"),
            QStringLiteral("2147483647"),
            QStringLiteral("2147483648"),
            QStringLiteral("-2147483648"),
            QStringLiteral("-2147483649"),
            QStringLiteral("99999999999999999999999"),
            QStringLiteral("şeker"),
            QStringLiteral("İĞÜŞÖÇığüşöç"),
            QStringLiteral("٣"),
            QStringLiteral("５"),
            QStringLiteral("1,5"),
            QStringLiteral("\t7"),
            QStringLiteral("<b>Ali</b> & Veli"),
            QString(300, QChar(u'Ş'))};
}

// A page as plain text, one line per cell, to compare before and after.
inline QStringList snapshot(const Page& page)
{
    QStringList lines;
    for (const Cell& c : page.cells())
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(c.name, c.text)
                     .arg(c.left)
                     .arg(c.top)
                     .arg(c.width)
                     .arg(int(c.visible))
                     .arg(int(c.enabled));
    return lines;
}

// A user's actions on a window, by the controls' names, as velnor-batch takes them.
using User = TestUser;

}
