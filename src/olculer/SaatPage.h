#pragma once

#include "BoardProblem.h"
#include "Page.h"
#include "SaatGenerators.h"
#include "SheetRequest.h"

#include <QRect>
#include <QStringList>

// Clock i (1..12): its picture cell and its answer box, in content pixels.
struct SaatSlot {
    QString picture;
    QRect pictureRect;
    QString box;
    QRect boxRect;
};
SaatSlot saatSlot(int clock);

// The clocks page: the frame, twelve clock faces with answer boxes, two column rules.
Page saatPage();

// Time i + 1 of the list goes into answer box QRRichText<i + 1>.
void writeSaat(Page& page, const QStringList& times);

// The hands of clock i (1..12) on a key page.
QString saatHourHandName(int clock);
QString saatMinuteHandName(int clock);

// The key of a sheet made by writeSaat from `times`: every face that has a
// time gets its hands at that time, from the centre of its dial; the boxes
// keep their times.
Page saatKey(const Page& sheet, const QStringList& times);

// The clocks of a sheet for the board: each face with its box and, on the
// key, its hands; a clock holds a problem when its box has a time.
QVector<BoardSlot> saatSlots(const Page& sheet);

// A clocks sheet's request: the five boxes, each 0 or 1, in their order.
SheetRequest saatRequest(const SaatOptions& options, RandomSource::State state);
OptionSizes saatOptionSizes();
// A sheet with no kind of time chosen is drawn and written but has no key.
MadeSheet makeSaatSheet(const SheetRequest& request, RandomSource& random);
