/*
 * Drives the TFormVelnorOlculer window and its page through QTest: cell geometry of olculerPage,
 * caption layout, how the choice boxes refill and set the buttons, the sheet and answer key the
 * window writes, the notice for a missing choice, rendered ink, and batch runs that export TSV.
 * Window tests build a ScriptedSeams first, which records dialogs in seams.dialogs.log, and drive
 * controls by object name through TestUser. Where a sheet is compared, RandomSource::process() is
 * seeded just before the click and a local source replays the same seed through generateOlculer,
 * so equal low() states show the window took exactly one sheet's draws.
 */
#include "InkCheck.h"
#include "OlculerCheck.h"
#include "OlculerGenerators.h"
#include "OlculerPage.h"
#include "Page.h"
#include "PageRenderer.h"
#include "RandomSource.h"
#include "TFormVelnorOlculer.h"
#include "TestSupport.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// Object names of the window's controls, as TestUser and the batch commands look them up.
const QString Kind = QStringLiteral("ComboBox1");
const QString Level = QStringLiteral("ComboBox5");
const QString Columns = QStringLiteral("ComboBox2");
const QString Generate = QStringLiteral("ButtonHazirla");
const QString Title = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
// The one dialog entry expected when "Yeni Hazırla" is pressed with no kind or no level.
const QString Notice = QStringLiteral("notice: Lütfen önce bir işlem ve bir seviye seçiniz.");

// Problem cells in problem order: the left column, then the right one.
QStringList problemTexts(const Page& page)
{
    // Cells 1 to 49 without 25, which is the title, give the 48 problem cells: 1 to 24 on the
    // left, 26 to 49 on the right.
    QStringList texts;
    for (int k = 1; k <= 49; ++k)
        if (k != 25)
            texts << page.cell(QStringLiteral("QRRichText%1").arg(k)).text;
    return texts;
}

QStringList pageTexts(const Page& page)
{
    // Name, text and a hidden mark per cell, so a comparison catches a change of text or of
    // printed state.
    QStringList texts;
    for (const Cell& c : page.cells())
        texts << c.name + QLatin1Char('=') + c.text + (c.printed() ? QString() : QStringLiteral(" (hidden)"));
    return texts;
}

// Compared as a whole through the defaulted ==, and printed on failure by the toString below.
struct Buttons {
    bool generate, preview, print;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};

Buttons buttons(const TFormVelnorOlculer& w)
{
    return {w.generateButton()->isEnabled(), w.previewButton()->isEnabled(), w.printButton()->isEnabled()};
}

}

Q_DECLARE_METATYPE(OlculerOptions)

namespace QTest {
// QTest frees the returned string with delete[], so it must come from qstrdup.
template <>
char* toString(const Buttons& b)
{
    return qstrdup(qPrintable(QStringLiteral("generate %1 preview %2 print %3").arg(b.generate).arg(b.preview).arg(b.print)));
}
}

class TestOlculerWindow : public QObject {
    Q_OBJECT
private slots:
    void cellsStandWhereTheDesignPutsThem_data()
    {
        // Rectangles are in page pixels: left, top, width, height.
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QRect>("rect");
        // Every text cell is 22 px high so that no tail below the line is cut.
        QTest::newRow("left top") << "QRRichText1" << QRect(30, 82, 330, 22);
        QTest::newRow("left bottom") << "QRRichText24" << QRect(30, 1002, 330, 22);
        QTest::newRow("title") << "QRRichText25" << QRect(30, 55, 667, 22);
        QTest::newRow("right top") << "QRRichText26" << QRect(380, 82, 330, 22);
        QTest::newRow("right 31") << "QRRichText31" << QRect(380, 282, 330, 22);
        QTest::newRow("right bottom") << "QRRichText49" << QRect(380, 1002, 330, 22);
        QTest::newRow("column rule") << "QRShape1" << QRect(360, 80, 9, 945);
    }
    void cellsStandWhereTheDesignPutsThem()
    {
        QFETCH(QString, cell);
        QFETCH(QRect, rect);
        // The bare layout, with no sheet written into it.
        const Page page = olculerPage();
        const Cell& c = page.cell(cell);
        QCOMPARE(QRect(c.left, c.top, c.width, c.height), rect);
        // The column rule is a line cell, so it is checked for being vertical and its pen width
        // instead of font and alignment.
        if (c.kind == CellKind::Line) {
            QVERIFY(c.vertical);
            QCOMPARE(c.penWidth, 1);
            return;
        }
        QCOMPARE(c.font.family, QStringLiteral("Arial"));
        QCOMPARE(c.font.pixelSize, 19);
        // Only the title is underlined and centred; every problem cell is left-aligned without
        // underline.
        const bool title = cell == QStringLiteral("QRRichText25");
        QCOMPARE(c.font.underline, title);
        QCOMPARE(c.align, title ? CellAlign::Centre : CellAlign::Left);
        QCOMPARE(c.frame, unsigned(FrameNone));
    }

    // Every caption is read in full: none runs under or against a control
    // beside it, or past the window's edge.
    void captionsLieClearOfControls()
    {
        ScriptedSeams seams;
        TFormVelnorOlculer w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Direct children only, so widgets inside the panels are not compared against the
        // captions.
        const QList<QWidget*> controls = w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QLabel* label : w.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Framed labels are skipped.
            if (label->frameShape() != QFrame::NoFrame)
                continue; // the two panels
            // Two pixels of air, so a caption does not touch an edit's frame.
            const QRect text(label->x(), label->y(), label->fontMetrics().horizontalAdvance(label->text()) + 2,
                             label->fontMetrics().height());
            QVERIFY2(w.rect().contains(text), qPrintable(label->objectName()));
            for (const QWidget* c : controls)
                if (c != label && !qobject_cast<const QLabel*>(c))
                    QVERIFY2(!text.intersects(c->geometry()),
                             qPrintable(QStringLiteral("%1 under %2").arg(label->objectName(), c->objectName())));
        }
    }

    // The window as a teacher meets it, and the button states of each choice.
    void choicesRefillAndSetTheButtons()
    {
        ScriptedSeams seams;
        TFormVelnorOlculer w;
        TestUser user(w);
        // Starting state: no kind chosen, no levels listed, two columns chosen and all three
        // buttons off.
        QCOMPARE(user.items(Kind), (QStringList{"Uzunluk Ölçüleri", "Saat Ölçüleri", "Zaman Ölçüleri",
                                                 "Kütle Ölçüleri", "Sıvı Ölçüleri"}));
        QCOMPARE(user.control<QComboBox>(Kind)->currentIndex(), -1);
        QCOMPARE(user.items(Level), QStringList());
        QCOMPARE(user.items(Columns), (QStringList{"Tek Sütun", "İki Sütun"}));
        QCOMPARE(user.control<QComboBox>(Columns)->currentText(), QStringLiteral("İki Sütun"));
        QCOMPARE(buttons(w), (Buttons{false, false, false}));

        // Each kind refills the level box with its own list and clears its selection; the buttons
        // stay off until a level is chosen.
        const QList<QPair<QString, QStringList>> levels{
            {"Kütle Ölçüleri", {"Basit İşlemler", "Zor İşlemler"}},
            {"Uzunluk Ölçüleri",
             {"Basit Çeviriler", "Basit İşlemler", "Orta Çeviriler", "Orta İşlemler", "Zor Çeviriler", "Zor İşlemler"}},
            {"Saat Ölçüleri", {"Basit İşlemler"}},
            {"Zaman Ölçüleri", {"Basit İşlemler", "Zor İşlemler"}},
            {"Sıvı Ölçüleri", {"Basit İşlemler", "Zor İşlemler"}}};
        for (const auto& [kind, items] : levels) {
            QVERIFY(user.choose(Kind, kind));
            QCOMPARE(user.items(Level), items);
            QCOMPARE(user.control<QComboBox>(Level)->currentIndex(), -1);
            QCOMPARE(buttons(w), (Buttons{false, false, false}));
        }

        // The last kind chosen is "Sıvı Ölçüleri", which offers "Zor İşlemler"; a level enables
        // only generation, and preview and print follow a drawn sheet.
        QVERIFY(user.choose(Level, QStringLiteral("Zor İşlemler")));
        QCOMPARE(buttons(w), (Buttons{true, false, false}));
        QVERIFY(user.click(Generate));
        QCOMPARE(buttons(w), (Buttons{true, true, true}));
        // The column choice leaves the sheet on the page, so preview and print stay.
        QVERIFY(user.choose(Columns, QStringLiteral("Tek Sütun")));
        QCOMPARE(buttons(w), (Buttons{true, true, true}));
        // A new level turns preview and print off again until the next sheet.
        QVERIFY(user.choose(Level, QStringLiteral("Basit İşlemler")));
        QCOMPARE(buttons(w), (Buttons{true, false, false}));
        QVERIFY(user.click(Generate));
        // Choosing a kind clears the level, so all buttons go off and the click on the disabled
        // button returns false.
        QVERIFY(user.choose(Kind, QStringLiteral("Saat Ölçüleri")));
        QCOMPARE(buttons(w), (Buttons{false, false, false}));
        QVERIFY(!user.click(Generate));
        // None of these steps may raise a dialog.
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // The window draws the sheet of its options from the process source and
    // writes it as the page layout does, footer included.
    void sheetIsTheRulesSheet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<OlculerOptions>("options");
        using K = OlculerKind;
        using L = OlculerLevel;
        using C = OlculerColumns;
        QTest::newRow("length middle conversions, two columns")
            << "Uzunluk Ölçüleri" << "Orta Çeviriler" << "İki Sütun" << OlculerOptions{K::Uzunluk, L::OrtaCeviriler, C::Iki};
        QTest::newRow("length hard conversions, one column")
            << "Uzunluk Ölçüleri" << "Zor Çeviriler" << "Tek Sütun" << OlculerOptions{K::Uzunluk, L::ZorCeviriler, C::Tek};
        QTest::newRow("liquid hard, two columns")
            << "Sıvı Ölçüleri" << "Zor İşlemler" << "İki Sütun" << OlculerOptions{K::Sivi, L::ZorIslemler, C::Iki};
    }
    void sheetIsTheRulesSheet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, level);
        QFETCH(QString, columns);
        QFETCH(OlculerOptions, options);
        ScriptedSeams seams;
        TFormVelnorOlculer w;
        TestUser user(w);
        // The typed name and date must appear in the page's footer cells.
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ayşe Yılmaz")));
        QVERIFY(user.type(QStringLiteral("Edit2"), QStringLiteral("15/04/2013")));
        QVERIFY(user.choose(Kind, kind));
        QVERIFY(user.choose(Level, level));
        QVERIFY(user.choose(Columns, columns));
        // The process source is seeded right before the click so the window's sheet can be
        // replayed from the same seed.
        RandomSource::process().seed(2013);
        QVERIFY(user.click(Generate));

        RandomSource expected;
        expected.seed(2013);
        Page page = olculerPage();
        writeOlculer(page, *generateOlculer(options, expected));
        // Equal states show that the window drew exactly one sheet and nothing more.
        QCOMPARE(RandomSource::process().low(), expected.low());
        QCOMPARE(problemTexts(w.sheet()), problemTexts(page));
        const bool one = options.columns == OlculerColumns::Tek;
        const QStringList texts = problemTexts(w.sheet());
        // In one-column mode the right cells are empty and not printed; the left cells are printed
        // in both modes.
        for (int i = 0; i < 48; ++i) {
            const bool right = i >= 24;
            QCOMPARE(texts[i].isEmpty(), right && one);
            QCOMPARE(w.sheet().cell(olculerCellName(i + 1)).printed(), !(right && one));
        }
        // The column rule prints only in two-column mode.
        QCOMPARE(w.sheet().cell(QStringLiteral("QRShape1")).printed(), !one);
        QCOMPARE(w.sheet().cell(QStringLiteral("QRRichText25")).text, Title);
        QCOMPARE(w.sheet().cell(w.sheet().teacherCellName).text, QStringLiteral("Hazırlayan: Ayşe Yılmaz"));
        QCOMPARE(w.sheet().cell(w.sheet().dateCellName).text, QStringLiteral("15/04/2013"));
        QVERIFY(seams.dialogs.log.isEmpty());
    }

    // A column change enables "Yeni Hazırla" with no kind or no level chosen:
    // the press says what is missing, draws nothing and changes nothing.
    void missingKindOrLevelGivesANoticeAndKeepsTheSheet()
    {
        ScriptedSeams seams;
        TFormVelnorOlculer w;
        TestUser user(w);
        // Takes a snapshot of the page and source state and clears the log; the click must then
        // log one notice and change neither, leaving the given button states.
        const auto press = [&](Buttons expected) {
            const QStringList before = pageTexts(w.sheet());
            const std::uint32_t state = RandomSource::process().low();
            seams.dialogs.log.clear();
            QVERIFY(user.click(Generate));
            QCOMPARE(seams.dialogs.log, QStringList{Notice});
            QCOMPARE(pageTexts(w.sheet()), before);
            QCOMPARE(RandomSource::process().low(), state);
            QCOMPARE(buttons(w), expected);
        };
        // A column change alone enables generation while no kind is chosen.
        QVERIFY(user.choose(Columns, QStringLiteral("Tek Sütun")));
        press({true, false, false});

        QVERIFY(user.choose(Kind, QStringLiteral("Kütle Ölçüleri")));
        QVERIFY(user.choose(Level, QStringLiteral("Basit İşlemler")));
        QVERIFY(user.click(Generate));
        QVERIFY(!problemTexts(w.sheet()).first().isEmpty());
        // The new kind clears the level, so this press has a kind but no level and must keep the
        // earlier sheet on the page.
        QVERIFY(user.choose(Kind, QStringLiteral("Zaman Ölçüleri")));
        QVERIFY(user.choose(Columns, QStringLiteral("İki Sütun")));
        press({true, false, false});
    }

    // The page as it prints: ink in every problem cell that has a text, none
    // in the right half or on the rule's line in one-column mode.
    void renderedPageInBothColumnModes()
    {
        for (OlculerColumns columns : {OlculerColumns::Iki, OlculerColumns::Tek}) {
            RandomSource random;
            random.seed(5);
            Page page = olculerPage();
            writeOlculer(page, *generateOlculer({OlculerKind::Zaman, OlculerLevel::BasitIslemler, columns}, random));
            const QImage image = renderPageImage(page);
            // Offset from page coordinates to image pixels; each cell rectangle is shifted by it
            // before counting ink.
            const QPoint origin(38, 19);
            const bool two = columns == OlculerColumns::Iki;
            for (int i = 1; i <= 48; ++i) {
                const Cell& c = page.cell(olculerCellName(i));
                const int ink = inkIn(image, QRect(c.left, c.top, c.width, c.height).translated(origin));
                // A cell counts as inked above 40 pixels; right cells 25 to 48 must be blank in
                // one-column mode.
                QVERIFY2((ink > 40) == (i <= 24 || two), qPrintable(QStringLiteral("problem %1: %2").arg(i).arg(ink)));
            }
            // A thin strip down the column rule is nearly all ink in two-column mode and not in
            // one-column mode.
            QCOMPARE(inkIn(image, QRect(origin + QPoint(363, 100), QSize(3, 900))) > 850, two);
            // The title area carries ink in both modes.
            QVERIFY(inkIn(image, QRect(origin + QPoint(250, 55), QSize(220, 20))) > 200);
        }
    }

    // No text touches a line or another text, none is cut off and none
    // comes near a ribbon: on many sheets of every rule in both column
    // modes, and on a page of the longest problems each rule gives.
    void inkStaysClearOnEverySheet()
    {
        for (OlculerRule rule : OlculerCheck::rules()) {
            // Same first-match choice of kind and level as in the rules test.
            std::optional<OlculerOptions> choice;
            for (OlculerKind kind : olculerKinds())
                for (OlculerLevel level : olculerLevels(kind))
                    if (!choice && olculerRule({kind, level}) == rule)
                        choice = OlculerOptions{kind, level};
            QVERIFY(choice);
            RandomSource random;
            random.seed(1304);
            QList<OlculerProblem> longest;
            for (int s = 0; s < 200; ++s) {
                OlculerOptions o = *choice;
                // Odd sheets use one column and even sheets two.
                o.columns = s % 2 ? OlculerColumns::Tek : OlculerColumns::Iki;
                const OlculerSheet drawn = *generateOlculer(o, random);
                for (const auto* list : {&drawn.left, &drawn.right})
                    for (const OlculerProblem& p : *list)
                        if (!p.isEmpty())
                            longest << p;
                // Keeps the 48 longest texts seen so far; the stable sort keeps earlier problems
                // first among equal lengths.
                std::stable_sort(longest.begin(), longest.end(), [](const auto& a, const auto& b) {
                    return olculerText(a).size() > olculerText(b).size();
                });
                longest = longest.mid(0, 48);
                // Only the first 40 sheets are rendered; the rest only feed the longest list.
                if (s >= 40)
                    continue;
                Page page = olculerPage();
                writeOlculer(page, drawn);
                const QStringList faults = inkFaults(page);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1, sheet %2: ").arg(OlculerCheck::name(rule)).arg(s)
                                                      + faults.join(QStringLiteral("; "))));
            }
            OlculerSheet widest;
            // The widest page takes the first 24 of the longest problems for the left list and the
            // next 24 for the right.
            std::copy(longest.begin(), longest.begin() + 24, widest.left.begin());
            std::copy(longest.begin() + 24, longest.end(), widest.right.begin());
            Page page = olculerPage();
            writeOlculer(page, widest);
            QVERIFY2(inkFaults(page).isEmpty(), qPrintable(inkFaults(page).join(QStringLiteral("; "))));
        }
    }

    // The key is always the key of the sheet on the page: none before the
    // first, the second sheet's after the second, and its buttons go with "Bak".
    void keyFollowsTheSheet()
    {
        ScriptedSeams seams;
        TFormVelnorOlculer w;
        TestUser user(w);
        // Keys are looked up by the sheet page's name; none exists before the first sheet.
        const QString page = w.sheet().name();
        QVERIFY(!w.answerKey(page));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
        QVERIFY(user.choose(Kind, QStringLiteral("Kütle Ölçüleri")));
        QVERIFY(user.choose(Level, QStringLiteral("Zor İşlemler")));
        for (std::uint32_t seed : {11u, 12u}) {
            RandomSource::process().seed(seed);
            QVERIFY(user.click(Generate));
            RandomSource again;
            again.seed(seed);
            // The same seed on a fresh source rebuilds the sheet the click drew, with the default
            // column mode.
            const OlculerSheet table = *generateOlculer({OlculerKind::Kutle, OlculerLevel::ZorIslemler}, again);
            const std::optional<Page> key = w.answerKey(page);
            QVERIFY(key);
            QCOMPARE(pageTexts(*key), pageTexts(olculerKey(w.sheet(), table)));
            // The first answer cell of problem 1 holds the text of that problem's first answer.
            QCOMPARE(key->cell(olculerAnswerCellName(1, 1)).text, olculerValueText(olculerAnswers(table.left[0])[0]));
            QVERIFY(w.answersButton()->isEnabled() && w.printAnswersButton()->isEnabled());
        }
        // A different page name gives no key.
        QVERIFY(!w.answerKey(QStringLiteral("QuickRep1")));
        // A new kind turns both answer buttons off again.
        QVERIFY(user.choose(Kind, QStringLiteral("Sıvı Ölçüleri")));
        QVERIFY(!w.answersButton()->isEnabled() && !w.printAnswersButton()->isEnabled());
    }

    void batchExportsTheKey()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("k.tsv"));
        // Exporting the key with no sheet drawn ends with code 2.
        QCOMPARE(runBatch({"export", "FormVelnorOlculer.QuickRepSayilar.key", tsv}).code, 2);
        const BatchRun run = runBatch({"--seed", "9", "choose", "FormVelnorOlculer.ComboBox1", "Saat Ölçüleri", "choose",
                                       "FormVelnorOlculer.ComboBox5", "Basit İşlemler", "click",
                                       "FormVelnorOlculer.ButtonHazirla", "export", "FormVelnorOlculer.QuickRepSayilar.key", tsv});
        QCOMPARE(run.code, 0);
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> texts;
        // Only lines with at least eight tab-separated fields are read: field 0 is the cell name
        // and field 7 its text.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            if (f.size() >= 8)
                texts.insert(f[0], f[7]);
        }
        QCOMPARE(texts.value(QStringLiteral("QRLabelCevapAnahtari")), QStringLiteral("Cevap Anahtarı"));
        RandomSource again;
        again.seed(9);
        const OlculerSheet table = *generateOlculer({OlculerKind::Saat, OlculerLevel::BasitIslemler}, again);
        // Problem i comes from left[i - 1] for i up to 24 and from right[i - 25] after that, with
        // one key cell per answer g.
        for (int i = 1; i <= 48; ++i) {
            const OlculerProblem& p = i <= 24 ? table.left[i - 1] : table.right[i - 25];
            const QList<OlculerValue> answers = olculerAnswers(p);
            for (int g = 1; g <= answers.size(); ++g)
                QCOMPARE(texts.value(olculerAnswerCellName(i, g)), olculerValueText(answers[g - 1]));
        }
    }

    // The run the teacher's command line gives.
    void batchRunWritesTheSheet()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath(QStringLiteral("x.tsv"));
        // Same command form as above, exporting the sheet page instead of its key.
        const BatchRun run = runBatch({"--seed", "7", "choose", "FormVelnorOlculer.ComboBox1", "Uzunluk Ölçüleri",
                                       "choose", "FormVelnorOlculer.ComboBox5", "Zor İşlemler", "click",
                                       "FormVelnorOlculer.ButtonHazirla", "export", "FormVelnorOlculer.QuickRepSayilar", tsv});
        QCOMPARE(run.code, 0);
        QFile file(tsv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        int problems = 0;
        bool rule = false;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
            if (f.size() < 8)
                continue;
            // The rule flag is set when the column shape's row has "1" in field 6.
            if (f[0] == QLatin1String("QRShape1"))
                rule = f[6] == QLatin1String("1");
            // Every problem cell, without the title, must hold text that fits the LengthHard rule.
            if (f[0].startsWith(QLatin1String("QRRichText")) && f[0] != QLatin1String("QRRichText25")) {
                QVERIFY2(OlculerCheck::textFault(OlculerRule::LengthHard, f[7]).isEmpty(), qPrintable(f[7]));
                ++problems;
            }
        }
        // Two-column mode gives 48 problem rows and a set rule flag.
        QCOMPARE(problems, 48);
        QVERIFY(rule);
    }
};

// QTEST_MAIN supplies main; the moc include builds the Q_OBJECT class declared in this file.
QTEST_MAIN(TestOlculerWindow)
#include "tst_olculer_window.moc"
