#pragma once

#include "Page.h"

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
