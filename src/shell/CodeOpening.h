#pragma once

#include <QString>

class WindowSet;
class WorksheetWindow;

// How opening a typed code ended: the window now showing its sheet, or why
// there is none.
struct CodeOpening {
    WorksheetWindow* window = nullptr;
    QString turkish;
    QString english;

    explicit operator bool() const { return window != nullptr; }
};

// Reads a code as a teacher typed it and makes its sheet in its window, with
// the code's options in the controls, and brings that window to the front.
// A code that cannot be read or names a sheet its window cannot make
// changes nothing.
CodeOpening openSheetCode(WindowSet& windows, const QString& typed);
