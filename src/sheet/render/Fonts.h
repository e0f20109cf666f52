#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the pages and windows name, each mapped to one installed face
// that carries every Turkish letter and every sign the pages print, so no
// letter of a name or a problem ever comes from a fallback face.
struct FontStandIn {
    QString named;   // as the pages and windows name it
    QString family;  // the face that draws it
};
const QList<FontStandIn>& fontStandIns();

// Loads the bundled faces and maps the named faces to their stand-ins.
// Safe to call more than once; needs the application object.
void installFonts();

// A font by the name the pages use, at a pixel height; a sign its face
// lacks is drawn in Liberation Sans.
QFont velnorFont(const QString& family, int pixelSize, bool bold = false, bool underline = false);
