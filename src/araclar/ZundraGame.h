#pragma once

#include "ToolCells.h"
#include "ZundraGenerators.h"

// One quiz game as plain data, driven by the answer button and the
// one-second clock.
class ZundraGame {
public:
    enum class Phase { Idle, Playing, Ended };

    // Points are the time budget in thousands: 11 before the first tick.
    static constexpr int FullBudget = 11000;
    static constexpr int BudgetPerTick = 150;
    static constexpr int ClockStart = 60;
    static constexpr int WrongPenalty = 3;

    // A fresh game on these questions, laid out for the operation they were drawn for.
    void start(Operation operation, QVector<ZundraQuestion> questions);

    // Judges the typed text against the question shown (an exact text
    // comparison) and moves on; `questionCount` is the number chosen now.
    // True when this answer ended the game.
    bool answer(const QString& typed, int questionCount);

    // One second of the clock, whether or not a game runs.
    void tick();

    Phase phase() const { return phase_; }
    int questionNumber() const { return question_; }
    int score() const { return score_; }
    int correct() const { return correct_; }
    int wrong() const { return wrong_; }
    int empty() const { return empty_; }
    int budget() const { return budget_; }
    const QVector<ZundraQuestion>& questions() const { return questions_; }

    // Every display cell: the question (operands one under the other, or
    // the division bracket, with "?" for the answer), counts, score and clock.
    ToolCells cells() const;

    QString endMessage() const;

private:
    Phase phase_ = Phase::Idle;
    Operation operation_ = Operation::Toplama;
    QVector<ZundraQuestion> questions_;
    int question_ = 0;
    int score_ = 0;
    int correct_ = 0;
    int wrong_ = 0;
    int empty_ = 0;
    int budget_ = 0;
    int clock_ = 0;
    // The clock cell keeps what the last tick wrote.
    QString clockText_ = QStringLiteral("0");
};
