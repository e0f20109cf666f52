#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class Page;
class QAbstractButton;
struct SaveResult;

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
    // Prints a ready PDF of many pages (a class set) as one job; throws
    // PrintError as print() does.
    virtual void printPdf(const QString& title, const QByteArray& pdf, int pageCount) = 0;

    static PageOutput& current();
    static void install(PageOutput* output);
};

// The name a page saved from the preview as PDF is proposed under:
// "Romen Rakamları 2026-03-14", from the window's caption and the date.
QString savedPdfStem(const QString& caption, const QDate& date);

// The platform's preview window and the system's default printer.
class QtPageOutput : public PageOutput {
public:
    void preview(const Page& page) override;
    void print(const Page& page, int copies) override;
    void printPdf(const QString& title, const QByteArray& pdf, int pageCount) override;
};

// Records jobs and previews; optionally writes each job as DIR/PAGE-N.pdf
// (a many-page job as DIR/TITLE-N.pdf).
class RecordingOutput : public PageOutput {
public:
    struct Job {
        QString page;
        int copies = 0;
        int pages = 1;
    };

    void preview(const Page& page) override;
    void print(const Page& page, int copies) override;
    void printPdf(const QString& title, const QByteArray& pdf, int pageCount) override;

    QList<Job> jobs;
    QStringList previews;
    QString printDir;
    // The next print fails as an unreachable printer would.
    bool failNextPrint = false;
    // Why the last job's file could not be written, in velnor-batch's words;
    // whoever reports it clears it.
    QString writeFailure;
    std::function<void(const QString&)> echo;

private:
    void record(const QString& title, int copies, int pages, const std::function<SaveResult(const QString&)>& write);
};

// While a job is being sent, the buttons that start one are disabled and
// their window takes no input (the progress box only blocks it after a
// moment), so no second job starts and nothing the window would do to the
// buttons is lost. Each button gets back the state it had.
class SendingHold : public QObject {
public:
    SendingHold(QWidget* window, std::initializer_list<QAbstractButton*> buttons);
    ~SendingHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QList<std::pair<QPointer<QAbstractButton>, bool>> buttons_;
};
