#pragma once

class Page;
class QImage;
class QPainter;
class QPaintDevice;
class QString;

// Draws the whole paper (white background and every printed cell). The
// painter must be in 96-dpi paper pixels with (0, 0) at the paper's corner.
void renderPage(const Page& page, QPainter& painter);

// Scales the painter from the device's resolution to 96-dpi pixels, so the
// same drawing serves screen, printer, PDF and PNG.
void scaleToPagePixels(QPainter& painter, const QPaintDevice& device);

// The page as a 794 x 1123 white image at 96 dpi.
QImage renderPageImage(const Page& page);

// Writes the page as a vector A4 PDF with `copies` identical pages.
// Returns false when the file cannot be written.
bool writePagePdf(const Page& page, const QString& fileName, int copies = 1);
