#pragma once

#include "AnswerKey.h"
#include "Dialogs.h"
#include "PageFrame.h"
#include "WorksheetWindow.h"

// The smallest worksheet window: one page with one cell whose text says
// which generation made it, a key that says the same, a class-set button,
// and a generation a test can make fail.
class SampleWindow : public SinglePageWindow {
public:
    explicit SampleWindow(bool keys = true)
        : SinglePageWindow(frame(keys), framedPage(QStringLiteral("QuickRepSample"), FrameKind::ClocksRoman))
    {
        sheet().add(richTextCell(QStringLiteral("QRRichText1"), 10, 60, 200, 20));
    }

    static WorksheetFrame frame(bool keys)
    {
        WorksheetFrame f;
        f.instanceName = QStringLiteral("SampleWindow");
        f.caption = QStringLiteral("Örnek");
        f.client = {200, 240};
        f.panel2Caption = QStringLiteral("Yayın tarihi: 01/01/2010");
        f.generateEnabledAtStart = true;
        f.teacherAt = {{5, 40}, {50, 40}};
        f.dateAt = {{5, 65}, {50, 65}};
        f.copiesAt = {{5, 90}, {140, 90}};
        f.generate = {5, 120, 75, 25};
        f.preview = {85, 120, 50, 25};
        f.print = {140, 120, 50, 25};
        if (keys) {
            f.answers = {5, 150, 90, 25};
            f.printAnswers = {100, 150, 90, 25};
        }
        f.classSet = {5, 180, 185, 25};
        return f;
    }

    void ButtonHazirlaClick() override
    {
        ++generations;
        QString text = QStringLiteral("sheet %1").arg(generations);
        if (!question.isEmpty())
            text += Dialogs::current().question(question) ? QStringLiteral(" yes") : QStringLiteral(" no");
        sheet().cell(QStringLiteral("QRRichText1")).text = text;
        // Refused before the last step: the buttons stay as the sheet before left them.
        if (generations == quietRefuseAt)
            return;
        finishGeneration(accept && generations != refuseAt);
    }

    // The sample has no options to choose.
    void chooseOptions(const SheetRequest&) override {}

    std::optional<Page> answerKey(const QString& pageName) override
    {
        if (!answersButton() || pageName != sheet().name() || generations == 0)
            return std::nullopt;
        Page key = answerKeyPage(sheet());
        Cell& answer = key.cell(QStringLiteral("QRRichText1"));
        answer.text = QStringLiteral("answer %1").arg(generations);
        markAnswer(answer);
        return key;
    }

    bool accept = true;
    // The generation that is refused, counted from 1; 0 for none.
    int refuseAt = 0;
    int quietRefuseAt = 0;
    // Asked by every generation when not empty.
    QString question;
    int generations = 0;
};
