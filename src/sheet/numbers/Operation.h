#pragma once

#include "Choice.h"

#include <QString>

// The four operations the sheets practise.
enum class Operation { Toplama, Cikarma, Carpma, Bolme };

// "Toplama", "Çıkarma", "Çarpma", "Bölme", as the operation combos list them.
const Choices<Operation>& operationChoices();
QString operationName(Operation operation);

// The sign a problem is written with: "+", "-", "x", "÷".
QString operationSign(Operation operation);

// The sign beside a problem in column form: a division shows the minus of
// its subtraction steps.
QString columnSign(Operation operation);
