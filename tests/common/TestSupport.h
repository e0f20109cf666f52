#pragma once

#include "BatchDriver.h"
#include "Dialogs.h"
#include "FileOpener.h"
#include "PageOutput.h"

#include <QRect>
#include <QStringList>
#include <memory>

class Page;
class QImage;

// Scripted dialogs and a recording output installed for one test's life.
class ScriptedSeams {
public:
    ScriptedSeams();
    ~ScriptedSeams();
    ScriptedDialogs dialogs;
    RecordingOutput output;
    RecordingFileOpener opener;
};

// Runs velnor-batch's driver in-process and collects what it prints.
struct BatchRun {
    int code = 0;
    QString reason;
    QStringList lines;
};
BatchRun runBatch(const QStringList& arguments);

// Dark pixels of the rendered page inside a rectangle given in paper pixels.
int inkIn(const QImage& image, const QRect& paperRect);
