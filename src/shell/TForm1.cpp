/*
 * Builds the empty auxiliary window at its fixed size and font.
 */
#include "TForm1.h"

TForm1::TForm1()
    : VelnorForm(QStringLiteral("Form1"), QStringLiteral("Form1"), 418, 214)
{
    setFont(windowFont(QStringLiteral("Tahoma"), 11));
}
