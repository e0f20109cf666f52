#pragma once

#include "ClassSet.h"
#include "Dialogs.h"
#include "FileOpener.h"
#include "PageOutput.h"

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class WindowSet;
class VelnorForm;

// The scripted driver behind velnor-batch: starts as the application does
// (a window is made when an action first names it), then carries out user
// actions in order.
class BatchDriver {
public:
    // `out` receives every line the driver prints.
    explicit BatchDriver(std::function<void(const QString&)> out);
    ~BatchDriver();

    // Runs a whole command line (options, then actions). Returns the exit
    // code; `reason` holds a one-line reason when it is not 0.
    int run(const QStringList& arguments);
    // The same for the bytes main() was given: each argument is decoded as
    // a file name, and one that names a file but does not survive the
    // decoding (bytes that are not UTF-8) stops the run rather than have
    // another name read or written.
    int runCommandLine(const QList<QByteArray>& commandLine);
    QString reason;
    // Set by whoever prints the driver's lines when one could not be
    // written; the run then stops with exit code 1 and this reason.
    QString outputError;

    ScriptedDialogs dialogs;
    RecordingOutput output;
    RecordingFileOpener opener;
    WindowSet* windows() const { return windows_.get(); }

private:

    void start();
    void action(const QStringList& args, int& i);
    VelnorForm* window(const QString& name) const;
    void printState(VelnorForm* form);
    void makeClassSet(VelnorForm* form, const QString& listFile, bool listNameKept, const QString& file,
                      ClassSetOrder order);
    void exportPage(const QString& dotted, const QString& file);

    std::function<void(const QString&)> out_;
    std::unique_ptr<WindowSet> windows_;
    // Positions of the arguments whose bytes a QString could not keep.
    QSet<int> mangled_;
};
