#pragma once

#include "VelnorForm.h"

class TFormVelnorEski : public VelnorForm {
    Q_OBJECT
public:
    TFormVelnorEski();
};
