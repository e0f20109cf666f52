#include "CodeOpening.h"

#include "SheetMakers.h"
#include "Startup.h"
#include "WorksheetWindow.h"

namespace {

CodeOpening refused(const RequestReading& reading) { return {nullptr, reading.turkish(), reading.english()}; }

}

CodeOpening openSheetCode(WindowSet& windows, const QString& typed)
{
    const RequestReading reading = readSheetRequest(typed, sheetOptionSizes);
    if (!reading)
        return refused(reading);
    // Tried on a source of its own first, so a code its window cannot make
    // leaves every window and the random source as they were.
    // The window is made only for a code it can make.
    RandomSource trial;
    auto* window = makeSheet(reading.request, trial)
        ? qobject_cast<WorksheetWindow*>(windows.find(sheetWindowName(reading.request.window)))
        : nullptr;
    if (!window) {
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
