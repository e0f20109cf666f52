#include "VelnorApplication.h"

#include "AppTexts.h"
#include "Fonts.h"
#include "Handlers.h"
#include "VelnorForm.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installQtTurkish()
{
    // Standard buttons, the preview's tool tips and the print and file dialogs.
    static QTranslator qtTexts;
    if (qtTexts.isEmpty()
        && qtTexts.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

void installInterfaceFont()
{
    // Dialogs and message boxes in the face the windows' controls use.
    QApplication::setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
}

VelnorApplication::VelnorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // No display name: the window system would add it to every title and cut narrow windows' captions.
    setApplicationName(AppTexts::title());
    installFonts();
    installInterfaceFont();
    installQtTurkish();
}

bool VelnorApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
