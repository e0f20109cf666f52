#pragma once

#include "SafeFile.h"

#include <QByteArray>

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

// The page as a vector A4 PDF with `copies` identical pages; empty when it
// could not be made.
QByteArray pagePdf(const Page& page, int copies = 1);
// The 96-dpi image as PNG; empty when it could not be encoded.
QByteArray pagePng(const Page& page);

// Both written whole or not at all (see saveFile).
SaveResult writePagePdf(const Page& page, const QString& fileName, int copies = 1);
SaveResult writePagePng(const Page& page, const QString& fileName);
