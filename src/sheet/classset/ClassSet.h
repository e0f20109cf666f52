#pragma once

#include "ClassList.h"

#include <QByteArray>
#include <QString>
#include <optional>

class WorksheetWindow;

// What a class set is made of: a sheet per pupil, in list order, and the
// answer keys in the same order after them when asked for.
struct ClassSetOrder {
    QList<Pupil> pupils;
    QString className;
    bool keys = false;
};

// Told after each page; a false answer stops the set.
class ClassSetProgress {
public:
    virtual ~ClassSetProgress() = default;
    virtual bool carryOn(int done, int total) = 0;
    // Asked between the steps of a page as well, so that a stop is seen
    // while the page is made; it comes often and must stay cheap.
    virtual bool stillWanted() { return true; }
};

// A whole set as one A4 PDF.
struct ClassSetPdf {
    QByteArray pdf;
    int pages = 0;
    QString title;
};

// Draws a fresh sheet per pupil with the window's own generation, so every
// sheet follows the same rules and options as "Yeni Hazırla"; what the first
// sheet asks is asked once and answered alike for every pupil. Nothing when
// the set was stopped or a sheet was refused (the window has said why);
// an error in a generation or in drawing ends the set with that error.
std::optional<ClassSetPdf> makeClassSet(WorksheetWindow& window, const ClassSetOrder& order,
                                        ClassSetProgress* progress = nullptr);
