#include "TFormVelnorEski.h"

TFormVelnorEski::TFormVelnorEski()
    : VelnorForm(QStringLiteral("FormVelnorEski"), QStringLiteral("Velnor"), 228, 356)
{
}
