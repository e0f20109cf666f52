#include "TFormTikkal.h"

TFormTikkal::TFormTikkal()
    : VelnorForm(QStringLiteral("FormTikkal"), QStringLiteral("Sayılar"), 439, 189)
{
}
