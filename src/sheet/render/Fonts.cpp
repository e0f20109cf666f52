#include "Fonts.h"

#include <QFontDatabase>

namespace {
const QString FallbackFamily = QStringLiteral("Arial");
}

const QList<FontStandIn>& fontStandIns()
{
    static const QList<FontStandIn> standIns{
        // Comic Relief is drawn to the metrics of the face the frame names.
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Relief")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        // Verdana's wide, open letters are closest to DejaVu Sans.
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")},
        // The counting display's digits: a plain serif like the face's Latin part.
        {QStringLiteral("SimSun"), QStringLiteral("Liberation Serif")},
    };
    return standIns;
}

void installFonts()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Q_INIT_RESOURCE(fonts);
    for (const char* file : {":/fonts/ComicRelief-Regular.ttf", ":/fonts/ComicRelief-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    for (const FontStandIn& s : fontStandIns())
        QFont::insertSubstitution(s.named, s.family);
}

QFont velnorFont(const QString& family, int pixelSize, bool bold, bool underline)
{
    installFonts();
    QFont font;
    // A sign a face lacks ("≈") comes from Liberation Sans, not from whatever the machine has.
    font.setFamilies({family, FallbackFamily});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
