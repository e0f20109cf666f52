#pragma once

#include "VelnorForm.h"

class TFormHesapMakinesi : public VelnorForm {
    Q_OBJECT
public:
    TFormHesapMakinesi();
};
