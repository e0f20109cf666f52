#include "TZundra.h"

TZundra::TZundra()
    : VelnorForm(QStringLiteral("Zundra"), QStringLiteral("Zundra"), 258, 369)
{
}
