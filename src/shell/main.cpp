/*
 * Starts the application. It installs the Qt-backed dialogs and page output, turns on the
 * remembered teacher, makes the WindowSet, shows the main window and runs the event loop. Errors
 * escaping the loop are shown in an error dialog, and the exit code is always 0.
 */
#include "Dialogs.h"
#include "Errors.h"
#include "PageOutput.h"
#include "Remembered.h"
#include "Startup.h"
#include "VelnorApplication.h"
#include "VelnorForm.h"

int main(int argc, char** argv)
{
    VelnorApplication app(argc, argv);
    // Only the main window's closeEvent ends the loop.
    app.setQuitOnLastWindowClosed(false);
    QtDialogs dialogs;
    Dialogs::install(&dialogs);
    QtPageOutput output;
    PageOutput::install(&output);
    RememberedTeacher::enable(true);
    try {
        WindowSet windows;
        windows.mainWindow()->show();
        app.exec();
    } catch (const VelnorError& e) {
        dialogs.error(e.message());
    } catch (const std::exception& e) {
        dialogs.error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        dialogs.error(QString());
    }
    return 0;
}
