#pragma once

#include "ClassList.h"
#include "Page.h"

// The cells a pupil's name, class and number are written in, right of the
// "Adı Soyadı:", "Sınıfı:" and "Nu.:" labels.
inline const QString PupilNameCell = QStringLiteral("QRLabelOgrenciAdi");
inline const QString PupilClassCell = QStringLiteral("QRLabelOgrenciSinifi");
inline const QString PupilNumberCell = QStringLiteral("QRLabelOgrenciNu");

// Writes the pupil and the class into the header of a sheet or key page,
// as plain text. A text wider than its room is set smaller, down to a
// legible floor, then cut, so it never reaches the next label.
void writePupilHeader(Page& page, const Pupil& pupil, const QString& className);
