#include "DortIslemPages.h"
#include "RandomSource.h"
#include "TFormVelnorAltAltaTamSayfa.h"
#include "TestSupport.h"
#include "Today.h"

#include <QTest>

namespace {

const QString Window = QStringLiteral("FormVelnorAltAltaTamSayfa");

QStringList items(const QComboBox* combo)
{
    QStringList all;
    for (int i = 0; i < combo->count(); ++i)
        all << combo->itemText(i);
    return all;
}

// A user's choice: only enabled, visible combos, and the change handler runs.
void choose(TFormVelnorAltAltaTamSayfa& w, QComboBox* combo, const QString& text)
{
    QVERIFY2(combo->isEnabled() && combo->isVisibleTo(&w), qPrintable(combo->objectName()));
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void click(QPushButton* button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    button->click();
}

// "Yeni Hazırla", "Bak"+"Yazdır", "Cevaplar"+"Cevap Yazdır", copies combo shown.
QString buttons(TFormVelnorAltAltaTamSayfa& w)
{
    return QStringLiteral("%1%2%3%4")
        .arg(int(w.generateButton()->isEnabled()))
        .arg(int(w.previewButton()->isEnabled() && w.printButton()->isEnabled()))
        .arg(int(w.ButtonCevap->isEnabled() && w.ButtonCYazdir->isEnabled()))
        .arg(int(w.copiesCombo()->isVisibleTo(&w)));
}

}

class TestDortIslemWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { RandomSource::process().seed(1); }

    void choicesFollowTheStateTable()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        QCOMPARE(buttons(w), QStringLiteral("0000"));
        QCOMPARE(w.ComboBox1->currentIndex(), -1);
        QVERIFY(!w.ComboBox3->isVisibleTo(&w) && !w.Label5->isVisibleTo(&w) && !w.Label7->isVisibleTo(&w));

        choose(w, w.ComboBox1, QStringLiteral("Çarpma"));
        QCOMPARE(w.ComboBox2->count(), 9);
        QCOMPARE(w.ComboBox2->currentIndex(), -1);
        QCOMPARE(buttons(w), QStringLiteral("0000"));

        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("İkiden fazla sayı ile"));
        QCOMPARE(items(w.ComboBox6), QStringList{QStringLiteral("Yan yana işlem")});
        QCOMPARE(items(w.ComboBox8), QStringList{QStringLiteral("Tüm Sayfaya Hazırla")});
        QVERIFY(!w.ComboBox8->isEnabled());
        QCOMPARE(w.Label5->text(), QStringLiteral("En fazla kaç basamaklı olsun?"));
        QCOMPARE(w.ComboBox3->currentText(), QStringLiteral("2"));
        QVERIFY(!w.ComboBox4->isVisibleTo(&w) && !w.Label6->isVisibleTo(&w));
        QCOMPARE(buttons(w), QStringLiteral("1000"));

        choose(w, w.ComboBox2, QStringLiteral("Eldeli Toplama"));
        QVERIFY(w.ComboBox8->isEnabled());
        choose(w, w.ComboBox7, QStringLiteral("Büyük satır boşluğu"));
        QCOMPARE(w.ComboBox8->count(), 1);
        QVERIFY(!w.ComboBox8->isEnabled());
        choose(w, w.ComboBox7, QStringLiteral("Normal satır boşluğu"));
        QCOMPARE(w.ComboBox8->count(), 5);
        QVERIFY(w.ComboBox8->isEnabled());

        choose(w, w.ComboBox3, QStringLiteral("2"));
        QCOMPARE(items(w.ComboBox4), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(w.ComboBox4->currentText(), QStringLiteral("1"));

        choose(w, w.ComboBox6, QStringLiteral("Yan yana işlem"));
        QCOMPARE(items(w.ComboBox7), QStringList{QStringLiteral("Normal satır boşluğu")});
        QVERIFY(!w.ComboBox7->isEnabled() && !w.ComboBox8->isEnabled());
        // A new kind resets the layout but leaves the spacing combo as the layout change left it.
        choose(w, w.ComboBox2, QStringLiteral("Eldesiz Toplama"));
        QCOMPARE(w.ComboBox6->currentText(), QStringLiteral("Alt alta işlem"));
        QCOMPARE(w.ComboBox7->count(), 2);
        QVERIFY(!w.ComboBox7->isEnabled());
    }

    void programFillsRunNoHandler()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        w.ComboBox1->setCurrentIndex(0);
        QCOMPARE(w.ComboBox2->count(), 0);
        QVERIFY(!w.generateButton()->isEnabled());
    }

    void sheetReadyAndWhatWithdrawsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("ready");
        QTest::newRow("whole page column") << "Eldeli Toplama" << "Alt alta işlem" << "Tüm Sayfaya Hazırla" << "1111";
        QTest::newRow("corner") << "Eldeli Toplama" << "Alt alta işlem" << "Sol Üst Köşeye Hazırla" << "1101";
        QTest::newRow("side by side") << "Eldeli Toplama" << "Yan yana işlem" << "Tüm Sayfaya Hazırla" << "1101";
        QTest::newRow("missing operand") << "Verilmeyenli Toplama" << "Alt alta işlem" << "Tüm Sayfaya Hazırla"
                                         << "1101";
    }
    void sheetReadyAndWhatWithdrawsIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(QString, part);
        QFETCH(QString, ready);
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, kind);
        if (layout != w.ComboBox6->currentText())
            choose(w, w.ComboBox6, layout);
        if (part != w.ComboBox8->currentText())
            choose(w, w.ComboBox8, part);
        click(w.generateButton());
        QCOMPARE(buttons(w), ready);
        QCOMPARE(w.copiesCombo()->currentText(), QStringLiteral("1"));
        QCOMPARE(&w.currentPage(), layout == QStringLiteral("Yan yana işlem") ? &w.QuickRepYanyana : &w.QuickRep1);

        choose(w, w.ComboBox3, w.ComboBox3->itemText(0));
        QCOMPARE(buttons(w), ready);
        if (w.ComboBox8->isEnabled())
            choose(w, w.ComboBox8, w.ComboBox8->itemText(1));
        else
            choose(w, w.ComboBox6, w.ComboBox6->itemText(0));
        QCOMPARE(buttons(w), QStringLiteral("1001"));
    }

    void missingOperandSheetShowsResultsUnderTheLines()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("Verilmeyenli Toplama"));
        click(w.generateButton());
        for (int k = 1; k <= ColumnPage::SlotCount; ++k)
            QCOMPARE(w.QuickRep1.cell(ColumnPage::answerName(k)).text, w.table.row(k).result);
        QVERIFY(!w.ComboBox8->isEnabled());
    }

    void footersAndTheGreeting_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("site");
        QTest::newRow("25 March") << QDate(2026, 3, 25) << "Merhaba";
        QTest::newRow("24 March") << QDate(2026, 3, 24) << "Velnor Matematik";
    }
    void footersAndTheGreeting()
    {
        QFETCH(QDate, today);
        QFETCH(QString, site);
        ScriptedSeams seams;
        Today::set(today);
        TFormVelnorAltAltaTamSayfa w;
        Today::set(QDate(2026, 5, 1));
        w.teacherEdit()->setText(QStringLiteral("  "));
        Today::set(today);
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("20'den Küçük Sayılarla"));
        click(w.generateButton());
        Today::reset();
        QCOMPARE(w.QuickRep1.cell(QStringLiteral("QRLabel52")).text, site);
        QCOMPARE(w.QuickRepYanyana.cell(QStringLiteral("QRLabel63")).text, QStringLiteral("Velnor Matematik"));
        for (Page* p : w.pages()) {
            QCOMPARE(p->cell(p->teacherCell).text, QStringLiteral("Hazırlayan:   "));
            QCOMPARE(p->cell(p->dateCell).text, today.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }

    // A typed answer that is no number: error box, empty table, pages and
    // the previous sheet's preview kept.
    void typedAnswerThatIsNoNumberKeepsThePreviousSheet()
    {
        ScriptedSeams seams;
        TFormVelnorAltAltaTamSayfa w;
        choose(w, w.ComboBox1, QStringLiteral("Toplama"));
        choose(w, w.ComboBox2, QStringLiteral("İkiden fazla sayı ile"));
        click(w.generateButton());
        const QString before = w.QuickRepYanyana.cell(SideBySidePage::cellName(1)).text;
        QVERIFY(!before.isEmpty());

        choose(w, w.ComboBox3, QStringLiteral("1"));
        seams.dialogs.queueText(QStringLiteral("beş"));
        const long long draws = RandomSource::process().draws();
        click(w.generateButton());
        QCOMPARE(seams.dialogs.log.last().left(7), QStringLiteral("error: "));
        QCOMPARE(RandomSource::process().draws(), draws);
        QCOMPARE(w.QuickRepYanyana.cell(SideBySidePage::cellName(1)).text, before);
        for (int i = 1; i <= ProblemTable::RowCount; ++i)
            QVERIFY(w.table.row(i).line.isEmpty() && w.table.row(i).result.isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("1101"));
    }

    // Through velnor-batch, by control names, as scripts drive it.
    void batchDrivesTheWindowByName()
    {
        const BatchRun run = runBatch({"--seed", "1", "choose", Window + ".ComboBox1", "Toplama", "choose",
                                       Window + ".ComboBox2", "Eldeli Toplama", "choose", Window + ".ComboBox3", "2",
                                       "answer", "no", "click", Window + ".ButtonHazirla", "click",
                                       Window + ".ButtonBak", "state", Window});
        QCOMPARE(run.code, 0);
        QVERIFY(run.lines.contains(QStringLiteral("question: %1 -> no").arg(QStringLiteral("Bazen eldesiz olmasını ister misiniz?"))));
        QVERIFY(run.lines.contains(QStringLiteral("ComboBox4\tcombo\t1\t1\t1\t1|2\t1")));
        const BatchRun refused = runBatch({"click", Window + ".ButtonHazirla"});
        QCOMPARE(refused.code, 2);
    }
};

QTEST_MAIN(TestDortIslemWindow)
#include "tst_dortislem_window.moc"
