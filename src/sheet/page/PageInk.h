#pragma once

#include "Page.h"

#include <QRectF>
#include <QString>
#include <QVector>

// One line of a text cell as the renderer draws it: the text and the
// rectangle drawText aligns it in (and clips it to).
struct TextRun {
    QString text;
    QRectF rect;
};

// The lines of a label or rich-text cell within its drawn rectangle.
QVector<TextRun> textRuns(const Cell& cell, const QRectF& rect);

enum class InkKind { Text, Line, FrameEdge, Picture };

// Where one drawn element puts ink, in paper pixels. Text is its glyphs'
// tight box; lines and frame edges the band their pen covers; a picture
// the part of its drawing that shows.
struct Ink {
    QString cell;
    InkKind kind = InkKind::Text;
    QRectF box;
    PictureId picture = PictureId::None;
    bool clipped = false; // text cut off by its cell, or a picture by its box
};

// Everything the page prints, element by element, in drawing order.
QVector<Ink> pageInk(const Page& page);

// Where a picture cell's drawing starts: centred in its box, or at its corner.
QPointF pictureOrigin(const Cell& cell, const QRectF& rect);

// Where a hand cell's line ends, in the coordinates of its rectangle.
QPointF handTip(const Cell& cell, const QRectF& rect);

// The part of a picture's natural rectangle that carries ink.
QRectF pictureInk(PictureId id);
