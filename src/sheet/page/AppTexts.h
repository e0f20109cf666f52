#pragma once

#include <QString>

// Texts that every window shares.
namespace AppTexts {
// The application title: caption of every notice box.
inline QString title() { return QStringLiteral("Velnor"); }
// Shown on every window's banner, in every page footer and as the caption
// of question and input boxes.
inline QString siteLabel() { return QStringLiteral("Velnor Matematik"); }
}
