/*
 * Runs one quiz. start() loads the questions, answer() scores the shown question and advances,
 * tick() counts the time budget and the clock down, and cells() turns the state into display
 * cells. The budget sets the points for a right answer, so sooner answers score more.
 */
#include "ZundraGame.h"

#include <utility>

void ZundraGame::start(Operation operation, QVector<ZundraQuestion> questions)
{
    phase_ = Phase::Playing;
    operation_ = operation;
    questions_ = std::move(questions);
    question_ = 1;
    score_ = correct_ = wrong_ = empty_ = 0;
    budget_ = FullBudget;
}

bool ZundraGame::answer(const QString& typed, int questionCount)
{
    if (phase_ != Phase::Playing)
        return false;
    if (typed.isEmpty()) {
        ++empty_;
    } else if (typed == questions_.at(question_ - 1).answerText()) {
        // Before any tick the budget is 11000, worth 11 points; after ten ticks it is 9500, worth
        // 9. The budget stops falling once it is 150 or less, so it settles at 50, worth 0, which
        // still scores 1.
        const int points = budget_ / 1000;
        score_ += points == 0 ? 1 : points;
        ++correct_;
    } else {
        ++wrong_;
        score_ -= WrongPenalty;
    }
    ++question_;
    budget_ = FullBudget;
    // With 10 chosen, answering question 10 makes question_ 11, so the game ends and the counter
    // goes back to 10 to show the last question. The count is read on every answer, so lowering it
    // mid-game ends the game at the next answer.
    if (question_ <= questionCount && question_ <= questions_.size())
        return false;
    question_ = std::min(questionCount, int(questions_.size()));
    phase_ = Phase::Ended;
    return true;
}

void ZundraGame::tick()
{
    // The first tick after start or after an answer sees a full budget and sets the clock to 60;
    // later ticks count it down.
    if (budget_ == FullBudget)
        clock_ = ClockStart;
    else if (budget_ >= 1 && budget_ < FullBudget && clock_ > -1)
        --clock_; // held at -1, which shows as 0, so a clock left running for years cannot wrap
    clockText_ = QString::number(clock_ >= 0 ? clock_ : 0);
    if (budget_ > BudgetPerTick)
        budget_ -= BudgetPerTick;
}

ToolCells ZundraGame::cells() const
{
    ToolCells c;
    const bool playing = phase_ == Phase::Playing;
    const bool division = operation_ == Operation::Bolme;
    // Every operand label is cleared first, so switching between the column layout and the
    // division layout leaves no old operand behind.
    for (const char* name : {"LabelUst", "LabelOrta", "LabelAlt", "Labelis", "LabelBolen", "LabelBolum"})
        c[QString::fromLatin1(name)] = {};
    c[QStringLiteral("Shape1")] = {QString(), playing};
    c[QStringLiteral("Shape2")] = {QString(), playing && division};
    c[QStringLiteral("Shape3")] = {QString(), playing && division};
    if (playing) {
        const ZundraQuestion& q = questions_.at(question_ - 1);
        c[QStringLiteral("LabelUst")].text = q.firstText();
        c[QStringLiteral("Labelis")].text = columnSign(operation_);
        if (division) {
            c[QStringLiteral("LabelBolen")].text = q.secondText();
            c[QStringLiteral("LabelBolum")].text = QStringLiteral("?");
        } else {
            c[QStringLiteral("LabelOrta")].text = q.secondText();
            c[QStringLiteral("LabelAlt")].text = QStringLiteral("?");
        }
    }
    c[QStringLiteral("LabelSoruNo")] = {QString::number(question_)};
    c[QStringLiteral("LabelDogru")] = {QString::number(correct_)};
    c[QStringLiteral("LabelYanlis")] = {QString::number(wrong_)};
    c[QStringLiteral("LabelBos")] = {QString::number(empty_)};
    c[QStringLiteral("LabelPuan")] = {QString::number(score_)};
    c[QStringLiteral("LabelZaman")] = {clockText_, phase_ != Phase::Ended};
    return c;
}

QString ZundraGame::endMessage() const
{
    return QStringLiteral("Oyun bitti. Toplam %1 puan aldınız.").arg(score_);
}
