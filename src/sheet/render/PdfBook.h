#pragma once

#include <QPainter>
#include <QString>
#include <memory>

class Page;
class QIODevice;
class QPdfWriter;

// A vector A4 PDF of many pages, written to the device page by page as
// they are added, so a long set never holds more than the page in hand.
class PdfBook {
public:
    PdfBook(QIODevice& device, const QString& title);
    ~PdfBook();

    // False once anything could not be drawn.
    bool add(const Page& page);
    // Ends the document; false when it is not whole.
    bool finish();
    int pageCount() const { return pages_; }

private:
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
    bool ok_ = true;
};
