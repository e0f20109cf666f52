/*
 * Builds the calculator window: two operand edits, four operation buttons and a display of blue
 * cell labels and rule shapes. Their object names match the keys that calculate writes. Each
 * button goes through operate, which clears the display, asks calculate for a cell map, applies it
 * and shows any notice. EditSayiChange keeps the buttons usable only while both edits hold text.
 * FormCreate runs once, at the end of construction, after every handler is connected.
 */
#include "TFormHesapMakinesi.h"

#include "Dialogs.h"
#include "Handlers.h"
#include "ToolWindow.h"

namespace {
// Every number cell ends at this x, so all rows share one right margin.
constexpr int NumberRight = 132;
constexpr int CellHeight = 20;
}

TFormHesapMakinesi::TFormHesapMakinesi()
    : VelnorForm(QStringLiteral("FormHesapMakinesi"), QStringLiteral("Hesap Makinesi"), 205, 375)
{
    addBanner(QStringLiteral("Panel1"), {8, 8, 193, 25});
    addBevel(QStringLiteral("Bevel1"), {8, 40, 193, 81});
    addBevel(QStringLiteral("Bevel2"), {8, 128, 193, 201});

    QFont heading = windowFont(QStringLiteral("MS Sans Serif"), 11, true);
    heading.setUnderline(true);
    for (const auto& [name, text, left] : {std::tuple{"Label1", "1. Sayı", 48}, std::tuple{"Label2", "2. Sayı", 105}}) {
        QLabel* label = addLabel(QString::fromLatin1(name), QString::fromUtf8(text), {left, 48});
        label->setFont(heading);
        label->setAlignment(Qt::AlignHCenter);
    }
    EditSayi1 = addEdit(QStringLiteral("EditSayi1"), {48, 64}, 42, 5);
    EditSayi2 = addEdit(QStringLiteral("EditSayi2"), {104, 64}, 42, 5);
    ButtonTopla = addButton(QStringLiteral("ButtonTopla"), QStringLiteral("Topla"), {24, 88, 40, 25});
    ButtonCikar = addButton(QStringLiteral("ButtonCikar"), QStringLiteral("Çıkar"), {64, 88, 40, 25});
    ButtonCarp = addButton(QStringLiteral("ButtonCarp"), QStringLiteral("Çarp"), {104, 88, 40, 25});
    ButtonBol = addButton(QStringLiteral("ButtonBol"), QStringLiteral("Böl"), {144, 88, 40, 25});

    const QFont number = windowFont(QStringLiteral("Verdana"), 16);
    const QFont sign = windowFont(QStringLiteral("Comic Sans MS"), 16, true);
    const Qt::Alignment right = Qt::AlignRight;
    // Right-aligned cells reach left to the display's frame; they grow leftwards as a row is shifted.
    auto numberCell = [&](const QString& name, int top) {
        // Each number cell spans x 10 to 132, so a row text padded with trailing spaces ends
        // further to the left.
        addCellLabel(this, name, {10, top, NumberRight - 10, CellHeight}, right, number, Qt::blue);
    };
    auto signCell = [&](const QString& name, int left, int top) {
        // Sign cells are placed 4 px left of the given x and are 14 px wide.
        addCellLabel(this, name, {left - 4, top, 14, 23}, right, sign, Qt::blue);
    };
    numberCell(QStringLiteral("LabelSayi1"), 140);
    numberCell(QStringLiteral("LabelSayi2"), 160);
    signCell(QStringLiteral("Labelisaret"), 66, 160);
    numberCell(QStringLiteral("LabelSonuc"), 184);
    // Rows LabelS2 to LabelS6 sit at y 208, 232, 256, 280 and 304, each 24 px below the last,
    // under LabelSonuc at 184.
    for (int row = 2; row <= 6; ++row)
        numberCell(QStringLiteral("LabelS%1").arg(row), 184 + 24 * (row - 1));
    // The array is indexed by row number, so entries 0 and 1 are unused. Labelis2 lands at x 40
    // and Labelis5 at x 6, moving further left as the rows shift.
    const int signLeft[] = {0, 0, 44, 34, 22, 10};
    for (int row = 2; row <= 5; ++row)
        signCell(QStringLiteral("Labelis%1").arg(row), signLeft[row], 184 + 24 * (row - 1));
    // The bracket stands 2 px right of the common margin so the dividend's last digit does not touch it.
    constexpr int bracket = NumberRight + 2;
    addCellLabel(this, QStringLiteral("LabelBolen"), {bracket + 6, 140, 60, CellHeight}, Qt::AlignLeft, number, Qt::blue);
    addCellLabel(this, QStringLiteral("LabelBolum"), {bracket + 6, 164, 60, CellHeight}, Qt::AlignLeft, number, Qt::blue);

    // Every rule ends at x = 137; the later ones reach further left.
    addShape(QStringLiteral("Shape1"), {64, 180, 73, 3}, Qt::blue);
    // Indexed by shape number, like signLeft. Each rule lies in the 4 px gap under its row: Shape2
    // at y 228 sits between LabelS2 (208 to 228) and LabelS3 at 232.
    const QRect rules[] = {{}, {}, {48, 228, 89, 3}, {40, 252, 97, 3}, {24, 276, 113, 3}, {8, 300, 129, 3}};
    for (int n = 2; n <= 5; ++n)
        addShape(QStringLiteral("Shape%1").arg(n), rules[n], Qt::blue);
    // Shape7 is the vertical bar of the division bracket and Shape8 the line under the divisor.
    // Shape8 lies between LabelBolen at y 140 and LabelBolum at y 164.
    addShape(QStringLiteral("Shape7"), {bracket, 142, 3, 42}, Qt::blue);
    addShape(QStringLiteral("Shape8"), {bracket, 160, 53, 3}, Qt::blue);

    addLabel(QStringLiteral("Label3"), QStringLiteral("Öğrencilerin kullanımı içindir."), {40, 336});
    addPanel(QStringLiteral("Panel2"), QStringLiteral("Yayın tarihi: 03/04/2009"), {8, 352, 193, 17});

    onEdited(EditSayi1, [this] { EditSayiChange(); });
    onEdited(EditSayi2, [this] { EditSayiChange(); });
    onClick(ButtonTopla, [this] { ButtonToplaClick(); });
    onClick(ButtonCikar, [this] { ButtonCikarClick(); });
    onClick(ButtonCarp, [this] { ButtonCarpClick(); });
    onClick(ButtonBol, [this] { ButtonBolClick(); });
    // Called last, so the display is cleared and the buttons are set from the edits only once
    // every widget exists.
    FormCreate();
}

void TFormHesapMakinesi::FormCreate()
{
    EkraniTemizle();
    EditSayiChange();
}

void TFormHesapMakinesi::EditSayiChange()
{
    // Only emptiness is checked here. Whether the text is a whole number is left to calculate,
    // which throws.
    const bool both = !EditSayi1->text().isEmpty() && !EditSayi2->text().isEmpty();
    for (QPushButton* button : {ButtonTopla, ButtonCikar, ButtonCarp, ButtonBol})
        button->setEnabled(both);
}

void TFormHesapMakinesi::EkraniTemizle() { applyCells(this, clearedCalculatorCells()); }

void TFormHesapMakinesi::operate(CalcOperation op)
{
    // Cleared first: a text that does not convert leaves an empty display.
    EkraniTemizle();
    const CalcResult result = calculate(op, EditSayi1->text(), EditSayi2->text());
    applyCells(this, result.cells);
    // Only a zero divisor produces a notice, and it is shown after the cleared cells have been
    // applied.
    if (!result.notice.isEmpty())
        ShowMessage(result.notice);
}
