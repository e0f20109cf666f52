/*
 * Qt Test cases that drive the two worksheet windows through TestUser as a user would. states
 * folds the enabled state of the three buttons, and of each combo with its item count, into one
 * string; drive applies a list of Steps and compares that string after each one. The sheet tests
 * copy the process RandomSource before clicking, regenerate the expected sheet from the copy,
 * compare cell texts, and require both sources to end at the same draw. init reseeds the process
 * source to 1 before every test. The last test runs the batch tool and searches its TSV export for
 * named cells.
 */
#include "KesirAlistirmaPage.h"
#include "KesirPage.h"
#include "RandomSource.h"
#include "TFormVelnorKesir.h"
#include "TFormVelnorKesirAlistirma.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the user sees, as one text: "Yeni Hazırla", "Bak", "Yazdır", then
// each option combo as enabled (+) or not (-) with its item count.
QString states(WorksheetWindow& w, QStringList combos)
{
    TestUser user(w);
    // Three digits for the buttons, then one "+n" or "-n" per combo; "000 +4 -0 -0" means no
    // button is enabled and only the first combo is enabled, with 4 items.
    QString s = QStringLiteral("%1%2%3").arg(int(w.generateButton()->isEnabled())).arg(int(w.previewButton()->isEnabled()))
                    .arg(int(w.printButton()->isEnabled()));
    for (const QString& c : combos)
        s += QStringLiteral(" %1%2").arg(user.enabled(c) ? '+' : '-').arg(user.items(c).size());
    return s;
}

// One user step and the states it leaves.
struct Step {
    const char* action; // "choose" or "click"
    const char* control;
    const char* item;
    const char* states;
};

void drive(WorksheetWindow& w, const QStringList& combos, std::initializer_list<Step> steps)
{
    TestUser user(w);
    for (const Step& s : steps) {
        const QString control = QString::fromLatin1(s.control);
        // Any action other than "click" is treated as a choose with the step's item.
        const bool done = QByteArray(s.action) == "click" ? user.click(control)
                                                           : user.choose(control, QString::fromUtf8(s.item));
        const QString where = QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(s.action), control, QString::fromUtf8(s.item));
        // The message includes TestUser's refusal text, saying why the action could not be done.
        QVERIFY2(done, qPrintable(where + QStringLiteral(": ") + user.refusal()));
        QVERIFY2(states(w, combos) == QLatin1String(s.states),
                 qPrintable(where + QStringLiteral(": ") + states(w, combos) + QStringLiteral(" not ") + QLatin1String(s.states)));
    }
}

QStringList cellTexts(Page& page, int from, int to)
{
    QStringList t;
    for (int n = from; n <= to; ++n)
        t << page.cell(QStringLiteral("QRRichText%1").arg(n)).text;
    return t;
}

QString fileText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty string, so the following contains checks fail
    // instead of reading nothing silently.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QStringList KesirCombos{"ComboBox1", "ComboBox2", "ComboBox3"};
const QStringList AlistirmaCombos{"ComboBox1", "ComboBox2", "ComboBox3"};

}

class TestKesirWindows : public QObject {
    Q_OBJECT
private slots:
    // Reseeding before every test function makes each test's draws independent of the tests that
    // ran before it.
    void init() { RandomSource::process().seed(1); }

    void operationChainFollowsTheStateTable()
    {
        ScriptedSeams seams;
        TFormVelnorKesir w;
        TestUser user(w);
        QCOMPARE(user.items("ComboBox1"), (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
        // No operation is preselected, so the chain starts with every later combo disabled and
        // empty.
        QCOMPARE(user.control<QComboBox>("ComboBox1")->currentIndex(), -1);
        QCOMPARE(states(w, KesirCombos), QStringLiteral("000 +4 -0 -0"));
        // The generate button refuses clicks while it is disabled.
        QVERIFY(!user.click("ButtonKesirHazirla"));
        // With Carpma the third combo stays disabled and empty ("-0"), and choosing the kind alone
        // completes the chain.
        drive(w, KesirCombos,
              {{"choose", "ComboBox1", "Toplama", "000 +4 +2 -0"},
               {"choose", "ComboBox2", "Basit Kesir", "000 +4 +2 +3"},
               {"choose", "ComboBox3", "Paydaları Eşit", "100 +4 +2 +3"},
               {"click", "ButtonKesirHazirla", "", "111 +4 +2 +3"},
               // The relation alone keeps the sheet; the kind withdraws it.
               {"choose", "ComboBox3", "Paydaları Farklı", "111 +4 +2 +3"},
               {"choose", "ComboBox2", "Tam Sayılı Kesir", "000 +4 +2 +3"},
               {"choose", "ComboBox3", "Paydaları Birbirinin Katı", "100 +4 +2 +3"},
               {"click", "ButtonKesirHazirla", "", "111 +4 +2 +3"},
               // A new operation after a sheet withdraws everything until the chain is complete.
               {"choose", "ComboBox1", "Çarpma", "000 +4 +2 -0"},
               {"choose", "ComboBox2", "Basit Kesir", "100 +4 +2 -0"},
               {"click", "ButtonKesirHazirla", "", "111 +4 +2 -0"},
               {"choose", "ComboBox2", "Tam Sayılı Kesir", "100 +4 +2 -0"},
               {"choose", "ComboBox1", "Çıkarma", "000 +4 +2 -0"},
               {"choose", "ComboBox2", "Basit Kesir", "000 +4 +2 +3"}});
        // Returning to Cikarma refills the third combo with nothing selected, as its state "+3"
        // with generate disabled shows.
        QCOMPARE(user.control<QComboBox>("ComboBox3")->currentIndex(), -1);
        QCOMPARE(user.items("ComboBox3"), (QStringList{"Paydaları Eşit", "Paydaları Farklı", "Paydaları Birbirinin Katı"}));
    }

    // The sheet is the rule's for the options, the footer the edits', and the
    // source is left where the rule leaves it.
    void operationSheetIsTheRulesSheet()
    {
        ScriptedSeams seams;
        TFormVelnorKesir w;
        TestUser user(w);
        QVERIFY(user.type("Edit1", "  "));
        QVERIFY(user.type("Edit2", "bugün"));
        // Each pair maps the chosen operation to the KesirOptions the window must generate from;
        // only Cikarma also chooses a denominator relation.
        for (const auto& [item, options] :
             {std::pair{"Bölme", KesirOptions{Operation::Bolme, KesirKind::WithWhole}},
              std::pair{"Çıkarma", KesirOptions{Operation::Cikarma, KesirKind::WithWhole, DenominatorRelation::Multiple}}}) {
            QVERIFY(user.choose("ComboBox1", QString::fromUtf8(item)));
            QVERIFY(user.choose("ComboBox2", "Tam Sayılı Kesir"));
            if (options.operation == Operation::Cikarma)
                QVERIFY(user.choose("ComboBox3", "Paydaları Birbirinin Katı"));
            // The copy is taken before the click, so generating from it must repeat the window's
            // own draws.
            RandomSource expected = RandomSource::process();
            QVERIFY(user.click("ButtonKesirHazirla"));
            const QVector<KesirExercise> sheet = generateKesir(options, expected);
            for (int k = 1; k <= 26; ++k) {
                const auto texts = kesirTexts(sheet[k - 1]);
                // Exercise k's names run from 7k-6 to 7k: kesirTexts gives the six texts, followed
                // by the fixed "=".
                QCOMPARE(cellTexts(w.sheet(), 7 * k - 6, 7 * k),
                         QStringList(texts.begin(), texts.end()) << QStringLiteral("="));
            }
            // Equal next draws show that the window consumed exactly the draws generateKesir
            // makes.
            QCOMPARE(RandomSource::process().below(1000000), expected.below(1000000));
        }
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan:   "));
        QCOMPARE(w.sheet().cell(w.sheet().dateCellName).text, QStringLiteral("bugün"));
        // Generating a sheet must not open any dialog.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    void exerciseChainFollowsTheStateTable()
    {
        ScriptedSeams seams;
        TFormVelnorKesirAlistirma w;
        TestUser user(w);
        QCOMPARE(user.items("ComboBox1"),
                 (QStringList{"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma", "Kesir Yazma", "Bileşik Kesre Çevirme",
                              "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}));
        QCOMPARE(user.items("ComboBox3"), (QStringList{"Tek Sütun", "İki Sütun"}));
        QCOMPARE(user.control<QComboBox>("ComboBox3")->currentText(), QStringLiteral("İki Sütun"));
        // The column combo is enabled with both items from the start, while the second combo waits
        // for the first.
        QCOMPARE(states(w, AlistirmaCombos), QStringLiteral("000 +8 -0 +2"));
        drive(w, AlistirmaCombos,
              {{"choose", "ComboBox1", "Kesir Okuma", "000 +8 +4 +2"},
               {"choose", "ComboBox2", "Karışık", "100 +8 +4 +2"},
               {"click", "ButtonKesirHazirla", "", "111 +8 +4 +2"},
               // The column choice has no handler: it is read at the next sheet.
               {"choose", "ComboBox3", "Tek Sütun", "111 +8 +4 +2"},
               {"choose", "ComboBox2", "Basit Kesir", "100 +8 +4 +2"},
               {"click", "ButtonKesirHazirla", "", "111 +8 +4 +2"},
               // The conversions need no fraction kind.
               {"choose", "ComboBox1", "Bileşik Kesre Çevirme", "100 +8 -0 +2"},
               {"click", "ButtonKesirHazirla", "", "111 +8 -0 +2"},
               {"choose", "ComboBox1", "Tam Kesre Çevirme", "100 +8 -0 +2"},
               {"choose", "ComboBox1", "Genişletme", "000 +8 +4 +2"},
               {"choose", "ComboBox2", "Bileşik Kesir", "100 +8 +4 +2"}});
        QCOMPARE(user.items("ComboBox2"), (QStringList{"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"}));
    }

    void exerciseSheetIsTheRulesSheetAndColumnsFollowTheChoice()
    {
        ScriptedSeams seams;
        TFormVelnorKesirAlistirma w;
        TestUser user(w);
        QVERIFY(user.choose("ComboBox1", "Sadeleştirme"));
        QVERIFY(user.choose("ComboBox2", "Tam Sayılı Kesir"));
        QVERIFY(user.choose("ComboBox3", "Tek Sütun"));
        RandomSource expected = RandomSource::process();
        QVERIFY(user.click("ButtonKesirHazirla"));
        // Choosing Sadeleştirme and Tam Sayılı Kesir must produce Simplify with MixedNumber.
        const AlistirmaSheet sheet = generateAlistirma(AlistirmaKind::Simplify, AlistirmaFractions::MixedNumber, expected);
        Page& page = w.sheet();
        QCOMPARE(page.cell(AlistirmaInstructionCell).text, QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz."));
        for (int k = 1; k <= 26; ++k) {
            const auto texts = alistirmaTexts(AlistirmaKind::Simplify, sheet.rows[k - 1]);
            // Exercise pages fill only names 7k-6 to 7k-3 of each seven-name block.
            QCOMPARE(cellTexts(page, 7 * k - 6, 7 * k - 3), QStringList(texts.begin(), texts.end()));
            // With one column, only the left-column (odd) exercises keep their Line cell visible.
            QCOMPARE(page.cell(alistirmaCellName(k, AlistirmaRole::Line)).visible, k % 2 == 1);
        }
        QVERIFY(!page.cell(QStringLiteral("QRShape1")).visible);
        QCOMPARE(RandomSource::process().below(1000000), expected.below(1000000));

        // Choosing two columns changes nothing until the next sheet.
        QVERIFY(user.choose("ComboBox3", "İki Sütun"));
        QVERIFY(!page.cell(QStringLiteral("QRShape1")).visible);
        QVERIFY(user.click("ButtonKesirHazirla"));
        QVERIFY(page.cell(QStringLiteral("QRShape1")).visible);
        QVERIFY(page.cell(alistirmaCellName(26, AlistirmaRole::Line)).visible);
    }

    // velnor-batch drives the window as a user would and exports the cells by their names.
    void batchRunExportsTheNamedCells()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("x.tsv"));
        const QString w = QStringLiteral("FormVelnorKesir.");
        // Object names are prefixed with the form name and a dot; the steps are the same choose
        // and click actions a user makes, followed by an export of the report.
        const BatchRun run = runBatch({"--seed", "1", "choose", w + "ComboBox1", "Toplama", "choose", w + "ComboBox2",
                                       "Basit Kesir", "choose", w + "ComboBox3", "Paydaları Eşit", "click",
                                       w + "ButtonKesirHazirla", "export", w + "QuickRep1", tsv});
        QCOMPARE(run.code, 0);
        const QStringList lines = fileText(tsv).split(QLatin1Char('\n'));
        // Worked out by hand from seed 1's draws: 3/8 + 5/8, then 2/5 + 4/5.
        for (const char* line : {"QRRichText1\trichtext\t60\t57\t24\t21\t1\t3", "QRRichText2\trichtext\t60\t76\t24\t19\t1\t8",
                                 "QRRichText3\trichtext\t44\t64\t16\t19\t1\t", "QRRichText4\trichtext\t84\t64\t28\t19\t1\t+",
                                 "QRRichText6\trichtext\t114\t76\t24\t19\t1\t8", "QRRichText7\trichtext\t140\t64\t10\t19\t1\t=",
                                 "QRRichText8\trichtext\t428\t57\t24\t21\t1\t2", "QRRichText13\trichtext\t483\t76\t24\t19\t1\t5",
                                 "QRRichText182\trichtext\t508\t996\t10\t19\t1\t="})
            QVERIFY2(lines.contains(QString::fromUtf8(line) + QStringLiteral("\t\t\t0")), line);
        // Exercise 26 ends at QRRichText182, so 183 must not be exported.
        QVERIFY(!lines.join('\n').contains(QStringLiteral("QRRichText183")));

        const QString a = QStringLiteral("FormVelnorKesirAlistirma.");
        const BatchRun exercises = runBatch({"--seed", "3", "choose", a + "ComboBox1", "Kesir Yazma", "choose",
                                             a + "ComboBox2", "Tam Sayılı Kesir", "choose", a + "ComboBox3", "Tek Sütun",
                                             "click", a + "ButtonKesirHazirla", "export", a + "QuickRep1", tsv});
        QCOMPARE(exercises.code, 0);
        const QString all = fileText(tsv);
        QVERIFY(all.contains(QStringLiteral("QRRichText5\trichtext\t35\t50\t718\t22\t1\tAşağıdaki kesirleri yazınız.")));
        QVERIFY(all.contains(QStringLiteral("QRRichText4\trichtext\t90\t88\t295\t22\t1\t= 4 tam 5'te 3")));
        // A Write row leaves exercise 1's numerator cell empty, so its text field is blank.
        QVERIFY(all.contains(QStringLiteral("QRRichText1\trichtext\t58\t81\t28\t21\t1\t\t\t\t0\n")));
        // With one column, exercise 2's Line cell and the rule are exported with 0 in the field
        // where shown cells have 1.
        QVERIFY(all.contains(QStringLiteral("QRRichText11\trichtext\t447\t88\t295\t22\t0\t")));
        QVERIFY(all.contains(QStringLiteral("QRShape1\tline\t392\t80\t3\t945\t0\t")));
    }
};

QTEST_MAIN(TestKesirWindows)
#include "tst_kesir_windows.moc"
