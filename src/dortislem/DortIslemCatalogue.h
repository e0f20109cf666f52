#pragma once

#include "Choice.h"
#include "DortIslemGenerators.h"
#include "DortIslemPages.h"

#include <QVector>

// One numeric or yes/no setting of an exercise kind: its label, items and
// the value selected when the kind is chosen. An empty label means none.
struct KindSetting {
    QString label;
    Choices<int> items;
    int selected = 0;
    bool present() const { return !label.isEmpty(); }
    QString selectedText() const { return items.value(choiceIndex(items, selected)).text; }
};

// How a change of the first setting refills the second.
enum class SecondRefill { None, TwoToN, OneToN, DivisorDigits };

struct ExerciseKind {
    Operation operation;
    QString kind;
    KindSetting first;
    KindSetting second;
    bool sideBySideOnly = false;
    bool missingOperand = false;
    SecondRefill refill = SecondRefill::None;
    Rule rule = nullptr;
};

enum class Spacing { Normal, Big };

// The four-operations window's option lists: what each item shows and the value it stands for.
namespace DortIslemCatalogue {

// Column and side by side, or side by side alone.
Choices<Layout> layouts(bool sideBySideOnly = false);
// Both spacings, or normal spacing alone.
Choices<Spacing> spacings(bool normalOnly = false);
// The whole page and the four corners, or the whole page alone.
Choices<PagePart> pageParts(bool wholePageOnly = false);

const QVector<ExerciseKind>& kinds();
// The kinds of an operation; each item's value is its place in kinds().
Choices<int> kindsOf(Operation operation);
// The kind of an operation and a kind, by the texts the combos show; nullptr when there is none.
const ExerciseKind* find(const QString& operation, const QString& kind);
// The items of the second setting after the first changed to n; empty when
// the kind does not refill.
Choices<int> refilledSecondItems(const ExerciseKind& kind, int n);

}
