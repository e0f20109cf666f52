/*
 * Tests the classic exercise window and its generators: the Windows-1254 byte mapping and CRLF
 * file format, hand-worked sheets through the batch runner, a sweep of every kind's extreme
 * options against EskiCheck::fault, and window states driven by a Teacher. Window tests run inside
 * an InFolder so the sheet file lands in a fresh temporary folder, and they read the dialog log
 * and opened-file list of ScriptedSeams. Tests that compare with generateEski seed the process
 * RandomSource and a local one alike, so equal output and equal generator state show the window
 * draws nothing beyond the rule.
 */
#include "EskiCatalogue.h"
#include "EskiCheck.h"
#include "EskiFile.h"
#include "EskiGenerators.h"
#include "Fonts.h"
#include "RandomSource.h"
#include "TFormVelnorEski.h"
#include "TestSupport.h"
#include "Windows1254.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>
#include <unistd.h>

namespace {

// Object name prefix the batch runner scripts use to address this window's controls.
const QString W = QStringLiteral("FormVelnorEski.");

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one; tests that care check existence separately.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the whole buffer was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The process works in a fresh folder for the life of one test.
class InFolder {
public:
    // Remembers the old current folder before switching into the temporary one.
    InFolder()
        : old_(QDir::currentPath())
    {
        QDir::setCurrent(dir.path());
    }
    // The destructor body runs before members are destroyed, so the old folder is current again
    // before the temporary folder is removed.
    ~InFolder() { QDir::setCurrent(old_); }
    // Built from the current path, so it names the sheet file wherever the process currently
    // works.
    QString file() const { return QDir(QDir::currentPath()).filePath(QStringLiteral("Velnor.txt")); }
    QTemporaryDir dir;

private:
    QString old_;
};

// A teacher at the classic window, by the controls' names.
class Teacher {
public:
    // Shown at once so visibility checks and key clicks act on a shown window.
    Teacher() { w.show(); }

    // Aborts the whole run on an unknown name, since a helper returning a pointer cannot use
    // QVERIFY.
    template <class T>
    T* get(const char* name) const
    {
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // Visibility relative to the window, so a hidden parent hides its children too.
    bool shown(const char* name) const { return get<QWidget>(name)->isVisibleTo(&w); }
    // A failing QVERIFY2 here returns only from the helper; the calling test records the failure
    // and continues.
    void menu(const QString& action) { QVERIFY2(user.click(action), qPrintable(user.refusal())); }
    void count(const QString& text) { QVERIFY2(user.type(QStringLiteral("Edit1"), text), qPrintable(user.refusal())); }
    void choose(const char* combo, const QString& text)
    {
        QVERIFY2(user.choose(QString::fromLatin1(combo), text), qPrintable(user.refusal()));
    }
    void check(bool on) { QVERIFY2(user.check(QStringLiteral("CheckBox1"), on), qPrintable(user.refusal())); }
    void press() { QVERIFY2(user.click(QStringLiteral("Button1")), qPrintable(user.refusal())); }
    // One kind chosen and its options set; an empty option text is left unchosen.
    void prepare(int code, const EskiOptions& o, const QString& n)
    {
        // code must be a listed kind, since kind is used without a check.
        const EskiKind* kind = eskiKind(code);
        menu(kind->action);
        count(n);
        // Skips hidden combos and chooses the item whose value equals value; when none matches,
        // the combo keeps whatever the menu item left in it.
        auto pick = [&](const char* combo, const EskiCombo& option, int value) {
            if (!option.shown())
                return;
            for (const Choice<int>& c : option.items)
                if (c.value == value)
                    choose(combo, c.text);
        };
        // For 601 and 602 the combos carry unit and number-type enums instead of counts.
        const bool measure = code == 601 || code == 602;
        pick("ComboBox1", kind->first, measure ? int(o.unit) : o.c1);
        pick("ComboBox2", kind->second, measure ? int(o.numbers) : o.c2);
        // The check box is set only for kinds that show it.
        if (!kind->checkCaption.isEmpty())
            check(o.check);
    }

    // Declared first, so it is constructed before the window and destroyed after it; user is built
    // last, from the finished window.
    ScriptedSeams seams;
    TFormVelnorEski w;
    TestUser user{w};
};

// Options for the counting kinds; unit and numbers keep their defaults.
EskiOptions opts(int c1, int c2 = 0, bool check = false)
{
    EskiOptions o;
    o.c1 = c1;
    o.c2 = c2;
    o.check = check;
    return o;
}

// Options for the measure kinds; c1, c2 and check keep their defaults.
EskiOptions measure(EskiUnit unit, EskiNumbers numbers)
{
    EskiOptions o;
    o.unit = unit;
    o.numbers = numbers;
    return o;
}

// One option set per kind, away from the edges.
EskiOptions typical(int code)
{
    // Used by windowWritesWhatTheRuleDraws; kinds not listed get c1 4 and c2 3.
    switch (code) {
    case 101: return opts(7, 0, true);
    case 201: return opts(8, 0, true);
    case 303: return opts(4, 2);
    case 401: return opts(7, 6, true);
    case 402: return opts(5, 3, true);
    case 501: return opts(12);
    case 502: return opts(4, 3);
    case 601: return measure(EskiUnit::Litre, EskiNumbers::Decimal);
    case 602: return measure(EskiUnit::Metre, EskiNumbers::Decimal);
    default: return opts(4, 3);
    }
}

// Every line, including the last, ends with CR LF.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

// The first batch row whose first tab-separated field is name, or an empty string.
QString rowOf(const QStringList& lines, const QString& name)
{
    for (const QString& l : lines)
        if (l.startsWith(name + QLatin1Char('\t')))
            return l;
    return {};
}

}

// Lets EskiOptions serve as a data-driven test column.
Q_DECLARE_METATYPE(EskiOptions)

class TestEski : public QObject {
    Q_OBJECT
private slots:
    // Fonts are installed once, before any window is built.
    void initTestCase() { installFonts(); }

    // Every Turkish letter and sign the lines use, by the bytes the code page gives them.
    void windows1254HasOneByteForEveryTurkishLetter()
    {
        // Each letter maps to one byte in the same order, and decoding gives the text back; plain
        // ASCII maps to itself and letters outside the code page give no value.
        const QString text = QStringLiteral("çğıöşüÇĞİÖŞÜ÷");
        const QByteArray bytes("\xE7\xF0\xFD\xF6\xFE\xFC\xC7\xD0\xDD\xD6\xDE\xDC\xF7");
        QCOMPARE(toWindows1254(text), std::optional<QByteArray>(bytes));
        QCOMPARE(fromWindows1254(bytes), text);
        const QString ascii = QStringLiteral("0123456789+-X=,. abcdefghijklmnopqrstuvwxyz");
        QCOMPARE(toWindows1254(ascii), std::optional<QByteArray>(ascii.toLatin1()));
        QVERIFY(!toWindows1254(QStringLiteral("ř")));
        QVERIFY(!toWindows1254(QStringLiteral("Ž")));
    }

    // The whole table against glibc's converter, byte by byte.
    void windows1254AgreesWithIconv()
    {
        // Decoding into UTF-16LE makes each byte's result one char16_t.
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1254");
        if (cd == iconv_t(-1))
            QSKIP("glibc has no WINDOWS-1254 converter here");
        for (int b = 0; b < 256; ++b) {
            char in[1] = {char(b)};
            char16_t out[2] = {};
            char* inp = in;
            char* outp = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1, outLeft = sizeof out;
            const bool converted = iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1);
            // The converter state is reset after every byte, so a rejected byte cannot affect the
            // next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const QString ours = fromWindows1254(QByteArray(1, char(b)));
            // Bytes the converter rejects must decode to U+FFFD.
            if (!converted) {
                QVERIFY2(ours == QString(QChar(0xFFFD)), qPrintable(QString::number(b, 16)));
                continue;
            }
            QCOMPARE(ours, QString(QChar(out[0])));
            // Every decodable byte must also encode back to itself.
            QCOMPARE(toWindows1254(ours), std::optional<QByteArray>(QByteArray(1, char(b))));
        }
        iconv_close(cd);
    }

    void fileBytesEndEveryLineWithCrLf()
    {
        // An empty list gives empty bytes rather than no value, while one line outside the code
        // page makes the whole result empty.
        QCOMPARE(eskiFileBytes({QStringLiteral("12÷3="), QStringLiteral("8 gün=.....sa")}),
                 std::optional<QByteArray>("12\xF7" "3=\r\n8 g\xFCn=.....sa\r\n"));
        QCOMPARE(eskiFileBytes({}), std::optional<QByteArray>(QByteArray()));
        QVERIFY(!eskiFileBytes({QStringLiteral("ok"), QStringLiteral("ř")}));
    }

    // Lines worked out by hand from raw draws (velnor-batch --seed N draw ...),
    // then the next RandomBelow(1000) where each rule leaves the sequence.
    void batchWritesTheHandWorkedLines_data()
    {
        // Each row is a batch script, the exact sheet bytes, and a next-draw pair for the draw
        // command appended to it.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("next");
        QTest::newRow("101 zero allowed, c1 3, seed 2026")
            << QStringList{"--seed", "2026", "click", W + "Tekbasamaklsaylariletoplama1", "type", W + "Edit1", "20",
                           "choose", W + "ComboBox1", "3", "check", W + "CheckBox1", "on", "click", W + "Button1"}
            << crlf({"2+3=", "3+3=", "1+0=", "2+3=", "1+2=", "2+1=", "3+3=", "2+0=", "3+1=", "0+1=",
                     "2+2=", "3+2=", "2+2=", "1+3=", "1+1=", "2+1=", "2+2=", "0+2=", "0+1=", "1+2="})
            << "1000 341";
        QTest::newRow("102 second zero drawn twice, seed 30")
            << QStringList{"--seed", "30", "click", W + "Eldesiztoplamailemi1", "type", W + "Edit1", "2",
                           "choose", W + "ComboBox1", "3", "choose", W + "ComboBox2", "3", "click", W + "Button1"}
            << crlf({"53+36=", "63+25="}) << "1000 659";
        QTest::newRow("103 redraws, seed 11")
            << QStringList{"--seed", "11", "click", W + "Eldelitoplamailemibasit1", "type", W + "Edit1", "3", "click",
                           W + "Button1"}
            << crlf({"42+8=", "45+5=", "15+6="}) << "10 7";
        QTest::newRow("201 without zero, both redrawn, seed 3")
            << QStringList{"--seed", "3", "click", W + "Tekbasamaklsaylarilekarma1", "type", W + "Edit1", "5",
                           "choose", W + "ComboBox1", "9", "click", W + "Button1"}
            << crlf({"5-3=", "5-1=", "4-1=", "6-6=", "2-1="}) << "8 4";
        QTest::newRow("301 first factor drawn first, seed 308")
            << QStringList{"--seed", "308", "click", W + "arpmtablosukarkaltrmalar1", "type", W + "Edit1", "3",
                           "choose", W + "ComboBox1", "2", "click", W + "Button1"}
            << crlf({"2X5=", "2X6=", "2X6="}) << "1000 434";
        QTest::newRow("303 two-digit multiplier, equal pair redrawn, seed 7")
            << QStringList{"--seed", "7", "click", W + "Eldesizarpma1", "type", W + "Edit1", "2", "choose",
                           W + "ComboBox1", "4", "choose", W + "ComboBox2", "2", "click", W + "Button1"}
            << crlf({"20X24=", "2100X34="}) << "1000 347";
        QTest::newRow("402 remainder from the wide generator, seed 9")
            << QStringList{"--seed", "9", "click", W + "leriblme345snf1", "type", W + "Edit1", "2", "choose",
                           W + "ComboBox1", "4", "choose", W + "ComboBox2", "3", "check", W + "CheckBox1", "on",
                           "click", W + "Button1"}
            << crlf({"4052\xF7" "187=", "2623\xF7" "693="}) << "1000 971";
        QTest::newRow("502 zeros become ones at the ends, seed 24")
            << QStringList{"--seed", "24", "click", W + "Ondalksayokuma1", "type", W + "Edit1", "1", "choose",
                           W + "ComboBox1", "6", "choose", W + "ComboBox2", "6", "click", W + "Button1"}
            << crlf({"19830,52"}) << "1000 369";
        QTest::newRow("601 metre, natural, seed 12")
            << QStringList{"--seed", "12", "click", W + "leriseviye1", "type", W + "Edit1", "3", "choose",
                           W + "ComboBox1", "Metre", "choose", W + "ComboBox2", "Doğal Sayılı", "click", W + "Button1"}
            << crlf({"2000000 mm=..........m", "486700 dm=..........dam", "58 hm=..........dam"}) << "1000 89";
        QTest::newRow("603 time, seed 4")
            << QStringList{"--seed", "4", "click", W + "Zaman1", "type", W + "Edit1", "4", "click", W + "Button1"}
            << crlf({"84 ay=.....y\xFDl", "8 g\xFCn=.....sa", "120 g\xFCn=.....ay", "15 sa=.....dk"}) << "1000 52";
    }
    void batchWritesTheHandWorkedLines()
    {
        QFETCH(QStringList, script);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, next);
        InFolder folder;
        // "N V": the next RandomBelow(N) after the sheet is V.
        const QStringList nextDraw = next.split(QLatin1Char(' '));
        // The draw step shows where the sequence stands after the sheet, so a rule that draws once
        // too often or too rarely fails even if its lines happen to match.
        const BatchRun run = runBatch(script + QStringList{"draw", nextDraw[0]});
        QCOMPARE(run.code, 0);
        QCOMPARE(readBytes(folder.file()), bytes);
        // The batch output holds only the opened file and the drawn value, so no dialog was
        // raised.
        QCOMPARE(run.lines, (QStringList{QStringLiteral("open: ") + folder.file(), nextDraw[1]}));
    }

    // Every kind over its extreme option values and many seeds, each line read back by its rules.
    void everyLineKeepsItsKindsRules_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<EskiOptions>("options");
        for (const EskiKind& kind : eskiKinds()) {
            // Numeric combos give their first, second and last values, enum combos every value,
            // and a hidden combo a single 0; values[1] needs at least two items.
            auto ends = [&](const EskiCombo& c) {
                QList<int> values;
                if (!c.shown())
                    return QList<int>{0};
                for (const Choice<int>& item : c.items)
                    values << item.value;
                return c.numeric ? QList<int>{values.front(), values[1], values.back()} : values;
            };
            // Both check states are tried only for kinds that show the check box.
            const QList<bool> checks = kind.checkCaption.isEmpty() ? QList<bool>{false} : QList<bool>{false, true};
            for (int c1 : ends(kind.first))
                for (int c2 : ends(kind.second))
                    for (bool check : checks) {
                        EskiOptions o = opts(c1, c2, check);
                        // For measure kinds c1 and c2 are reread as unit and number type.
                        if (!kind.first.numeric)
                            o = measure(EskiUnit(c1), kind.second.shown() ? EskiNumbers(c2) : EskiNumbers::Decimal);
                        // Refused combinations are left to refusedOptionsNameTheOptionToChange.
                        if (!eskiRefusal(kind.code, o, 1).isEmpty())
                            continue;
                        QTest::addRow("%d c1=%d c2=%d check=%d", kind.code, c1, c2, int(check)) << kind.code << o;
                    }
        }
    }
    void everyLineKeepsItsKindsRules()
    {
        QFETCH(int, code);
        QFETCH(EskiOptions, options);
        RandomSource random;
        // Forty seeds of 25 lines give 1000 checked lines per row.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            random.seed(seed);
            const QStringList lines = generateEski(code, options, 25, random);
            QCOMPARE(lines.size(), 25);
            for (const QString& line : lines) {
                const QString fault = EskiCheck::fault(code, options, line);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
        }
    }

    // The largest number the teacher chose reaches the sheet, with and without zero.
    void subtractionReachesTheChosenLargest_data()
    {
        QTest::addColumn<bool>("zero");
        QTest::newRow("without zero") << false;
        QTest::newRow("with zero") << true;
    }
    void subtractionReachesTheChosenLargest()
    {
        QFETCH(bool, zero);
        RandomSource random;
        random.seed(77);
        QSet<QString> firsts, seconds;
        for (const QString& line : generateEski(201, opts(9, 0, zero), 2000, random)) {
            // section splits at the minus sign, and chopped(1) drops the trailing equals sign.
            firsts << line.section(QLatin1Char('-'), 0, 0);
            seconds << line.section(QLatin1Char('-'), 1).chopped(1);
        }
        QSet<QString> a, b;
        // Without zero the first number runs 2..9 and the second 1..8; with zero 1..9 and 0..8.
        // Comparing whole sets shows every allowed value appears and none other does.
        for (int v = zero ? 1 : 2; v <= 9; ++v)
            a << QString::number(v);
        for (int v = zero ? 0 : 1; v <= 8; ++v)
            b << QString::number(v);
        QCOMPARE(firsts, a);
        QCOMPARE(seconds, b);
    }

    void remaindersCoverEveryValue()
    {
        RandomSource random;
        random.seed(5);
        QSet<int> remainders;
        // Only divisor-5 lines are kept, and all five remainders 0..4 must appear among them with
        // check on.
        for (const QString& line : generateEski(401, opts(5, 9, true), 3000, random)) {
            const QStringList parts = line.chopped(1).split(QStringLiteral("÷"));
            if (parts[1] == QStringLiteral("5"))
                remainders << parts[0].toInt() % 5;
        }
        QCOMPARE(remainders, (QSet<int>{0, 1, 2, 3, 4}));
    }

    void introductionAtStart()
    {
        Teacher t;
        QVERIFY(t.get<QLabel>("Label1")->text().startsWith(QStringLiteral("\n\n                      Velnor 2.02\n")));
        QVERIFY(t.get<QLabel>("Label1")->text().endsWith(QStringLiteral("Son derleme tarihi :\n                             27.02.2007")));
        QVERIFY(t.shown("Label1"));
        for (const char* hidden : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Edit1",
                                   "ComboBox1", "ComboBox2", "CheckBox1", "Button1"})
            QVERIFY2(!t.shown(hidden), hidden);
        // No kind is chosen yet, so the code is 0.
        QCOMPARE(t.w.operationCode(), 0);
        QCOMPARE(t.w.windowTitle(), EskiTexts::webAddress());
        auto* timer = t.w.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        // The caption timer ticks every 3000 ms.
        QCOMPARE(timer->interval(), 3000);
        const QList<QAction*> menus = t.get<QMenuBar>("MainMenu1")->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&İşlemler"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Yardım"));
        QStringList submenus, help;
        int items = 0;
        for (QAction* sub : menus[0]->menu()->actions()) {
            submenus << sub->text();
            items += int(sub->menu()->actions().size());
        }
        for (QAction* item : menus[1]->menu()->actions())
            help << item->objectName() + QLatin1Char(':') + item->text();
        QCOMPARE(submenus, (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme", "Ölçüler", "Sayı Okuma"}));
        // The six submenus hold 28 exercise items in all.
        QCOMPARE(items, 28);
        QCOMPARE(help, (QStringList{"Programnkullanm1:Programın Kullanımı", "ProgramHakknda1:Program Hakkında",
                                    "ProgramcHakknda1:Programcı Hakkında", "SrmTarihi1:Sürüm Bilgileri",
                                    "Webadresleri1:Web adresleri"}));
    }

    // A kind's item shows its options, empty and unchosen, and keeps its code.
    void exerciseStateShowsTheKindsOptions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("checkCaption");
        // nine.mid(0, 5) is 1 to 5 and nine.mid(0, 2) is 1 to 2.
        const QStringList nine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("101") << "Tekbasamaklsaylariletoplama1" << 101 << nine << QStringList() << "Sayılar sıfır içersin.";
        QTest::newRow("103") << "Eldelitoplamailemibasit1" << 103 << QStringList() << QStringList() << "";
        QTest::newRow("303") << "Eldesizarpma1" << 303 << nine.mid(0, 5) << nine.mid(0, 2) << "";
        QTest::newRow("402") << "leriblme345snf1" << 402 << nine << nine << "Bölme işleminde bazen \nkalan olsun";
        QTest::newRow("602") << "Basit1" << 602 << QStringList{"Metre", "Gram"} << QStringList() << "";
        QTest::newRow("601") << "leriseviye1" << 601 << QStringList{"Metre", "Litre", "Gram"}
                             << QStringList{"Doğal Sayılı", "Ondalık Sayı"} << "";
        QTest::newRow("501") << "Doalsayokuma1" << 501 << nine + QStringList{"10", "11", "12", "13", "14", "15"}
                             << QStringList() << "";
    }
    void exerciseStateShowsTheKindsOptions()
    {
        QFETCH(QString, action);
        QFETCH(int, code);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, checkCaption);
        InFolder folder;
        Teacher t;
        // Left as a teacher leaves a window: another kind, typed, chosen, checked, generated.
        t.prepare(401, opts(3, 3, true), QStringLiteral("4"));
        t.press();
        t.menu(action);
        // Choosing a menu item replaces the earlier kind's code.
        QCOMPARE(t.w.operationCode(), code);
        QCOMPARE(t.get<QLabel>("Label8")->text(), QStringLiteral("Açıklama"));
        for (const char* shown : {"Label1", "Label2", "Label3", "Label8", "Edit1", "Button1"})
            QVERIFY2(t.shown(shown), shown);
        QVERIFY(!t.shown("Label7"));
        QCOMPARE(t.get<QLineEdit>("Edit1")->text(), QString());
        // The count box takes at most nine characters.
        QCOMPARE(t.get<QLineEdit>("Edit1")->maxLength(), 9);
        // A combo and its caption label are shown exactly when the kind offers items, and no
        // choice carries over from the earlier kind.
        const auto combo = [&](const char* name, const char* caption, const QStringList& items) {
            auto* c = t.get<QComboBox>(name);
            QCOMPARE(t.shown(name), !items.isEmpty());
            QCOMPARE(t.shown(caption), !items.isEmpty());
            QStringList offered;
            for (int i = 0; i < c->count(); ++i)
                offered << c->itemText(i);
            QCOMPARE(offered, items);
            QCOMPARE(c->currentIndex(), -1);
            QCOMPARE(c->currentText(), QString());
        };
        combo("ComboBox1", "Label4", first);
        combo("ComboBox2", "Label5", second);
        QCOMPARE(t.shown("CheckBox1"), !checkCaption.isEmpty());
        QCOMPARE(t.get<QLabel>("Label6")->text(), checkCaption);
        QVERIFY(!t.get<QCheckBox>("CheckBox1")->isChecked());
    }

    // Help hides the exercise controls and keeps the kind; choosing the kind again empties its boxes.
    void helpStatesHideTheExercise_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("opening");
        QTest::newRow("usage") << "Programnkullanm1" << "Programın Kullanımı" << "       Programın İŞLEMLER menüsünden \n";
        QTest::newRow("program") << "ProgramHakknda1" << "Program Hakkında" << "Bu program sınıf öğretmenleri için";
        QTest::newRow("maker") << "ProgramcHakknda1" << "Programcı Hakkında" << "Bu program Velnor";
        QTest::newRow("versions") << "SrmTarihi1" << "Sürüm Bilgileri" << "Velnor 1.0";
        QTest::newRow("web") << "Webadresleri1" << "Web adresleri" << "Programın web sayfası";
    }
    void helpStatesHideTheExercise()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, opening);
        InFolder folder;
        Teacher t;
        // A sheet is made first, so help is shown over a finished exercise.
        t.prepare(102, opts(3, 2), QStringLiteral("5"));
        t.press();
        t.menu(action);
        QCOMPARE(t.get<QLabel>("Label8")->text(), title);
        QVERIFY(t.shown("Label8") && t.shown("Label1"));
        QVERIFY2(t.get<QLabel>("Label1")->text().startsWith(opening), qPrintable(t.get<QLabel>("Label1")->text()));
        for (const char* hidden : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Edit1", "ComboBox1",
                                   "ComboBox2", "CheckBox1", "Button1"})
            QVERIFY2(!t.shown(hidden), hidden);
        // The kind survives the help page.
        QCOMPARE(t.w.operationCode(), 102);

        // Choosing the kind again brings the button back and empties the count and the first
        // combo.
        t.menu(QStringLiteral("Eldesiztoplamailemi1"));
        QVERIFY(t.shown("Button1"));
        QCOMPARE(t.get<QLineEdit>("Edit1")->text(), QString());
        QCOMPARE(t.get<QComboBox>("ComboBox1")->currentIndex(), -1);
    }

    // Values the combos offer that no rule can draw from: a notice naming
    // the box, nothing drawn, the last file kept.
    void refusedOptionsNameTheOptionToChange_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<EskiOptions>("options");
        QTest::addColumn<QString>("notice");
        // Each notice names the combo whose value must be at least 2.
        const QString twoAtLeast = QStringLiteral("\"%1\" kutusunda en az 2 seçiniz.");
        const QString terms = twoAtLeast.arg("Bir işlemde en fazla kaç sayı bulunsun?");
        const QString digits = twoAtLeast.arg("Sayılar en fazla kaç basamaklı olsun?");
        const QString firstDigits = twoAtLeast.arg("1. sayı en fazla kaç basamaklı olsun?");
        const QString secondDigits = twoAtLeast.arg("2. sayı en fazla kaç basamaklı olsun?");
        QTest::newRow("105 one term") << 105 << opts(1, 5) << terms;
        QTest::newRow("105 one digit") << 105 << opts(5, 1) << digits;
        // Kind 201 also names the zero check box, since turning zero on lets c1 1 work.
        QTest::newRow("201 largest 1 without zero")
            << 201 << opts(1) << "\"En büyük sayı kaç olsun?\" kutusunda en az 2 seçiniz ya da \"Sayılarda sıfır bulunsun\" kutusunu işaretleyiniz.";
        QTest::newRow("203") << 203 << opts(1) << digits;
        QTest::newRow("301") << 301 << opts(1) << twoAtLeast.arg("Çarpım tablosunda en büyük sayı kaç olsun?");
        QTest::newRow("302") << 302 << opts(1) << twoAtLeast.arg("Çarpılan sayıların en büyük değeri kaç olsun?");
        QTest::newRow("303") << 303 << opts(1, 2) << firstDigits;
        QTest::newRow("304") << 304 << opts(4, 1) << twoAtLeast.arg("2. sayının değeri en fazla kaç olsun?");
        QTest::newRow("305 first") << 305 << opts(1, 3) << firstDigits;
        QTest::newRow("305 second") << 305 << opts(3, 1) << secondDigits;
        QTest::newRow("401 divisor") << 401 << opts(1, 5, true) << twoAtLeast.arg("Bölen sayı en fazla kaç olsun?");
        QTest::newRow("401 quotient") << 401 << opts(5, 1) << twoAtLeast.arg("Bölmenin sonucu (bölüm) en fazla kaç olsun?");
        QTest::newRow("402 one-digit dividend") << 402 << opts(1, 9, true) << twoAtLeast.arg("Bölünen en fazla kaç basamaklı olsun?");
    }
    void refusedOptionsNameTheOptionToChange()
    {
        QFETCH(int, code);
        QFETCH(EskiOptions, options);
        QFETCH(QString, notice);
        InFolder folder;
        const QByteArray earlier("earlier\r\n");
        // An earlier file is written first, so an unchanged byte comparison shows the refusal
        // wrote nothing.
        QVERIFY(writeBytes(folder.file(), earlier));
        Teacher t;
        t.prepare(code, options, QStringLiteral("10"));
        // Counters are reset just before the press, so only draws made by the press are counted.
        RandomSource::process().resetCounters();
        t.press();
        // Exactly one notice, with no error.
        QCOMPARE(t.seams.dialogs.log, QStringList{QStringLiteral("notice: ") + notice});
        QCOMPARE(RandomSource::process().draws(), 0LL);
        QCOMPARE(readBytes(folder.file()), earlier);
        QVERIFY(t.seams.opener.opened.isEmpty());
        // The finished message stays hidden.
        QVERIFY(!t.shown("Label7"));
    }

    // The smallest values that used to draw RandomBelow(0) now make sheets when the rule allows them.
    void smallestAllowedValuesMakeSheets()
    {
        RandomSource random;
        random.seed(3);
        // The same generator continues into the next call; c1 1 with zero can only give "1-0=",
        // and c1 2 without zero only "2-1=".
        QCOMPARE(generateEski(201, opts(1, 0, true), 3, random), (QStringList{"1-0=", "1-0=", "1-0="}));
        QCOMPARE(generateEski(201, opts(2, 0, false), 2, random), (QStringList{"2-1=", "2-1="}));
        QVERIFY(eskiRefusal(201, opts(2), 2).isEmpty());
        // For 402 with c1 2 and c2 1, k is 1, so divisors are single digits and dividends stay
        // below 100.
        QVERIFY(eskiRefusal(402, opts(2, 1), 2).isEmpty());
    }

    // A press that cannot finish leaves the last file byte for byte, draws nothing and opens nothing.
    void failedPressKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("chooseFirst");
        QTest::addColumn<QString>("message");
        // An empty or non-numeric count fails to parse as an integer before anything is drawn.
        QTest::newRow("empty count") << 103 << "" << true << "error: '' geçerli bir tam sayı değil.";
        QTest::newRow("letters") << 104 << "on" << true << "error: 'on' geçerli bir tam sayı değil.";
        // An unchosen first combo reads as empty text and fails the same integer parse.
        QTest::newRow("first option unchosen") << 301 << "10" << false << "error: '' geçerli bir tam sayı değil.";
        QTest::newRow("more than a class needs")
            << 202 << "100001" << true << "notice: \"Alıştırma sayısı\" en fazla 100000 olabilir. Daha küçük bir sayı yazınız.";
    }
    void failedPressKeepsTheEarlierFile()
    {
        QFETCH(int, code);
        QFETCH(QString, count);
        QFETCH(bool, chooseFirst);
        QFETCH(QString, message);
        InFolder folder;
        Teacher t;
        // A good six-line sheet is made first as the file that must survive.
        t.prepare(104, opts(3, 2), QStringLiteral("6"));
        t.press();
        const QByteArray earlier = readBytes(folder.file());
        QCOMPARE(earlier.count("\r\n"), 6);
        // Cleared so the later check sees only opens made by the failing press.
        t.seams.opener.opened.clear();

        // Choosing the kind's menu item empties the boxes, so the first combo stays unchosen
        // unless pick finds an item with the option's value.
        t.prepare(code, chooseFirst ? opts(3, 2) : EskiOptions{}, count);
        RandomSource::process().resetCounters();
        t.press();
        QCOMPARE(t.seams.dialogs.log, QStringList{message});
        QCOMPARE(RandomSource::process().draws(), 0LL);
        QCOMPARE(readBytes(folder.file()), earlier);
        QVERIFY(t.seams.opener.opened.isEmpty());
        QVERIFY(!t.shown("Label7"));
        // No temporary or partial file is left beside the sheet.
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList{"Velnor.txt"});
    }

    void generatingTwiceLeavesOnlyTheSecondList()
    {
        InFolder folder;
        Teacher t;
        t.prepare(305, opts(3, 2), QStringLiteral("30"));
        t.press();
        t.prepare(202, {}, QStringLiteral("2"));
        // Seeded just before the second press so the local generator below can reproduce its
        // lines.
        RandomSource::process().seed(1);
        t.press();
        RandomSource expected;
        expected.seed(1);
        QCOMPARE(readBytes(folder.file()), *eskiFileBytes(generateEski(202, {}, 2, expected)));
        QCOMPARE(readBytes(folder.file()).count("\r\n"), 2);
        // Each successful press opens the file once.
        QCOMPARE(t.seams.opener.opened.size(), 2);
    }

    // A count of 0 (or below) is a sheet of no exercises: an empty file, confirmed and opened.
    void countOfZeroWritesAnEmptyFile_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("0") << "0";
        QTest::newRow("-5") << "-5";
    }
    void countOfZeroWritesAnEmptyFile()
    {
        QFETCH(QString, count);
        InFolder folder;
        QVERIFY(writeBytes(folder.file(), "earlier\r\n"));
        Teacher t;
        t.prepare(103, {}, count);
        t.press();
        // Existence is checked separately because readBytes reports a missing file as empty too.
        QVERIFY(QFileInfo::exists(folder.file()));
        QCOMPARE(readBytes(folder.file()), QByteArray());
        QVERIFY(t.shown("Label7"));
        // The empty sheet is still reported as done and opened.
        QCOMPARE(t.seams.opener.opened, QStringList{folder.file()});
    }

    // Enter anywhere in the window presses "Ödev Hazırla >>".
    void enterPressesTheButton()
    {
        InFolder folder;
        Teacher t;
        t.prepare(202, {}, QStringLiteral("3"));
        // Return in the count box and Enter on the check box both press the button.
        QTest::keyClick(t.get<QLineEdit>("Edit1"), Qt::Key_Return);
        QCOMPARE(readBytes(folder.file()).count("\r\n"), 3);
        t.count(QStringLiteral("4"));
        QTest::keyClick(t.get<QCheckBox>("CheckBox1"), Qt::Key_Enter);
        QCOMPARE(readBytes(folder.file()).count("\r\n"), 4);
        // Not while help is shown: there is no button to press.
        t.menu(QStringLiteral("SrmTarihi1"));
        // The file is removed first, so its absence shows the key did nothing.
        QFile::remove(folder.file());
        QTest::keyClick(&t.w, Qt::Key_Return);
        QVERIFY(!QFileInfo::exists(folder.file()));
    }

    // A desktop that cannot open the file: the sheet is made, and the notice says where it is.
    void failureToOpenNamesTheFile()
    {
        InFolder folder;
        Teacher t;
        t.prepare(603, {}, QStringLiteral("2"));
        // Only the next open fails.
        t.seams.opener.failNext = true;
        t.press();
        QCOMPARE(readBytes(folder.file()).count("\r\n"), 2);
        QVERIFY(t.shown("Label7"));
        // The expected text holds a backslash and an n before the path, not a line break.
        QCOMPARE(t.seams.dialogs.log,
                 QStringList{QStringLiteral("notice: Ödev hazırlandı, ancak dosya açılamadı. Dosyayı kendiniz açınız:\\n")
                             + folder.file()});
    }

    // A current folder that cannot be written: the file goes to the
    // documents folder and the message says where.
    void unwritableFolderFallsBackToDocuments_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("folder removed") << true;
        QTest::newRow("folder read-only") << false;
    }
    void unwritableFolderFallsBackToDocuments()
    {
        QFETCH(bool, removed);
        // Root ignores permission bits, so the read-only row cannot fail the write for root.
        if (!removed && ::geteuid() == 0)
            QSKIP("permission bits do not stop root");
        InFolder folder;
        const QDir base(folder.dir.path());
        QVERIFY(base.mkpath(QStringLiteral("home")) && base.mkpath(QStringLiteral("work")));
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so the documents folder is
        // derived from it alone.
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", base.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", base.filePath(QStringLiteral("config")).toLocal8Bit());
        const QString work = base.filePath(QStringLiteral("work"));
        QVERIFY(QDir::setCurrent(work));
        // The current folder is either removed or left readable and searchable but not writable.
        if (removed)
            QVERIFY(QDir().rmdir(work));
        else
            QVERIFY(QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        Teacher t;
        t.prepare(202, {}, QStringLiteral("3"));
        t.press();
        // The environment and permissions are restored before any assertion, since a failing
        // QCOMPARE returns early and would leave them changed.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        // Write permission is restored so the temporary folder can be deleted.
        QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // Only home was created, so the save itself makes the Documents folder.
        const QString documents = base.filePath(QStringLiteral("home/Documents"));
        const QString file = documents + QStringLiteral("/Velnor.txt");
        QCOMPARE(readBytes(file).count("\r\n"), 3);
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("/Velnor.txt")));
        QCOMPARE(t.seams.opener.opened, QStringList{file});
        // The fallback raises no dialog; Label7 names the folder and its tooltip holds the full
        // path.
        QVERIFY(t.seams.dialogs.log.isEmpty());
        QCOMPARE(t.get<QLabel>("Label7")->text(),
                 QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n %1 klasöründe \n  Velnor.txt dosyasına bakınız.")
                     .arg(documents));
        QCOMPARE(t.get<QLabel>("Label7")->toolTip(), file);
    }

    // Nowhere to write: the error box says why for both folders, nothing opens.
    void nowhereToWriteSaysWhy()
    {
        InFolder folder;
        const QDir base(folder.dir.path());
        // A plain file stands where a folder is needed, so no Documents folder can be made beneath
        // it.
        QVERIFY(writeBytes(base.filePath(QStringLiteral("notafolder")), "x"));
        const QString work = base.filePath(QStringLiteral("work"));
        QVERIFY(base.mkpath(QStringLiteral("work")) && QDir::setCurrent(work) && QDir().rmdir(work));
        const QString documents = base.filePath(QStringLiteral("notafolder/Documents"));
        // saveEskiFile is called directly with the removed current folder and the unmakeable
        // documents path.
        const EskiSaved saved = saveEskiFile("1+1=\r\n", QDir::currentPath(), documents);
        QVERIFY(!saved.written);
        QVERIFY2(saved.reason.startsWith(QStringLiteral("Velnor.txt yazılamadı.\n")), qPrintable(saved.reason));
        QVERIFY2(saved.reason.contains(documents + QStringLiteral(": ")), qPrintable(saved.reason));
        QVERIFY(saved.reason.endsWith(QStringLiteral("Varsa önceki Velnor.txt dosyası değişmedi.")));
        // The failed save leaves no Documents folder behind.
        QVERIFY(!QFileInfo::exists(documents));
    }

    // The caption timer draws RandomBelow(3) on each tick, and never by itself in velnor-batch.
    void captionTimerDrawsOneOfThreeCaptions()
    {
        QStringList script{"--seed", "3", "state", "FormVelnorEski"};
        for (int i = 0; i < 4; ++i)
            script << QStringList{"tick", W + "Timer1", "state", "FormVelnorEski"};
        const BatchRun run = runBatch(script);
        QCOMPARE(run.code, 0);
        QStringList captions;
        for (const QString& line : run.lines)
            if (line.startsWith(QStringLiteral("FormVelnorEski\twindow\t")))
                captions << line.section(QLatin1Char('\t'), 4, 4);
        // Seed 3 draws RandomBelow(3) = 0, 1, 0, 2.
        QCOMPARE(captions, (QStringList{EskiTexts::webAddress(), "Velnor 2.02", "Velnor Matematik", "Velnor 2.02",
                                        EskiTexts::webAddress()}));
        // Without ticks, the first draw after the state step is still 0, so the timer drew nothing
        // on its own.
        const BatchRun untouched = runBatch({"--seed", "3", "state", "FormVelnorEski", "draw", "3"});
        QCOMPARE(untouched.lines.last(), QStringLiteral("0"));
    }

    // Menu items are controls velnor-batch lists and presses.
    void batchListsAndPressesMenuItems()
    {
        const BatchRun run = runBatch({"click", W + "Programnkullanm1", "state", "FormVelnorEski"});
        QCOMPARE(run.code, 0);
        QCOMPARE(rowOf(run.lines, QStringLiteral("Tekbasamaklsaylariletoplama1")),
                 QStringLiteral("Tekbasamaklsaylariletoplama1\tmenu\t1\t1\tTek basamaklı sayılar ile toplama\t\t"));
        QCOMPARE(rowOf(run.lines, QStringLiteral("Label8")), QStringLiteral("Label8\tlabel\t1\t1\tProgramın Kullanımı\t\t"));
        // The third field of Button1 reads 0 while help hides it.
        QCOMPARE(rowOf(run.lines, QStringLiteral("Button1")).section(QLatin1Char('\t'), 2, 2), QStringLiteral("0"));
        const BatchRun hidden = runBatch({"click", W + "Button1"});
        // Clicking a hidden control stops the run with code 2 and names the control.
        QCOMPARE(hidden.code, 2);
        QCOMPARE(hidden.reason, QStringLiteral("Button1 is hidden"));
    }

    // In every state each visible text stays inside the window and clear
    // of every other control. VELNOR_SHOTS=DIR keeps a picture of each.
    void everyStateFitsTheWindow()
    {
        InFolder folder;
        Teacher t;
        // States covered: the introduction, every kind, every help page, and the finished message.
        QStringList states{QStringLiteral("intro")};
        for (const EskiKind& k : eskiKinds())
            states << k.action;
        for (const EskiHelp& h : eskiHelpItems())
            states << h.action;
        states << QStringLiteral("done");
        const QString shots = qEnvironmentVariable("VELNOR_SHOTS");
        // Only the direct named children of the client area are compared.
        QWidget* client = t.get<QLabel>("Label1")->parentWidget();
        for (const QString& state : states) {
            if (state == QStringLiteral("done")) {
                t.prepare(401, opts(4, 4, true), QStringLiteral("5"));
                t.press();
                QVERIFY(t.shown("Label7"));
            } else if (state != QStringLiteral("intro")) {
                t.menu(state);
            }
            QList<QWidget*> visible;
            for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(&t.w) && !w->objectName().isEmpty())
                    visible << w;
            for (QWidget* a : visible) {
                const QRect r = a->geometry();
                // The client area is 228 by 356 pixels.
                QVERIFY2(r.left() >= 0 && r.right() < 228 && r.bottom() < 356,
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6").arg(state, a->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
                for (QWidget* b : visible)
                    QVERIFY2(a == b || !r.intersects(b->geometry()),
                             qPrintable(QStringLiteral("%1: %2 meets %3").arg(state, a->objectName(), b->objectName())));
            }
            if (!shots.isEmpty())
                t.w.grab().save(QDir(shots).filePath(state + QStringLiteral(".png")));
        }
        QCOMPARE(t.w.width(), 228);
        // The window's height is the client area plus the menu bar.
        QCOMPARE(t.w.height(), 356 + t.get<QMenuBar>("MainMenu1")->height());
    }

    // The window reads its controls into the options of the rule and draws
    // nothing of its own: same lines, same place in the sequence.
    void windowWritesWhatTheRuleDraws_data()
    {
        QTest::addColumn<int>("code");
        for (const EskiKind& kind : eskiKinds())
            QTest::addRow("%d", kind.code) << kind.code;
    }
    void windowWritesWhatTheRuleDraws()
    {
        QFETCH(int, code);
        InFolder folder;
        Teacher t;
        t.prepare(code, typical(code), QStringLiteral("12"));
        // Seeding with the code gives each kind its own repeatable sequence.
        RandomSource::process().seed(std::uint32_t(code));
        t.press();
        RandomSource expected;
        expected.seed(std::uint32_t(code));
        const QStringList lines = generateEski(code, typical(code), 12, expected);
        QCOMPARE(readBytes(folder.file()), *eskiFileBytes(lines));
        // Equal generator state after the press shows the window drew exactly as many numbers as
        // generateEski.
        QCOMPARE(RandomSource::process().low(), expected.low());
        QCOMPARE(RandomSource::process().high(), expected.high());
        QVERIFY(t.seams.dialogs.log.isEmpty());
        QCOMPARE(t.seams.opener.opened, QStringList{folder.file()});
        QVERIFY(t.shown("Label7"));
        // A save in the current folder gives this message instead of naming a folder.
        QCOMPARE(t.get<QLabel>("Label7")->text(), QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n Bu programın "
                                                                  "bulunduğu klasörde \n  Velnor.txt dosyasına bakınız."));
    }
};

QTEST_MAIN(TestEski)
#include "tst_eski.moc"
