#pragma once

#include "Page.h"

#include <QSize>

class QPainter;

// The pictures pages carry, drawn by code so they stay sharp on paper.
QSize pictureSize(PictureId id);
// Draws the picture with its top-left corner at (0, 0) in 96-dpi pixels.
void drawPicture(PictureId id, QPainter& painter);

void drawRibbon(QPainter& painter, QSize size);
void drawClockFace(QPainter& painter);
