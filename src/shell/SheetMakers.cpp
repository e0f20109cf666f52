#include "SheetMakers.h"

#include "KesirAlistirmaPage.h"
#include "KesirPage.h"
#include "OlculerPage.h"
#include "OndalikKey.h"
#include "RomenPage.h"
#include "SaatPage.h"

OptionSizes sheetOptionSizes(SheetWindow window)
{
    switch (window) {
    case SheetWindow::Saat: return saatOptionSizes();
    case SheetWindow::Romen: return romenOptionSizes();
    case SheetWindow::Olculer: return olculerOptionSizes();
    case SheetWindow::Kesir: return kesirOptionSizes();
    case SheetWindow::KesirAlistirma: return alistirmaOptionSizes();
    case SheetWindow::Ondalik: return ondalikOptionSizes();
    case SheetWindow::Ritmik:
    case SheetWindow::Sayilar:
    case SheetWindow::DortIslem:
    case SheetWindow::Sudoku: break;
    }
    return {};
}

std::optional<MadeSheet> makeSheet(const SheetRequest& request, RandomSource& random)
{
    // A request whose options do not fit its window is not made.
    const OptionSizes sizes = sheetOptionSizes(request.window);
    if (sizes.isEmpty() || sizes.size() != request.options.size())
        return std::nullopt;
    for (int i = 0; i < sizes.size(); ++i)
        if (request.options[i].value < 0 || request.options[i].value >= sizes[i])
            return std::nullopt;
    switch (request.window) {
    case SheetWindow::Saat: return makeSaatSheet(request, random);
    case SheetWindow::Romen: return makeRomenSheet(request, random);
    case SheetWindow::Olculer: return makeOlculerSheet(request, random);
    case SheetWindow::Kesir: return makeKesirSheet(request, random);
    case SheetWindow::KesirAlistirma: return makeAlistirmaSheet(request, random);
    case SheetWindow::Ondalik: return makeOndalikSheet(request, random);
    case SheetWindow::Ritmik:
    case SheetWindow::Sayilar:
    case SheetWindow::DortIslem:
    case SheetWindow::Sudoku: break;
    }
    return std::nullopt;
}
