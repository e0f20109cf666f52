#pragma once

#include "DortIslemGenerators.h"

#include <QStringList>
#include <QVector>

// One numeric or yes/no setting of an exercise kind: its label, items and
// the item selected when the kind is chosen. An empty label means none.
struct KindSetting {
    QString label;
    QStringList items;
    QString selected;
    bool present() const { return !label.isEmpty(); }
};

// How a change of the first setting refills the second.
enum class SecondRefill { None, TwoToN, OneToN, DivisorDigits };

struct ExerciseKind {
    QString operation;
    QString kind;
    KindSetting first;
    KindSetting second;
    bool sideBySideOnly = false;
    bool missingOperand = false;
    SecondRefill refill = SecondRefill::None;
    Rule rule = nullptr;
};

namespace DortIslemCatalogue {

inline QString column() { return QStringLiteral("Alt alta işlem"); }
inline QString sideBySide() { return QStringLiteral("Yan yana işlem"); }
inline QString normalSpacing() { return QStringLiteral("Normal satır boşluğu"); }
inline QString bigSpacing() { return QStringLiteral("Büyük satır boşluğu"); }
inline QString wholePage() { return QStringLiteral("Tüm Sayfaya Hazırla"); }

QStringList operations();
QStringList pageParts();
const QVector<ExerciseKind>& kinds();
QStringList kindsOf(const QString& operation);
// The kind of an operation and a kind text; nullptr when there is none.
const ExerciseKind* find(const QString& operation, const QString& kind);
// The items of the second setting after the first changed to n; empty when
// the kind does not refill.
QStringList refilledSecondItems(const ExerciseKind& kind, int n);

}
