#pragma once

#include "Choice.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a measure kind converts between; unchosen counts as Gram.
enum class EskiUnit { Metre, Litre, Gram };
// The numbers a measure line starts from; unchosen counts as Decimal.
enum class EskiNumbers { Natural, Decimal };

// An option combo; each item stands for the number itself, or an EskiUnit /
// EskiNumbers as int.
struct EskiCombo {
    QString caption; // empty: the combo and its caption are hidden
    Choices<int> items;
    bool numeric = true; // numbers are read from the text, as typed numbers are

    bool shown() const { return !caption.isEmpty(); }
};

// One exercise kind of the "İşlemler" menu.
struct EskiKind {
    int code = 0;
    QString submenu;
    QString item;   // menu caption
    QString action; // the menu item's object name
    QString description;
    EskiCombo first, second;
    QString checkCaption; // empty: the check box and its caption are hidden
};

// One item of the "Yardım" menu.
struct EskiHelp {
    QString action;
    QString item;
    QString text;
};

// The 28 kinds in menu order.
const QList<EskiKind>& eskiKinds();
const EskiKind* eskiKind(int code);
// The six submenus of "İşlemler", in order.
QStringList eskiSubmenus();
// The five help items in order; each item's caption is also its title.
const QList<EskiHelp>& eskiHelpItems();

namespace EskiTexts {
QString operationsMenu();
QString helpMenu();
QString introduction();
QString heading();          // Label8 as designed
QString descriptionTitle(); // Label8 over a kind's description
QString reminder();         // Label2
QString countCaption();     // Label3
QString generateCaption();  // Button1
QString completion();       // Label7 after a file in the current folder
QString completionIn(const QString& folder); // Label7 after a file elsewhere
QString version();          // one of the three window captions
QString webAddress();       // another one, and the caption at start
QString fileName();
}
