#include "PageOutput.h"

#include "Errors.h"
#include "Page.h"
#include "PageRenderer.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
PageOutput*& installed()
{
    static PageOutput* output = nullptr;
    return output;
}

void setUpA4(QPrinter& printer, const Page& page)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(page.name());
    printer.setCreator(QStringLiteral("Velnor"));
}

// Draws `copies` pages; every copy is its own sheet of paper so the count
// holds whatever the driver does with copy options.
bool paintCopies(QPrinter& printer, const Page& page, int copies)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    scaleToPagePixels(painter, printer);
    for (int i = 0; i < copies; ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        renderPage(page, painter);
    }
    return painter.end();
}
}

PageOutput& PageOutput::current()
{
    if (!installed()) {
        static QtPageOutput fallback;
        return fallback;
    }
    return *installed();
}

void PageOutput::install(PageOutput* output) { installed() = output; }

void QtPageOutput::preview(const Page& page)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer, page);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) { paintCopies(*target, page, 1); });
    if (auto* widget = dialog.findChild<QPrintPreviewWidget*>()) {
        widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
        widget->setZoomFactor(1.0);
    }
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void QtPageOutput::print(const Page& page)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw PrintError(QStringLiteral("Varsayılan yazıcı bulunamadı.\nLütfen bir yazıcı kurup varsayılan yazıcı "
                                        "yapın, sonra yeniden \"Yazdır\" düğmesine basın."));
    QPrinter printer(info, QPrinter::HighResolution);
    setUpA4(printer, page);
    printer.setCopyCount(1);
    if (!paintCopies(printer, page, page.copies) || printer.printerState() == QPrinter::Error)
        throw PrintError(QStringLiteral("\"%1\" yazıcısı yazdırma işini kabul etmedi.\nYazıcının açık ve hazır "
                                        "olduğunu denetleyip yeniden deneyin.")
                             .arg(info.printerName()));
}

void RecordingOutput::preview(const Page& page)
{
    previews.append(page.name());
    if (echo)
        echo(QStringLiteral("preview: %1").arg(page.name()));
}

void RecordingOutput::print(const Page& page)
{
    if (failNextPrint) {
        failNextPrint = false;
        throw PrintError(QStringLiteral("Yazıcıya ulaşılamadı."));
    }
    jobs.append({page.name(), page.copies});
    if (echo)
        echo(QStringLiteral("print: %1 copies %2").arg(page.name()).arg(page.copies));
    if (!printDir.isEmpty()) {
        const QString file = QDir(printDir).filePath(QStringLiteral("%1-%2.pdf").arg(page.name()).arg(jobs.size()));
        if (!writePagePdf(page, file, page.copies))
            throw PrintError(QStringLiteral("%1 yazılamadı.").arg(file));
    }
}

void printCopies(Page& page, int copies)
{
    struct Reset {
        Page& page;
        ~Reset() { page.copies = 1; }
    } reset{page};
    page.copies = copies;
    PageOutput::current().print(page);
}
