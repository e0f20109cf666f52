#pragma once

#include "VelnorForm.h"

class TZundra : public VelnorForm {
    Q_OBJECT
public:
    TZundra();
};
