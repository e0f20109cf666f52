#pragma once

#include "VelnorForm.h"

// An empty auxiliary window: created with the others, never shown.
class TForm1 : public VelnorForm {
    Q_OBJECT
public:
    TForm1();
};
