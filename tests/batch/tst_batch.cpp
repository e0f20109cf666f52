#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestBatch : public QObject {
    Q_OBJECT
private slots:
    void drawsFollowTheSeed()
    {
        const BatchRun run = runBatch({"--seed", "1", "draw", "100", "7"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines.first(), QStringLiteral("30"));
        QCOMPARE(run.lines.size(), 2);
        const BatchRun again = runBatch({"--seed", "1", "draw", "100", "drawlong", "0", "1000"});
        QCOMPARE(again.lines.size(), 3);
        QCOMPARE(again.lines[1], QStringLiteral("0"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown window") << QStringList{"show", "FormYok"} << "unknown window FormYok";
        QTest::newRow("unknown control") << QStringList{"click", "FormVelnorSaat.ButtonYok"} << "unknown control ButtonYok in FormVelnorSaat";
        QTest::newRow("unknown item") << QStringList{"choose", "FormVelnorSaat.ComboBox4", "41"} << "ComboBox4 has no item '41'";
        QTest::newRow("disabled button") << QStringList{"click", "FormVelnorSaat.ButtonBak"} << "ButtonBak is disabled";
        QTest::newRow("unknown action") << QStringList{"dance"} << "unknown action 'dance'";
        QTest::newRow("bad date") << QStringList{"--date", "2026-13-01", "state", "Form1"} << "--date needs YYYY-MM-DD, not '2026-13-01'";
        QTest::newRow("bad seed") << QStringList{"--seed", "x", "draw", "5"} << "--seed needs a whole number from 0 to 4294967295, not 'x'";
        QTest::newRow("missing argument") << QStringList{"choose", "FormVelnorSaat.ComboBox4"} << "choose needs TEXT";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        const BatchRun run = runBatch(args);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.reason, reason);
    }

    void stateListsEveryControl()
    {
        const BatchRun run = runBatch({"--date", "2018-01-05", "state", "FormVelnorRomen"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines[0], QStringLiteral("name\tkind\tvisible\tenabled\ttext\titems\tselected"));
        QCOMPARE(run.lines[1], QStringLiteral("FormVelnorRomen\twindow\t0\t1\tRomen Rakamları\t\t"));
        QVERIFY(run.lines.contains(QStringLiteral("Edit2\tedit\t1\t1\t05/01/2018\t\t")));
        QVERIFY(run.lines.contains(QStringLiteral("ButtonBak\tbutton\t1\t0\tBak\t\t")));
        const QString copies = run.lines.filter(QStringLiteral("ComboBox4\t")).value(0);
        QVERIFY(copies.startsWith(QStringLiteral("ComboBox4\tcombo\t1\t1\t1\t1|2|3|")));
        QVERIFY(copies.endsWith(QStringLiteral("|39|40\t1")));
    }

    void exportsThePageAsItPrints()
    {
        QTemporaryDir dir;
        const QString tsv = dir.filePath("p.tsv"), png = dir.filePath("p.png"), pdf = dir.filePath("p.pdf");
        const BatchRun run = runBatch({"type", "FormVelnorSaat.Edit1", "<b>Ayşe</b>\tve", "export",
                                       "FormVelnorSaat.QuickRepSayilar", tsv, "export",
                                       "FormVelnorSaat.QuickRepSayilar", png, "export",
                                       "FormVelnorSaat.QuickRepSayilar", pdf});
        QCOMPARE(run.code, 0);
        QFile f(tsv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList rows = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows[0], QStringLiteral("name\tkind\tleft\ttop\twidth\theight\tvisible\ttext"));
        QVERIFY(rows.contains(QStringLiteral("QRImageUst\tpicture\t8\t22\t713\t25\t1\t")));
        QVERIFY(rows.filter(QRegularExpression(QStringLiteral("^QRLabelTarih\tlabel\t408\t1065\t\\d+\t20\t1\t\\.{15}$"))).size() == 1);
        const QImage image(png);
        QCOMPARE(image.size(), QSize(794, 1123));
        QCOMPARE(inkIn(image, {757, 0, 37, 1123}), 0); // the right margin stays white
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF"));

        const BatchRun refused = runBatch({"export", "FormVelnorSaat.QuickRepSayilar", dir.filePath("p.doc")});
        QCOMPARE(refused.code, 2);
        const BatchRun unknown = runBatch({"export", "FormVelnorSaat.QuickRepYok", png});
        QCOMPARE(unknown.code, 2);
    }

    void messagesAndPrintsAreWrittenAsLines()
    {
        QTemporaryDir dir;
        const BatchRun run = runBatch({"--print-dir", dir.path(), "click", "FormVelnorAna.ButtonHakkinda"});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.lines.size(), 1);
        QVERIFY(run.lines[0].startsWith(QStringLiteral("notice: Bu programı")));
        QVERIFY(run.lines[0].contains(QStringLiteral("\\n")));
    }
};

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
