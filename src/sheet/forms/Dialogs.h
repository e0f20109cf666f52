#pragma once

#include "Asker.h"
#include "SheetRequest.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

// The application's only ways to talk to the user.
class Dialogs : public Asker {
public:
    // Notice with OK, captioned with the application title.
    virtual void notice(const QString& text) = 0;
    // The standard error box for an error that ended a handler.
    virtual void error(const QString& text) = 0;

    // The process-wide dialogs; the application installs the Qt boxes,
    // tests and velnor-batch a scripted set.
    static Dialogs& current();
    static void install(Dialogs* dialogs);
};

void ShowMessage(const QString& text);

// Puts `dialogs` in place of the installed ones for the object's life.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& dialogs);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

// Notices and errors go to the user's dialogs; questions and input boxes
// are answered from a request's replies, so a sheet is made again as it was.
class ReplyingDialogs : public Dialogs {
public:
    ReplyingDialogs(Dialogs& user, const QVector<int>& replies) : user_(user), replies_(replies) {}
    void notice(const QString& text) override { user_.notice(text); }
    void error(const QString& text) override { user_.error(text); }
    bool question(const QString& text) override { return replies_.question(text); }
    QString input(const QString& prompt, const QString& defaultText) override
    {
        return replies_.input(prompt, defaultText);
    }

private:
    Dialogs& user_;
    ReplyingAsker replies_;
};

// Modal Qt message boxes with the captions the windows expect.
class QtDialogs : public Dialogs {
public:
    void notice(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;
    QString input(const QString& prompt, const QString& defaultText) override;
};

// Answers from a queue and writes one line per box:
// "notice: TEXT", "question: TEXT -> yes", "input: PROMPT -> TEXT", "error: TEXT".
// A box with no queued answer is answered as if cancelled; so is one whose
// answer is of the wrong kind (a text for a question, yes or no for an
// input box), which is also noted in `misfit`.
class ScriptedDialogs : public Dialogs {
public:
    struct Answer {
        enum Kind { Yes, No, Cancel, Text } kind = Cancel;
        QString text;
    };

    void queueYes() { answers_.push_back({Answer::Yes, {}}); }
    void queueNo() { answers_.push_back({Answer::No, {}}); }
    void queueCancel() { answers_.push_back({Answer::Cancel, {}}); }
    void queueText(const QString& text) { answers_.push_back({Answer::Text, text}); }
    std::size_t pending() const { return answers_.size(); }
    void clearQueue() { answers_.clear(); }

    void notice(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;
    QString input(const QString& prompt, const QString& defaultText) override;

    // Every line written so far.
    QStringList log;
    // Called with each line as it is written (velnor-batch prints them).
    std::function<void(const QString&)> echo;
    // The first answer that did not fit the box that took it, naming the
    // box; whoever reports it clears it.
    QString misfit;

private:
    Answer next();
    void write(const QString& line);
    void noteMisfit(const Answer& answer, const QString& box, const QString& needs);
    std::deque<Answer> answers_;
};

// Line breaks written as the two characters \n (and tabs as \t).
QString escapeLine(QString text);
