/*
 * Maps each sheet window to its option sizes, its maker and its window name. makeSheet checks a
 * request against that window's sizes before passing the request and the random source to the
 * window's maker. A window added to the enum needs a case in all three switches.
 */
#include "SheetMakers.h"

#include "DortIslemSheet.h"
#include "KesirAlistirmaPage.h"
#include "KesirPage.h"
#include "OlculerPage.h"
#include "OndalikKey.h"
#include "RitmikPage.h"
#include "RomenPage.h"
#include "SaatPage.h"
#include "SayilarKey.h"
#include "SudokuPages.h"

// A window missing from this switch gets empty sizes, which makeSheet rejects.
OptionSizes sheetOptionSizes(SheetWindow window)
{
    switch (window) {
    case SheetWindow::Saat: return saatOptionSizes();
    case SheetWindow::Romen: return romenOptionSizes();
    case SheetWindow::Olculer: return olculerOptionSizes();
    case SheetWindow::Kesir: return kesirOptionSizes();
    case SheetWindow::KesirAlistirma: return alistirmaOptionSizes();
    case SheetWindow::Ondalik: return ondalikOptionSizes();
    case SheetWindow::Ritmik: return ritmikOptionSizes();
    case SheetWindow::Sayilar: return sayilarOptionSizes();
    case SheetWindow::Sudoku: return sudokuOptionSizes();
    case SheetWindow::DortIslem: return dortIslemOptionSizes();
    }
    return {};
}

std::optional<MadeSheet> makeSheet(const SheetRequest& request, RandomSource& random)
{
    // A request whose options do not fit its window is not made.
    const OptionSizes sizes = sheetOptionSizes(request.window);
    // For example, sizes {3, 2} reject a request with one option. They also reject options {1, 2},
    // since 2 is not below 2.
    if (sizes.isEmpty() || sizes.size() != request.options.size())
        return std::nullopt;
    for (int i = 0; i < sizes.size(); ++i)
        if (request.options[i].value < 0 || request.options[i].value >= sizes[i])
            return std::nullopt;
    // Only the four operations ask while they draw.
    if (request.window != SheetWindow::DortIslem && !request.replies.isEmpty())
        return std::nullopt;
    // Each maker receives the caller's source, so openSheetCode can try a request on a source of
    // its own and leave the process-wide one untouched.
    switch (request.window) {
    case SheetWindow::Saat: return makeSaatSheet(request, random);
    case SheetWindow::Romen: return makeRomenSheet(request, random);
    case SheetWindow::Olculer: return makeOlculerSheet(request, random);
    case SheetWindow::Kesir: return makeKesirSheet(request, random);
    case SheetWindow::KesirAlistirma: return makeAlistirmaSheet(request, random);
    case SheetWindow::Ondalik: return makeOndalikSheet(request, random);
    case SheetWindow::Ritmik: return makeRitmikSheet(request, random);
    case SheetWindow::Sayilar: return makeSayilarSheet(request, random);
    case SheetWindow::Sudoku: return makeSudokuSheet(request, random);
    case SheetWindow::DortIslem: return makeDortIslemSheet(request, random);
    }
    // Reached only for a window value that none of the cases list.
    return std::nullopt;
}

// openSheetCode looks up the target window by the name returned here.
QString sheetWindowName(SheetWindow window)
{
    switch (window) {
    case SheetWindow::Saat: return QStringLiteral("FormVelnorSaat");
    case SheetWindow::Romen: return QStringLiteral("FormVelnorRomen");
    case SheetWindow::Ritmik: return QStringLiteral("FormVelnorRitmik");
    case SheetWindow::Sayilar: return QStringLiteral("FormVelnorSayilar");
    case SheetWindow::Olculer: return QStringLiteral("FormVelnorOlculer");
    case SheetWindow::Kesir: return QStringLiteral("FormVelnorKesir");
    case SheetWindow::KesirAlistirma: return QStringLiteral("FormVelnorKesirAlistirma");
    case SheetWindow::Ondalik: return QStringLiteral("FormVelnorOndalik");
    case SheetWindow::DortIslem: return QStringLiteral("FormVelnorAltAltaTamSayfa");
    case SheetWindow::Sudoku: return QStringLiteral("Sudoku");
    }
    // Empty for a window value that none of the cases list.
    return {};
}
