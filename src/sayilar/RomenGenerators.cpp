/*
 * Produces the problems and texts of a Roman-numerals sheet. generateRomenProblems fills 100
 * additions or subtractions from `random`, and romenTexts renders them through romanNumeral for
 * printing. romenResult gives the value each answer must spell. Draws happen in list order, three
 * per problem, so a problem's place in the list fixes which draws it uses.
 */
#include "RomenGenerators.h"

#include "RandomSource.h"

QString romanNumeral(int value)
{
    static const struct {
        int value;
        const char* text;
    } parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},   {5, "V"},    {4, "IV"},  {1, "I"}};
    QString text;
    // Greedy from the largest part down: 14 takes X, leaves 4, then takes IV, giving XIV. Zero or
    // a negative value matches no part and gives an empty text.
    for (const auto& part : parts) {
        while (value >= part.value) {
            text += QLatin1String(part.text);
            value -= part.value;
        }
    }
    return text;
}

QString romenText(const RomenProblem& problem)
{
    return romanNumeral(problem.first) + (problem.adds ? QStringLiteral(" + ") : QStringLiteral(" - "))
        + romanNumeral(problem.second) + QStringLiteral(" =");
}

QStringList romenTexts(const QVector<RomenProblem>& problems)
{
    QStringList texts;
    texts.reserve(problems.size());
    for (const RomenProblem& p : problems)
        texts << romenText(p);
    return texts;
}

int romenResult(const RomenProblem& problem)
{
    return problem.adds ? problem.first + problem.second : problem.first - problem.second;
}

QVector<RomenProblem> generateRomenProblems(int largest, RandomSource& random)
{
    QVector<RomenProblem> problems;
    problems.reserve(100);
    for (int k = 1; k <= 100; ++k) {
        RomenProblem p;
        if (random.below(2) == 0) {
            // The first term stops at three quarters of the largest number so the second always has room.
            p.first = random.below(3 * largest / 4) + 1;
            p.second = random.below(largest - p.first) + 1;
        } else {
            p.adds = false;
            // If below(n) stays under n, the first term runs 2..largest and the second at most
            // first - 1, so every difference is at least 1.
            p.first = random.below(largest - 1) + 2;
            p.second = random.below(p.first - 1) + 1;
        }
        problems.append(p);
    }
    return problems;
}

QStringList generateRomen(int largest, RandomSource& random)
{
    return romenTexts(generateRomenProblems(largest, random));
}
