#include "CodeOpening.h"

#include "SheetMakers.h"
#include "WorksheetWindow.h"

#include <QApplication>

namespace {

WorksheetWindow* worksheetWindow(const QString& instanceName)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WorksheetWindow*>(widget); window && window->objectName() == instanceName)
            return window;
    return nullptr;
}

CodeOpening refused(const RequestReading& reading) { return {nullptr, reading.turkish(), reading.english()}; }

}

CodeOpening openSheetCode(const QString& typed)
{
    const RequestReading reading = readSheetRequest(typed, sheetOptionSizes);
    if (!reading)
        return refused(reading);
    // Tried on a source of its own first, so a code its window cannot make
    // leaves every window and the random source as they were.
    RandomSource trial;
    WorksheetWindow* window = worksheetWindow(sheetWindowName(reading.request.window));
    if (!window || !makeSheet(reading.request, trial)) {
        RequestReading misfit;
        misfit.failure = RequestReading::Malformed;
        return refused(misfit);
    }
    window->bringToFront();
    if (!window->showRequestedSheet(reading.request))
        return {nullptr, QStringLiteral("Bu kodun sayfası yeniden hazırlanamadı."),
                QStringLiteral("the window made another sheet than the code names")};
    return {window, {}, {}};
}
