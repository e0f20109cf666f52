#pragma once

#include "VelnorForm.h"

// The version history, newest first.
class TFormYenilik : public VelnorForm {
    Q_OBJECT
public:
    TFormYenilik();

    static QString historyText();
};
