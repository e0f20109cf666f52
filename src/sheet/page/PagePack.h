#pragma once

#include "Page.h"

#include <QByteArray>

// A page's printed cells, compressed: a page model takes about 100 KB, packed
// a tenth of that, so a class set can keep thirty keys until its sheets are out.
QByteArray packPrinted(const Page& page);
// The page as it prints (the footer's cell names are not kept).
Page unpackPrinted(const QByteArray& packed);
