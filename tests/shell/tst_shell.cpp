#include "RandomSource.h"
#include "Startup.h"
#include "TFormVelnorAna.h"
#include "TFormYenilik.h"
#include "TestSupport.h"
#include "VelnorForm.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedOnceInTheFixedOrder()
    {
        ScriptedSeams seams;
        WindowSet set;
        const QStringList expected{
            "TFormVelnorAna:FormVelnorAna:Velnor 3.3.2", "TFormVelnorOlculer:FormVelnorOlculer:Ölçüler",
            "TFormVelnorOndalik:FormVelnorOndalik:Ondalık Sayılar",
            "TFormVelnorAltAltaTamSayfa:FormVelnorAltAltaTamSayfa:Dört İşlemler", "TSudoku:Sudoku:Sudoku",
            "TFormVelnorSayilar:FormVelnorSayilar:Sayı Alıştırmaları",
            "TFormVelnorKesirAlistirma:FormVelnorKesirAlistirma:Kesir Alıştırmaları",
            "TFormVelnorKesir:FormVelnorKesir:Velnor Kesir", "TFormVelnorRitmik:FormVelnorRitmik:Ritmik Sayılar",
            "TFormVelnorEski:FormVelnorEski:", "TFormVelnorSaat:FormVelnorSaat:Saat", "TForm1:Form1:Form1",
            "TZundra:Zundra:Zundra", "TFormTikkal:FormTikkal:Sayılar",
            "TFormHesapMakinesi:FormHesapMakinesi:Hesap Makinesi", "TFormYenilik:FormYenilik:Son Yenilikler",
            "TFormVelnorRomen:FormVelnorRomen:Romen Rakamları"};
        QCOMPARE(int(set.windows().size()), 17);
        for (int i = 0; i < 17; ++i) {
            const VelnorForm* w = set.windows()[i].get();
            const QStringList want = expected[i].split(QLatin1Char(':'));
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), want[0]);
            QCOMPARE(w->objectName(), want[1]);
            if (!want[2].isEmpty()) // the classic window sets its own caption
                QCOMPARE(w->windowTitle(), want[2]);
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(set.mainWindow()->objectName(), QStringLiteral("FormVelnorAna"));
    }

    void startUpSeedsFromTheClock()
    {
        ScriptedSeams seams;
        const auto before = static_cast<std::uint32_t>(std::time(nullptr));
        WindowSet set;
        RandomSource expected;
        bool matched = false;
        for (std::uint32_t t = before; t <= before + 2 && !matched; ++t) {
            expected.seed(t + 1);
            matched = expected.low() == RandomSource::process().low();
        }
        QVERIFY(matched);
    }

    void mainWindowButtons()
    {
        ScriptedSeams seams;
        WindowSet set;
        VelnorForm* main = set.mainWindow();
        QCOMPARE(main->size(), QSize(244, 373));
        struct B { const char* name; const char* caption; int left; int top; };
        const B buttons[] = {
            {"ButtonDort", "Dört İşlem", 9, 39}, {"ButtonSayilar", "Sayı Alıştırmaları", 8, 70},
            {"ButtonKesir", "Kesirlerle İşlemler", 8, 101}, {"ButtonKAlistirma", "Kesir Alıştırmaları", 8, 132},
            {"ButtonOndalik", "Ondalık Sayılar", 8, 163}, {"ButtonOlculer", "Ölçüler", 8, 194},
            {"ButtonRitmik", "Ritmik Saymalar", 8, 226}, {"ButtonRomen", "Romen Rakamları", 8, 257},
            {"ButtonSaat", "Saatler", 8, 288}, {"ButtonSudoku", "Sudoku", 8, 319},
            {"ButtonYenilik", "Yenilikler", 124, 132}, {"ButtonZundra", "Zundra", 124, 163},
            {"ButtonHesapMakinesi", "Hesap Makinesi", 124, 194}, {"ButtonEski", "Nostalji", 124, 226},
            {"ButtonTikkal", "Tikkal", 124, 257}, {"ButtonHakkinda", "Hakkında", 124, 288},
            {"Tikla", "Tıkla!", 124, 319}};
        for (const B& b : buttons) {
            auto* button = main->findChild<QPushButton*>(QString::fromLatin1(b.name));
            QVERIFY2(button, b.name);
            QCOMPARE(button->text(), QString::fromUtf8(b.caption));
            QCOMPARE(button->geometry(), QRect(b.left, b.top, 110, 25));
            const bool regular = QByteArray(b.name) == "ButtonHakkinda" || QByteArray(b.name) == "Tikla";
            QCOMPARE(button->font().bold(), !regular);
        }
        QCOMPARE(main->findChildren<QPushButton*>().size(), 17);
        QCOMPARE(main->findChild<QPushButton*>(QStringLiteral("ButtonDort"))->toolTip(),
                 QStringLiteral("Dört işlemle ilgili ödevler."));
        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("Panel2"))->text(),
                 QStringLiteral("Son güncelleme tarihi: 20/01/2018"));
        QCOMPARE(main->findChild<QFrame*>(QStringLiteral("Bevel1"))->geometry(), QRect(125, 39, 110, 87));
    }

    void buttonsBringTheirWindowForwardUnchanged()
    {
        ScriptedSeams seams;
        WindowSet set;
        VelnorForm* saat = set.find(QStringLiteral("FormVelnorSaat"));
        auto* teacher = saat->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonSaat"))->click();
        QVERIFY(saat->isVisible());
        teacher->setText(QStringLiteral("Ayşe"));
        saat->close();
        QVERIFY(!saat->isVisible());
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonSaat"))->click();
        QVERIFY(saat->isVisible());
        QCOMPARE(teacher->text(), QStringLiteral("Ayşe"));
        QVERIFY(!set.find(QStringLiteral("Form1"))->isVisible());
    }

    void messages()
    {
        ScriptedSeams seams;
        WindowSet set;
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("ButtonHakkinda"))->click();
        set.mainWindow()->findChild<QPushButton*>(QStringLiteral("Tikla"))->click();
        QCOMPARE(seams.dialogs.log.size(), 2);
        // Three dedication lines and a signature; a three-line note.
        QCOMPARE(seams.dialogs.log[0], QStringLiteral("notice: ") + TFormVelnorAna::dedicationText().replace(QLatin1Char('\n'), QStringLiteral("\\n")));
        QCOMPARE(TFormVelnorAna::dedicationText().count(QLatin1Char('\n')), 3);
        QCOMPARE(TFormVelnorAna::promotionText().count(QLatin1Char('\n')), 2);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        ScriptedSeams seams;
        WindowSet set;
        set.mainWindow()->show();
        set.find(QStringLiteral("FormYenilik"))->show();
        QTimer::singleShot(0, set.mainWindow(), [&] { set.mainWindow()->close(); });
        QTimer::singleShot(5000, qApp, [] { QFAIL("the event loop did not end"); qApp->exit(1); });
        QCOMPARE(qApp->exec(), 0);
    }

    void whatsNewHistory()
    {
        const QStringList lines = TFormYenilik::historyText().split(QLatin1Char('\n'));
        const QString stars(46, QLatin1Char('*'));
        const QStringList headings{"3.3.0 (12.03.2012)", "3.2.0 (08.03.2011)", "3.1.3 (01.09.2010)",
                                   "3.1.2 (18.02.2010)", "3.1.1 (22.11.2009)"};
        int block = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] != stars)
                continue;
            QCOMPARE(lines[i + 1], QStringLiteral("          Sürüm: ") + headings[block]);
            QCOMPARE(lines[i + 2], stars);
            QCOMPARE(lines[i + 3], QString());
            QVERIFY(lines[i + 4].startsWith(QStringLiteral("1- ")));
            int n = 1;
            int j = i + 4;
            while (j < lines.size() && lines[j].startsWith(QString::number(n) + QStringLiteral("- ")))
                ++j, ++n;
            QCOMPARE(lines[j], QString());
            ++block;
            i += 2;
        }
        QCOMPARE(block, 5);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
