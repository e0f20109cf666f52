#pragma once

#include <QString>

// What a generation rule may ask the user while it draws.
class Asker {
public:
    virtual ~Asker() = default;
    // Yes/No question; true when Yes is pressed.
    virtual bool question(const QString& text) = 0;
    // Input box; the typed text, or the default text when cancelled.
    virtual QString input(const QString& prompt, const QString& defaultText) = 0;
};
