#pragma once

#include "Page.h"

#include <QRect>
#include <QString>

// The words in the footer of every answer key page, in the site label's place.
inline const QString AnswerKeyTitle = QStringLiteral("Cevap Anahtarı");

// The look of an answer on a key page: bold, in the answer colour.
void markAnswer(Cell& cell);

// An answer written into a key: rich text in `font`, never underlined, in the
// answer look, filling `r`.
Cell answerCell(const QString& name, const QRect& r, CellFont font, const QString& text, CellAlign align = CellAlign::Left);

// A copy of the sheet (named PAGE.key) with "Cevap Anahtarı" in place of the
// site label; the page layout then writes the answers into it.
Page answerKeyPage(const Page& sheet);

// Where a pupil's name may stand on a page: right of "Adı Soyadı:", up to
// the class cell.
QRect pupilNameRoom(const Page& page);
