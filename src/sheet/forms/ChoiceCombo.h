#pragma once

#include "Choice.h"

#include <QComboBox>
#include <QVariant>

// Fills a combo by the program's own step, so no change handler runs: each
// item shows its text and carries its value. `selected` is an index, -1 for
// no item.
template <class T>
void fillChoices(QComboBox* combo, const Choices<T>& choices, int selected = 0)
{
    combo->clear();
    for (const Choice<T>& c : choices)
        combo->addItem(c.text, QVariant::fromValue(c.value));
    combo->setCurrentIndex(choices.isEmpty() ? -1 : selected);
}

// The value the chosen item carries; none while no item is chosen.
template <class T>
std::optional<T> chosen(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().value<T>();
}

// Chooses the item that carries `value` by the program's own step, so no
// change handler runs; false when no item carries it.
template <class T>
bool chooseValue(QComboBox* combo, const T& value)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).value<T>() == value) {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}
