#pragma once

#include <QApplication>

// Qt's own texts in Turkish, from the system's Qt translations; once a process.
void installQtTurkish();
// Every dialog's text in the windows' interface face.
void installInterfaceFont();

// The application object: title, fonts, Qt's texts in Turkish and the
// last-resort error box for an error that escapes an event outside the
// guarded handlers.
class VelnorApplication : public QApplication {
public:
    VelnorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
