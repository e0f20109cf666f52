#include "TFormHesapMakinesi.h"

TFormHesapMakinesi::TFormHesapMakinesi()
    : VelnorForm(QStringLiteral("FormHesapMakinesi"), QStringLiteral("Hesap Makinesi"), 205, 375)
{
}
