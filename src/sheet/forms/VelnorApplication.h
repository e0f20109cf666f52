#pragma once

#include <QApplication>

// The application object: title, fonts and the last-resort error box for an
// error that escapes an event outside the guarded handlers.
class VelnorApplication : public QApplication {
public:
    VelnorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
