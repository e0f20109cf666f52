#include "ClassSetDialog.h"
#include "Dialogs.h"
#include "PageFrame.h"
#include "PageOutput.h"
#include "Remembered.h"
#include "SampleWindow.h"
#include "TestSupport.h"
#include "VelnorForm.h"
#include "Today.h"
#include "VelnorApplication.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Every text a user can read in a dialog: its title, buttons, labels,
// group titles, actions and their tool tips.
QStringList textsOf(QWidget* dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        texts << b->text() << b->toolTip();
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : dialog->findChildren<QGroupBox*>())
        texts << g->title();
    for (const QAction* a : dialog->findChildren<QAction*>())
        texts << a->text() << a->toolTip();
    texts.replaceInStrings(QStringLiteral("&"), QString());
    texts.removeAll(QString());
    return texts;
}

// The English words Qt's untranslated dialogs show.
QStringList englishIn(const QStringList& texts)
{
    static const QRegularExpression english(
        QStringLiteral("\\b(OK|Cancel|Yes|No|Print|Close|Zoom|Page|Pages|Save|Open|Look in|File name|Files of type|"
                       "Printer|Options|Properties|Copies|Setup|Export|First|Last|Next|Previous|Fit|Portrait|"
                       "Landscape|Directory|Back|Forward|Detail View|List View|New Folder|Parent|Name|Size|Type|"
                       "Date Modified|Preview|Location)\\b"));
    QStringList found;
    for (const QString& t : texts)
        if (english.match(t).hasMatch())
            found << t;
    return found;
}

// Runs `open`, which shows a modal dialog; reads that dialog's texts once it
// is up, lets `inside` look at it, and closes it.
QStringList textsOfModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inside = {})
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        texts = textsOf(dialog);
        if (inside)
            inside(dialog);
        dialog->close();
    });
    open();
    return texts;
}

}

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        installQtTurkish();
    }
    void cleanup()
    {
        RememberedTeacher::enable(false);
        velnorSettings()->clear();
        Today::reset();
    }

    // Qt's own boxes and dialogs speak Turkish, as the program's texts do.
    void standardDialogsAreTurkish()
    {
        QtDialogs dialogs;
        QStringList texts = textsOfModal([&] { dialogs.notice(QStringLiteral("Bir not")); });
        QVERIFY(texts.contains(QStringLiteral("Tamam")));
        texts += textsOfModal([&] { dialogs.error(QStringLiteral("Bir hata")); });
        texts += textsOfModal([&] { dialogs.question(QStringLiteral("Bir soru?")); });
        QVERIFY(texts.contains(QStringLiteral("Evet")) && texts.contains(QStringLiteral("Hayır")));
        texts += textsOfModal([&] { dialogs.input(QStringLiteral("Bir sayı:"), QString()); });
        QVERIFY(texts.contains(QStringLiteral("İptal")));

        QtPageOutput output;
        const Page page = framedPage(QStringLiteral("QuickRep1"), FrameKind::ClocksRoman);
        QStringList printDialog;
        const QStringList preview = textsOfModal([&] { output.preview(page); }, [&](QWidget* dialog) {
            // The preview's print button opens the print dialog.
            for (QAction* a : dialog->findChildren<QAction*>())
                if (a->text() == QStringLiteral("Yazdır"))
                    printDialog = textsOfModal([a] { a->trigger(); });
        });
        QVERIFY(!preview.isEmpty());
        QVERIFY(!printDialog.isEmpty());
        texts += preview + printDialog;

        QFileDialog files(nullptr, QStringLiteral("Sınıf listesini seçin"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        texts += textsOfModal([&] { files.exec(); });
        QCOMPARE(englishIn(texts), QStringList());
    }

    // The class set dialog and the message boxes print in the face of the
    // windows' controls; the list example stays on one line.
    void dialogsShareTheWindowsFace()
    {
        installInterfaceFont();
        const QString face = QFontInfo(windowFont(QStringLiteral("MS Sans Serif"), 11)).family();
        const auto faults = [&face](QWidget* dialog) {
            QStringList found;
            for (const QWidget* w : dialog->findChildren<QWidget*>())
                if (QFontInfo(w->font()).family() != face)
                    found << w->objectName() + QLatin1Char(' ') + QFontInfo(w->font()).family();
            return found;
        };
        ScriptedSeams seams;
        SampleWindow window;
        ClassSetDialog classSet(window);
        QCOMPARE(faults(&classSet), QStringList());
        const QList<QLabel*> labels = classSet.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
            return l->text().contains(QStringLiteral("\"12\u00a0Ayşe\u00a0Yılmaz\""));
        }));
        QtDialogs dialogs;
        QStringList boxFaults;
        textsOfModal([&] { dialogs.notice(QStringLiteral("Bir not")); }, [&](QWidget* box) { boxFaults = faults(box); });
        QCOMPARE(boxFaults, QStringList());
        QApplication::setFont(QFont());
    }

    // Saved from the preview, a page is proposed as "<caption> <date>.pdf" in the documents folder.
    void previewProposesACaptionAndDate()
    {
        QCOMPARE(savedPdfStem(QStringLiteral("Romen Rakamları"), QDate(2026, 3, 14)), QStringLiteral("Romen Rakamları 2026-03-14"));
        Today::set(QDate(2026, 3, 14));
        QWidget window;
        window.setWindowTitle(QStringLiteral("Romen Rakamları"));
        window.show();
        QApplication::setActiveWindow(&window);
        QtPageOutput output;
        const QString working = QDir::currentPath();
        QString doc, folder;
        textsOfModal([&] { output.preview(framedPage(QStringLiteral("QuickRepSayilar"), FrameKind::ClocksRoman)); },
                     [&](QWidget* dialog) {
                         doc = qobject_cast<QPrintPreviewDialog*>(dialog)->printer()->docName();
                         folder = QDir::currentPath();
                     });
        QCOMPARE(doc, QStringLiteral("Romen Rakamları 2026-03-14"));
        QCOMPARE(folder, documentsFolder());
        QCOMPARE(QDir::currentPath(), working);
    }

    // The teacher typed in one window fills every window that opens with an
    // empty box, in this run and the next; a box can still be cleared.
    void theTeacherIsRemembered()
    {
        ScriptedSeams seams;
        RememberedTeacher::enable(true);
        {
            SampleWindow first;
            first.show();
            QVERIFY(first.teacherEdit()->text().isEmpty());
            TestUser user(first);
            QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ayşe Öğretmen")));
            SampleWindow second;
            second.show();
            QCOMPARE(second.teacherEdit()->text(), QStringLiteral("Ayşe Öğretmen"));
            TestUser other(second);
            QVERIFY(other.type(QStringLiteral("Edit1"), QStringLiteral("Mehmet Bey")));
            // A box already filled keeps its name when shown again.
            first.hide();
            first.show();
            QCOMPARE(first.teacherEdit()->text(), QStringLiteral("Ayşe Öğretmen"));
        }
        // The next run: new windows, the settings as the last run left them.
        SampleWindow later;
        later.show();
        QCOMPARE(later.teacherEdit()->text(), QStringLiteral("Mehmet Bey"));
        TestUser user(later);
        QVERIFY(user.type(QStringLiteral("Edit1"), QString()));
        SampleWindow afterClearing;
        afterClearing.show();
        QVERIFY(afterClearing.teacherEdit()->text().isEmpty());

        // Turned off, as in velnor-batch and the tests, nothing is read or written.
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Ayşe Öğretmen")));
        RememberedTeacher::enable(false);
        QVERIFY(user.type(QStringLiteral("Edit1"), QStringLiteral("Başka")));
        SampleWindow off;
        off.show();
        QVERIFY(off.teacherEdit()->text().isEmpty());
        RememberedTeacher::enable(true);
        QCOMPARE(RememberedTeacher::name(), QStringLiteral("Ayşe Öğretmen"));
    }

    // velnor-batch starts every window empty whatever the settings hold, and writes none.
    void batchIgnoresTheRememberedTeacher()
    {
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("Velnor"));
        QFile file(home.filePath(QStringLiteral("Velnor/Velnor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nogretmen=Ayse Hanim\n");
        file.close();
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        const BatchRun run = runBatch({"show", "FormVelnorRomen", "type", "FormVelnorRomen.Edit1", "Mehmet", "show",
                                       "FormVelnorSaat", "state", "FormVelnorSaat"});
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(run.code, 0);
        QVERIFY(!run.lines.filter(QRegularExpression(QStringLiteral("^Edit1\tedit\t1\t1\t\t"))).isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ogretmen=Ayse Hanim"));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
