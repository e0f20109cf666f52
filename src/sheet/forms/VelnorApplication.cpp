#include "VelnorApplication.h"

#include "AppTexts.h"
#include "Fonts.h"
#include "Handlers.h"

VelnorApplication::VelnorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(AppTexts::title());
    setApplicationDisplayName(AppTexts::title());
    installFonts();
}

bool VelnorApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
