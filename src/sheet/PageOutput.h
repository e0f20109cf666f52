#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Page;

// Where previews and print jobs go. The application installs the Qt preview
// and the default printer; tests and velnor-batch install a recorder.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // Shows the page as it now stands; returns when the preview is closed.
    virtual void preview(const Page& page) = 0;
    // Prints that many copies of the page in one job; throws PrintError
    // when the job cannot be made.
    virtual void print(const Page& page, int copies) = 0;

    static PageOutput& current();
    static void install(PageOutput* output);
};

// The platform's preview window and the system's default printer.
class QtPageOutput : public PageOutput {
public:
    void preview(const Page& page) override;
    void print(const Page& page, int copies) override;
};

// Records jobs and previews; optionally writes each job as DIR/PAGE-N.pdf.
class RecordingOutput : public PageOutput {
public:
    struct Job {
        QString page;
        int copies = 0;
    };

    void preview(const Page& page) override;
    void print(const Page& page, int copies) override;

    QList<Job> jobs;
    QStringList previews;
    QString printDir;
    // The next print fails as an unreachable printer would.
    bool failNextPrint = false;
    // Why the last job's file could not be written, in velnor-batch's words;
    // whoever reports it clears it.
    QString writeFailure;
    std::function<void(const QString&)> echo;
};
