#pragma once

#include "Fonts.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QTest>
#include <QWidget>

namespace Tools {

// One row of velnor-batch's state listing.
struct StateRow {
    QString kind;
    bool visible = false;
    bool enabled = false;
    QString text;
};

// The rows of the last `state` listing in a run's output, by control name.
inline QMap<QString, StateRow> lastState(const QStringList& lines)
{
    qsizetype header = lines.lastIndexOf(QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected"));
    QMap<QString, StateRow> rows;
    for (qsizetype i = header + 1; header >= 0 && i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() < 7)
            break;
        rows.insert(f[0], {f[1], f[2] == QLatin1String("1"), f[3] == QLatin1String("1"), f[4]});
    }
    return rows;
}

// Runs a script that must succeed and returns its last state listing.
inline QMap<QString, StateRow> stateAfter(const QStringList& script, QStringList* lines = nullptr)
{
    const BatchRun run = runBatch(script);
    if (run.code != 0)
        qWarning("script refused: %s", qPrintable(run.reason));
    if (lines)
        *lines = run.lines;
    return run.code == 0 ? lastState(run.lines) : QMap<QString, StateRow>{};
}

inline QStringList notices(const QStringList& lines) { return lines.filter(QRegularExpression(QStringLiteral("^(notice|error): "))); }

// The window as the pupil sees it; written to $VELNOR_SCREEN_DIR/NAME.png
// when that is set, for a person to look at. Tests install the application's
// font substitutions first.
inline QImage screen(QWidget& window, const QString& name)
{
    window.show();
    const QImage image = window.grab().toImage();
    const QString dir = qEnvironmentVariable("VELNOR_SCREEN_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
    return image;
}

// Right-most column of `colour`-ish ink in a band of rows, or -1.
inline int rightmostInk(const QImage& image, int top, int bottom, QRgb colour)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y <= bottom; ++y) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) < 90 && qAbs(qGreen(p) - qGreen(colour)) < 90
                && qAbs(qBlue(p) - qBlue(colour)) < 90)
                return x;
        }
    return -1;
}

}
