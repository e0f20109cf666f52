/*
 * Streams pages into one PDF. The first add() begins the painter on the writer and scales it, each
 * later add() starts a new page, and finish() ends the painter.
 */
#include "PdfBook.h"

#include "Page.h"
#include "PageRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

PdfBook::PdfBook(QIODevice& device, const QString& title)
    : writer_(std::make_unique<QPdfWriter>(&device))
{
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setResolution(600);
    writer_->setCreator(QStringLiteral("Velnor"));
    writer_->setTitle(title);
}

PdfBook::~PdfBook()
{
    if (painter_.isActive())
        painter_.end();
}

bool PdfBook::add(const Page& page)
{
    // After any failed step, every later add() returns false without drawing.
    if (!ok_)
        return false;
    if (pages_ == 0) {
        ok_ = painter_.begin(writer_.get());
        if (ok_)
            scaleToPagePixels(painter_, *writer_);
    } else {
        ok_ = writer_->newPage();
    }
    if (ok_) {
        renderPage(page, painter_);
        ++pages_;
    }
    return ok_;
}

bool PdfBook::finish()
{
    // If no page was ever added, the painter never began, so finish() reports false.
    if (!painter_.isActive())
        return false;
    // end() is still called after a failed add(), but the result stays false.
    return painter_.end() && ok_;
}
