/*
 * Tests the calculator form's written working for each of the four operations, mostly through
 * velnor-batch scripts and their state listings. operate builds the script words that type both
 * operands and press a button. clearedDisplay gives what every display cell shows when it is
 * empty. display lays the cells one case expects over that cleared picture, and compareDisplay
 * checks each expected cell's kind, text and visibility against the listing. Further tests cover
 * refused operands, how the buttons follow the edits, and the five-character limit on the edits.
 * The last test drives the form directly and measures its rows in a grabbed image.
 */
#include "HesapMakinesi.h"
#include "SweepSupport.h"
#include "TFormHesapMakinesi.h"
#include "ToolTestSupport.h"

#include <QLabel>

namespace {

const QString W = QStringLiteral("FormHesapMakinesi");

// control("EditSayi1") gives "FormHesapMakinesi.EditSayi1".
QString control(const char* name) { return W + QLatin1Char('.') + QString::fromLatin1(name); }

// Types both operands and presses the operation's button.
QStringList operate(const QString& first, const QString& second, const QString& button)
{
    return {"type", control("EditSayi1"), first, "type", control("EditSayi2"), second, "click", W + QLatin1Char('.') + button};
}

// The display cells and what a cleared display shows in each.
QMap<QString, Tools::StateRow> clearedDisplay()
{
    QMap<QString, Tools::StateRow> cells;
    // These eleven labels stay shown but carry no text when the display is cleared.
    for (const char* label : {"LabelSayi1", "LabelSayi2", "Labelisaret", "LabelSonuc", "LabelS2", "LabelS3", "LabelS4",
                              "LabelS5", "LabelS6", "LabelBolen", "LabelBolum"})
        cells[QString::fromLatin1(label)] = {QStringLiteral("label"), true, true, {}};
    // The sign labels under the partial rows are hidden when the display is cleared.
    for (const char* sign : {"Labelis2", "Labelis3", "Labelis4", "Labelis5"})
        cells[QString::fromLatin1(sign)] = {QStringLiteral("label"), false, true, {}};
    for (const char* shape : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape7", "Shape8"})
        cells[QString::fromLatin1(shape)] = {QStringLiteral("shape"), false, true, {}};
    return cells;
}

// "Name=text" writes and shows a cell, a bare "Name" shows a shape or sign;
// every cell not named stays as a cleared display has it.
QMap<QString, Tools::StateRow> display(const QString& written)
{
    QMap<QString, Tools::StateRow> cells = clearedDisplay();
    for (const QString& item : written.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // A name missing from the cleared set would be added here with an empty kind, and
        // compareDisplay would then expect a kind of "".
        Tools::StateRow& row = cells[eq < 0 ? item : item.left(eq)];
        row.visible = true;
        // Only '|' separates items, so trailing spaces in "LabelS2=12345  " stay part of the
        // expected text and must match exactly.
        if (eq >= 0)
            row.text = item.mid(eq + 1);
    }
    return cells;
}

void compareDisplay(const QMap<QString, Tools::StateRow>& state, const QMap<QString, Tools::StateRow>& expected)
{
    // Only the expected cells are checked; other controls in the listing are ignored.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(state.contains(it.key()), qPrintable(it.key()));
        const Tools::StateRow& got = state[it.key()];
        QVERIFY2(got.kind == it->kind, qPrintable(it.key() + QStringLiteral(" is a ") + got.kind));
        // Text and visibility are checked in one step so that the failure message shows both.
        QVERIFY2(got.text == it->text && got.visible == it->visible,
                 qPrintable(QStringLiteral("%1: '%2' %3, expected '%4' %5")
                                .arg(it.key(), got.text, got.visible ? "shown" : "hidden", it->text,
                                     it->visible ? "shown" : "hidden")));
    }
}

}

class TestHesapMakinesi : public QObject {
    Q_OBJECT
private slots:
    // The application's font substitutions, before any window is made.
    void initTestCase() { installFonts(); }

    // Worked out by hand. Addition, subtraction and multiplication rows also
    // show both operands as typed, the sign and the rule under them.
    void writtenForm_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("cells");
        const QString add = QStringLiteral("ButtonTopla"), sub = QStringLiteral("ButtonCikar"),
                      mul = QStringLiteral("ButtonCarp"), div = QStringLiteral("ButtonBol");
        // For addition, subtraction and multiplication, these cells list only what the operation
        // writes under the rule. writtenForm adds the operands, the sign and Shape1.
        QTest::newRow("58 + 67 carries") << add << "58" << "67" << "LabelSonuc=125";
        QTest::newRow("99999 + 99999") << add << "99999" << "99999" << "LabelSonuc=199998";
        // LabelSayi1 keeps "007" as typed, and the result is 7 + 5 = 12.
        QTest::newRow("007 + 5 keeps the zeros typed") << add << "007" << "5" << "LabelSonuc=12";
        // A subtrahend larger than the first operand puts that text in LabelSonuc instead of a
        // negative number.
        QTest::newRow("7 - 9") << sub << "7" << "9" << "LabelSonuc=Çıkmaz!";
        QTest::newRow("9 - 9") << sub << "9" << "9" << "LabelSonuc=0";
        QTest::newRow("1000 - 1 borrows") << sub << "1000" << "1" << "LabelSonuc=999";
        QTest::newRow("0 x 0") << mul << "0" << "0" << "LabelSonuc=0";
        QTest::newRow("7 x 5") << mul << "7" << "5" << "LabelSonuc=35";
        // A zero digit gives one zero for each digit of the first operand: 12345 x 0 gives
        // "00000".
        QTest::newRow("12345 x 0, zero row") << mul << "12345" << "0" << "LabelSonuc=00000";
        // Each partial product sits one row lower with two more trailing spaces: 12345 x 0 =
        // 00000, then 12345 x 1 = "12345  ". The sign and rule go under the last partial, and the
        // sum is 123450.
        QTest::newRow("12345 x 10") << mul << "12345" << "10"
                                    << "LabelSonuc=00000|LabelS2=12345  |Labelis2=+|Shape2|LabelS3=123450";
        // 123 x 5 = 615, 123 x 4 = 492 shifted one place, and 615 + 4920 = 5535.
        QTest::newRow("123 x 45") << mul << "123" << "45" << "LabelSonuc=615|LabelS2=492  |Labelis2=+|Shape2|LabelS3=5535";
        // 250 x 4 = 1000, 250 x 0 = 000, 250 x 3 = 750, and 1000 + 0 + 75000 = 76000. From three
        // digits on, the sum carries one trailing space.
        QTest::newRow("250 x 304") << mul << "250" << "304"
                                   << "LabelSonuc=1000|LabelS2=000  |LabelS3=750    |Labelis3=+|Shape3|LabelS4=76000 ";
        QTest::newRow("1203 x 101, zeros inside") << mul << "1203" << "101"
                                                  << "LabelSonuc=1203|LabelS2=0000  |LabelS3=1203    |Labelis3=+|Shape3"
                                                     "|LabelS4=121503 ";
        QTest::newRow("0 x 123") << mul << "0" << "123" << "LabelSonuc=0|LabelS2=0  |LabelS3=0    |Labelis3=+|Shape3|LabelS4=0 ";
        QTest::newRow("4 x 2222") << mul << "4" << "2222"
                                  << "LabelSonuc=8|LabelS2=8  |LabelS3=8    |LabelS4=8      |Labelis4=+|Shape4"
                                     "|LabelS5=8888 ";
        // 9999800001 does not fit in 32 bits, so the product and the sum must be computed in a
        // wider type.
        QTest::newRow("99999 x 99999, 64 bits")
            << mul << "99999" << "99999"
            << "LabelSonuc=899991|LabelS2=899991  |LabelS3=899991    |LabelS4=899991      |LabelS5=899991        "
               "|Labelis5=+|Shape5|LabelS6=9999800001 ";
        // A negative operand gives only the product, with no partial rows.
        QTest::newRow("-12 x 3, product alone") << mul << "-12" << "3" << "LabelSonuc=-36";

        // Every division shows the dividend in LabelSayi1, the divisor in LabelBolen, and Shape7
        // and Shape8.
        auto division = [](const char* a, const char* b, const QString& rest) {
            return QStringLiteral("LabelSayi1=%1|LabelBolen=%2|Shape7|Shape8|").arg(QString::fromLatin1(a), QString::fromLatin1(b)) + rest;
        };
        // 20 = 7 x 2 + 6: the 14 goes under the dividend, and the remainder 6 goes under the minus
        // sign and Shape1.
        QTest::newRow("20 / 7") << div << "20" << "7"
                                << division("20", "7", "LabelBolum=2|LabelSayi2=14|Labelisaret=-|Shape1|LabelSonuc=6");
        QTest::newRow("63 / 7 exact") << div << "63" << "7"
                                      << division("63", "7", "LabelBolum=9|LabelSayi2=63|Labelisaret=-|Shape1|LabelSonuc=0");
        // Quotient 0, so 0 is subtracted and the whole 5 remains.
        QTest::newRow("5 / 7 smaller dividend") << div << "5" << "7"
                                                << division("5", "7", "LabelBolum=0|LabelSayi2=0|Labelisaret=-|Shape1|LabelSonuc=5");
        // In a division of several steps, LabelSayi2, LabelSonuc and LabelS2 are expected to show
        // "..." literally. The final remainder goes in LabelS3: 100 = 7 x 14 + 2.
        QTest::newRow("100 / 7 several steps")
            << div << "100" << "7"
            << division("100", "7", "LabelBolum=14|LabelSayi2=...|LabelSonuc=...|LabelS2=...|Labelis2=-|Shape2|LabelS3=2");
        QTest::newRow("99999 / 3 exact") << div << "99999" << "3"
                                         << division("99999", "3", "LabelBolum=33333|LabelSayi2=...|LabelSonuc=...|LabelS2=..."
                                                                   "|Labelis2=-|Shape2|LabelS3=0");
        // The quotient truncates toward zero: -7 / 2 gives -3, 2 x -3 = -6, and -7 - (-6) = -1.
        QTest::newRow("-7 / 2 truncates") << div << "-7" << "2"
                                          << division("-7", "2", "LabelBolum=-3|LabelSayi2=-6|Labelisaret=-|Shape1|LabelSonuc=-1");
    }
    void writtenForm()
    {
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, cells);
        if (button != QLatin1String("ButtonBol")) {
            // Multiplication's sign is the letter "x".
            const QString sign = button == QLatin1String("ButtonTopla") ? "+" : button == QLatin1String("ButtonCikar") ? "-" : "x";
            cells = QStringLiteral("LabelSayi1=%1|LabelSayi2=%2|Labelisaret=%3|Shape1|").arg(first, second, sign) + cells;
        }
        QStringList lines;
        // A long division first, so every cell the operation does not write must have been cleared.
        const auto state = Tools::stateAfter(operate("100", "7", "ButtonBol") + operate(first, second, button)
                                                 + QStringList{"state", W},
                                             &lines);
        // stateAfter returns an empty map for a refused script, so a refusal stops the row here.
        QVERIFY(!state.isEmpty());
        // None of these rows raises a notice or an error box.
        QCOMPARE(Tools::notices(lines), QStringList());
        compareDisplay(state, display(cells));
    }

    // Division by zero and text that is not a number: the display stays
    // cleared, with a notice or the conversion error box.
    void refusedOperandsLeaveTheDisplayCleared_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("box");
        // Division by zero is checked against the whole notice text. For the conversion errors,
        // only the "error: " prefix is checked.
        QTest::newRow("12 / 0") << "ButtonBol" << "12" << "0" << QStringLiteral("notice: ") + CalcDivideByZeroNotice;
        QTest::newRow("0 / 0") << "ButtonBol" << "0" << "0" << QStringLiteral("notice: ") + CalcDivideByZeroNotice;
        QTest::newRow("12a x 3") << "ButtonCarp" << "12a" << "3" << "error: ";
        QTest::newRow("3 + x") << "ButtonTopla" << "3" << "x" << "error: ";
        QTest::newRow("a lone minus") << "ButtonCikar" << "-" << "3" << "error: ";
        // "0x1" is refused, so a hex prefix is not read as a number.
        QTest::newRow("12 / 0x1") << "ButtonBol" << "12" << "0x1" << "error: ";
    }
    void refusedOperandsLeaveTheDisplayCleared()
    {
        QFETCH(QString, button);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, box);
        QStringList lines;
        // 99999 x 99999 first fills every partial row up to LabelS6, so a cell left unerased would
        // show.
        const auto state = Tools::stateAfter(operate("99999", "99999", "ButtonCarp") + operate(first, second, button)
                                                 + QStringList{"state", W},
                                             &lines);
        QVERIFY(!state.isEmpty());
        const QStringList boxes = Tools::notices(lines);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(box), qPrintable(boxes[0]));
        compareDisplay(state, clearedDisplay());
        // The edits keep the refused text.
        QCOMPARE(state[QStringLiteral("EditSayi1")].text, first);
        QCOMPARE(state[QStringLiteral("EditSayi2")].text, second);
    }

    // The four buttons follow both edits together, from the first state on.
    void buttonsNeedBothEdits()
    {
        // Gives the enabled flags as four characters in the order Topla, Cikar, Carp, Bol. For
        // example, "1111" means all four are enabled.
        auto buttons = [](const QMap<QString, Tools::StateRow>& s) {
            QString on;
            for (const char* b : {"ButtonTopla", "ButtonCikar", "ButtonCarp", "ButtonBol"})
                on += s[QString::fromLatin1(b)].enabled ? QLatin1Char('1') : QLatin1Char('0');
            return on;
        };
        // Each stateAfter is a separate run from the form's starting state.
        QCOMPARE(buttons(Tools::stateAfter({"state", W})), QStringLiteral("0000"));
        QCOMPARE(buttons(Tools::stateAfter({"type", control("EditSayi1"), "4", "state", W})), QStringLiteral("0000"));
        const QStringList both{"type", control("EditSayi1"), "4", "type", control("EditSayi2"), "2"};
        QCOMPARE(buttons(Tools::stateAfter(both + QStringList{"state", W})), QStringLiteral("1111"));
        // Emptying either edit disables all four buttons again.
        QCOMPARE(buttons(Tools::stateAfter(both + QStringList{"type", control("EditSayi1"), "", "state", W})),
                 QStringLiteral("0000"));
        QCOMPARE(buttons(Tools::stateAfter(both + QStringList{"type", control("EditSayi2"), "", "type", control("EditSayi2"),
                                                              "9", "state", W})),
                 QStringLiteral("1111"));
        // A disabled button cannot be pressed.
        QCOMPARE(runBatch({"type", control("EditSayi1"), "4", "click", control("ButtonTopla")}).code, 2);
    }

    void editsHoldFiveCharacters()
    {
        // Each edit keeps its first five characters, and a minus sign counts as one: "-123456"
        // becomes "-1234". Then 12345 + (-1234) = 11111.
        const auto state = Tools::stateAfter({"type", control("EditSayi1"), "1234567", "type", control("EditSayi2"), "-123456",
                                              "click", control("ButtonTopla"), "state", W});
        QCOMPARE(state[QStringLiteral("EditSayi1")].text, QStringLiteral("12345"));
        QCOMPARE(state[QStringLiteral("EditSayi2")].text, QStringLiteral("-1234"));
        QCOMPARE(state[QStringLiteral("LabelSonuc")].text, QStringLiteral("11111"));
    }

    // On screen the rows stand in columns: each partial product's last digit
    // one digit further left, the rules where the design puts them.
    void partialProductsStandInColumns()
    {
        ScriptedSeams seams;
        TFormHesapMakinesi w;
        Sweep::User user(w);
        QVERIFY(user.type(QStringLiteral("EditSayi1"), QStringLiteral("99999")));
        QVERIFY(user.type(QStringLiteral("EditSayi2"), QStringLiteral("99999")));
        QVERIFY(user.click(QStringLiteral("ButtonCarp")));
        const QImage image = Tools::screen(w, QStringLiteral("hesapmakinesi-carp"));
        const QRgb blue = qRgb(0, 0, 255);
        QList<int> ends;
        // Rows are 24 px apart, starting with the band 186..202.
        for (int row = 0; row <= 4; ++row)
            ends << Tools::rightmostInk(image, 186 + 24 * row, 202 + 24 * row, blue);
        // One digit's width is taken from how far row 1 ends left of row 0, and must be between 8
        // and 11 px.
        const int digit = ends[0] - ends[1];
        QVERIFY2(digit >= 8 && digit <= 11, qPrintable(QString::number(digit)));
        for (int row = 1; row <= 4; ++row)
            QVERIFY2(qAbs(ends[0] - ends[row] - row * digit) <= 1, qPrintable(QStringLiteral("row %1 ends at %2, row 0 at %3")
                                                                              .arg(row).arg(ends[row]).arg(ends[0])));
        // Row 0 ends against the common right margin, just left of where the rules end.
        QVERIFY(ends[0] <= 132 && ends[0] >= 124);
        // QRect::right() is inclusive, so right() + 1 = 132 is the edge the three labels share.
        for (const char* name : {"LabelSonuc", "LabelS6", "LabelSayi1"})
            QCOMPARE(w.findChild<QLabel*>(QString::fromLatin1(name))->geometry().right() + 1, 132);

        QVERIFY(user.type(QStringLiteral("EditSayi1"), QStringLiteral("9075")));
        QVERIFY(user.type(QStringLiteral("EditSayi2"), QStringLiteral("7")));
        QVERIFY(user.click(QStringLiteral("ButtonBol")));
        const QImage division = Tools::screen(w, QStringLiteral("hesapmakinesi-bol"));
        // The dividend ends at the margin with a gap before the bracket.
        const int dividend = Tools::rightmostInk(division.copy(0, 0, 134, division.height()), 142, 158, blue);
        QVERIFY2(dividend >= 124 && dividend <= 131, qPrintable(QString::number(dividend)));
        // 60 / 7 is a one-step division; its image is only saved, not measured.
        QVERIFY(user.type(QStringLiteral("EditSayi1"), QStringLiteral("60")));
        QVERIFY(user.click(QStringLiteral("ButtonBol")));
        Tools::screen(w, QStringLiteral("hesapmakinesi-bol-tek"));
    }
};

QTEST_MAIN(TestHesapMakinesi)
#include "tst_hesapmakinesi.moc"
