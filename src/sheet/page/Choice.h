#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One item of an option list: the text the teacher sees and the value the
// program reads. Generators and page layouts take the values; only the
// lists themselves hold the texts.
template <class T>
struct Choice {
    QString text;
    T value;
};

template <class T>
using Choices = QVector<Choice<T>>;

template <class T>
QStringList choiceTexts(const Choices<T>& choices)
{
    QStringList texts;
    for (const Choice<T>& c : choices)
        texts << c.text;
    return texts;
}

// The numbers from..to, each shown as itself.
inline Choices<int> numberChoices(int from, int to, int step = 1)
{
    Choices<int> items;
    for (int n = from; n <= to; n += step)
        items.append({QString::number(n), n});
    return items;
}

// The value of the item that shows exactly this text; none when no item does.
template <class T>
std::optional<T> choiceValue(const Choices<T>& choices, const QString& text)
{
    for (const Choice<T>& c : choices)
        if (c.text == text)
            return c.value;
    return std::nullopt;
}

// The position of the item that carries this value; -1 when none does.
template <class T>
int choiceIndex(const Choices<T>& choices, const T& value)
{
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].value == value)
            return i;
    return -1;
}
