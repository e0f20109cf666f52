/*
 * Builds a whole class set as one PDF held in memory. Each pupil gets a freshly generated sheet
 * with the pupil header written on it, drawn straight into the book. When keys are asked for, each
 * pupil's answer key is packed as bytes and drawn only after every sheet, so all keys follow all
 * sheets. Progress counts one step per sheet and one per key, and a stop is checked between steps.
 * An AnswersOnce is installed as the process dialogs for the whole run, so every box a generation
 * raises goes through it.
 */
#include "ClassSet.h"

#include "AnswersOnce.h"
#include "Errors.h"
#include "PagePack.h"
#include "PdfBook.h"
#include "PupilHeader.h"
#include "WorksheetWindow.h"

#include <QBuffer>
#include <vector>

std::optional<ClassSetPdf> makeClassSet(WorksheetWindow& window, const ClassSetOrder& order, ClassSetProgress* progress)
{
    ClassSetPdf made;
    made.title = window.currentPage().name() + QStringLiteral(".set");
    QBuffer buffer(&made.pdf);
    buffer.open(QIODevice::WriteOnly);
    PdfBook book(buffer, made.title);
    // Keys wait packed, not drawn, until the sheets are out.
    std::vector<QByteArray> keys;
    // One step per pupil, or two with keys: 30 pupils with keys gives 60 steps, 30 without.
    const int total = int(order.pupils.size()) * (order.keys ? 2 : 1);
    int done = 0;
    // With no progress object, done is never incremented, because the short-circuit skips the
    // call.
    auto step = [&] { return !progress || progress->carryOn(++done, total); };
    auto wanted = [&] { return !progress || progress->stillWanted(); };
    auto draw = [&](const Page& page) {
        if (!book.add(page))
            throw VelnorError(QStringLiteral("Sınıf seti hazırlanamadı: sayfa çizilemedi."));
    };

    // The scoped install puts the previous dialogs back on every exit from this function,
    // including the early returns and a thrown error.
    AnswersOnce answers(Dialogs::current());
    const ScopedDialogs askingOnce(answers);
    for (const Pupil& pupil : order.pupils) {
        if (!window.makeSheetForClassSet())
            return std::nullopt;
        answers.startReplay();
        if (!wanted())
            return std::nullopt;
        Page sheet = window.sheetAsPrinted();
        writePupilHeader(sheet, pupil, order.className);
        draw(sheet);
        if (order.keys) {
            if (!wanted())
                return std::nullopt;
            if (std::optional<Page> key = window.answerKey(window.currentPage().name())) {
                writePupilHeader(*key, pupil, order.className);
                keys.push_back(packPrinted(*key));
            }
        }
        if (!step())
            return std::nullopt;
    }
    // A pupil whose answerKey gave nothing is counted as finished here, so the key steps still end
    // at total. With 30 pupils and 28 keys, the sheet loop leaves done at 30; this resets it to
    // 32, and the 28 key steps reach 60.
    done = int(order.pupils.size()) * 2 - int(keys.size());
    for (QByteArray& key : keys) {
        const Page page = unpackPrinted(key);
        if (!wanted())
            return std::nullopt;
        draw(page);
        // Each packed key's bytes are released once it is drawn, so memory falls while the keys
        // are drawn.
        key.clear();
        if (!step())
            return std::nullopt;
    }
    if (!book.finish())
        throw VelnorError(QStringLiteral("Sınıf seti hazırlanamadı: sayfa çizilemedi."));
    // The page count is read only after finish has succeeded.
    made.pages = book.pageCount();
    buffer.close();
    return made;
}
