#pragma once

#include "VelnorForm.h"

class TFormTikkal : public VelnorForm {
    Q_OBJECT
public:
    TFormTikkal();
};
