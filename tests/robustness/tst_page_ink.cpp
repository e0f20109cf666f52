#include "InkCheck.h"
#include "Page.h"
#include "RandomSource.h"
#include "Startup.h"
#include "SweepDialogs.h"
#include "SweepSupport.h"
#include "VelnorForm.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSet>
#include <functional>

namespace {

const QString Teacher = QStringLiteral("Ayşe Öğretmen Çağlar İnce");

// Called after every sheet with a description of the options that made it.
using Check = std::function<void(const QString& options)>;

// One page a window prints and how a teacher makes sheets on it: the
// window's actions, calling `check` after each sheet. A new window adds
// its pages here.
// A page named "PAGE.key" is the window's answer key of PAGE's current sheet.
// `byDesign` passes over faults a page has on purpose.
struct PageKind {
    const char* window;
    const char* page;
    const char* name;
    std::function<void(Sweep::User&, const Check&)> sheets;
    std::function<bool(const QString& fault)> byDesign = {};
};

// The windows with many options are swept over every combination, so a
// few seeds each reach their widest numbers; the sanitizer build looks for
// memory faults, which one sheet per combination reaches.
#ifdef VELNOR_SWEEP_SANITIZED
constexpr int SeedsPerCombination = 1;
#else
constexpr int SeedsPerCombination = 3;
#endif

// Generates one sheet per seed with the window's current options.
void eachSeed(Sweep::User& user, const Check& check, const QString& options, int seeds = SeedsPerCombination,
              const QString& generate = QStringLiteral("ButtonHazirla"))
{
    for (int s = 0; s < seeds; ++s) {
        RandomSource::process().seed(Sweep::seedAt(s));
        if (user.click(generate))
            check(QStringLiteral("%1, seed %2").arg(options).arg(Sweep::seedAt(s)));
    }
}

// Every item of a combo in turn; only the one shown when it is disabled.
void eachItem(Sweep::User& user, const QString& combo, const std::function<void(const QString&)>& then)
{
    auto* box = user.control<QComboBox>(combo);
    if (!user.usable(box)) {
        then(box->currentText());
        return;
    }
    for (const QString& item : user.items(combo))
        if (user.choose(combo, item))
            then(item);
}

const QString FourOps = QStringLiteral("FormVelnorAltAltaTamSayfa");

// Every operation, kind and setting pair the four-operations combos offer,
// with one layout; `more` picks spacings and parts and makes the sheets.
void fourOpsSettings(Sweep::User& user, const QString& layout, const std::function<void(const QString&)>& more)
{
    eachItem(user, QStringLiteral("ComboBox1"), [&](const QString& op) {
        eachItem(user, QStringLiteral("ComboBox2"), [&](const QString& kind) {
            if (!user.choose(QStringLiteral("ComboBox6"), layout))
                return;
            auto seconds = [&](const QString& first) {
                if (!user.usable(user.control<QWidget>(QStringLiteral("ComboBox4"))))
                    return more(QStringLiteral("%1 / %2 '%3'").arg(op, kind, first));
                eachItem(user, QStringLiteral("ComboBox4"), [&](const QString& second) {
                    more(QStringLiteral("%1 / %2 '%3' '%4'").arg(op, kind, first, second));
                });
            };
            // The second setting's own list, then each list a first setting refills.
            seconds(QString());
            if (user.usable(user.control<QWidget>(QStringLiteral("ComboBox3"))))
                eachItem(user, QStringLiteral("ComboBox3"), seconds);
        });
    });
}

// Sheets with the current options, and each again with its answers where offered.
void sheetsWithAnswers(Sweep::User& user, const Check& check, const QString& options)
{
    eachSeed(user, [&](const QString& at) {
        check(at);
        if (user.click(QStringLiteral("ButtonCevap")))
            check(at + QStringLiteral(", answers"));
    }, options);
}

// Every chain of items a window's combos offer, in the order a teacher
// picks them (each choice may refill the next combo), then the sheets.
std::function<void(Sweep::User&, const Check&)> comboChain(const QStringList& combos, const QString& generate)
{
    return [combos, generate](Sweep::User& user, const Check& check) {
        std::function<void(int, const QString&)> from = [&](int i, const QString& options) {
            if (i == combos.size())
                return eachSeed(user, check, options, SeedsPerCombination, generate);
            eachItem(user, combos[i], [&](const QString& item) {
                from(i + 1, options.isEmpty() ? item : options + QStringLiteral(" / ") + item);
            });
        };
        from(0, QString());
    };
}

void romanSheets(Sweep::User& user, const Check& check)
{
    eachItem(user, QStringLiteral("ComboBox1"), [&](const QString& largest) {
        eachSeed(user, check, QStringLiteral("largest %1").arg(largest), Sweep::seedCount());
    });
}

void rhythmSheets(Sweep::User& user, const Check& check)
{
    for (int m = 1; m <= 10; ++m)
        user.check(QStringLiteral("CheckBox%1").arg(m), true);
    // The widest numbers the edits take, and a narrow range.
    for (const auto& [smallest, largest] : {std::pair{"0", "9999"}, {"99", "9999"}, {"0", "100"}}) {
        user.type(QStringLiteral("Edit3"), QString::fromLatin1(smallest));
        user.type(QStringLiteral("Edit4"), QString::fromLatin1(largest));
        eachItem(user, QStringLiteral("ComboBox1"), [&](const QString& direction) {
            eachItem(user, QStringLiteral("ComboBox2"), [&](const QString& format) {
                eachSeed(user, check,
                         QStringLiteral("%1..%2, %3, %4").arg(QString::fromLatin1(smallest),
                                                             QString::fromLatin1(largest), direction, format),
                         Sweep::seedCountForWideSweeps());
            });
        });
    }
}

// The five clock check boxes in every combination, two sheets each; for a
// key only those a sheet is made with (some minute kind checked).
void clockSheets(Sweep::User& user, const Check& check, bool forKey)
{
    for (int bits = 0; bits < 32; ++bits) {
        if (forKey && (bits & 15) == 0)
            continue;
        for (int b = 0; b < 5; ++b)
            user.check(QStringLiteral("CheckBox%1").arg(b + 1), bits & (1 << b));
        eachSeed(user, check, QStringLiteral("options %1").arg(bits), 2);
    }
}

// Whole-page four-operations sheets in the column layout: the division
// sheets, which go to the division page, or all the others.
void fourOpsWholePages(Sweep::User& user, bool division, const Check& check)
{
    fourOpsSettings(user, QStringLiteral("Alt alta işlem"), [&](const QString& options) {
        if (options.startsWith(QStringLiteral("Bölme")) != division)
            return;
        eachItem(user, QStringLiteral("ComboBox7"), [&](const QString& spacing) {
            // Big spacing and missing operands leave only the whole page, chosen and locked.
            const QString whole = QStringLiteral("Tüm Sayfaya Hazırla");
            if (user.control<QComboBox>(QStringLiteral("ComboBox8"))->currentText() != whole
                && !user.choose(QStringLiteral("ComboBox8"), whole))
                return;
            sheetsWithAnswers(user, check, QStringLiteral("%1, %2").arg(options, spacing));
        });
    });
}

void fourOpsSideBySide(Sweep::User& user, const Check& check)
{
    fourOpsSettings(user, QStringLiteral("Yan yana işlem"), [&](const QString& options) { eachSeed(user, check, options); });
}

const QVector<PageKind>& pageKinds()
{
    static const QVector<PageKind> kinds{
        {"FormVelnorAltAltaTamSayfa", "QuickRep1", "four operations, column page",
         [](Sweep::User& user, const Check& check) {
             fourOpsSettings(user, QStringLiteral("Alt alta işlem"), [&](const QString& options) {
                 eachItem(user, QStringLiteral("ComboBox7"), [&](const QString& spacing) {
                     eachItem(user, QStringLiteral("ComboBox8"), [&](const QString& part) {
                         // A whole-page division sheet goes to the division page.
                         if (options.startsWith(QStringLiteral("Bölme")) && part == QStringLiteral("Tüm Sayfaya Hazırla"))
                             return;
                         sheetsWithAnswers(user, check, QStringLiteral("%1, %2, %3").arg(options, spacing, part));
                     });
                 });
             });
         }},
        {"FormVelnorAltAltaTamSayfa", "QuickRep1.key", "four operations, column key",
         [](Sweep::User& user, const Check& check) { fourOpsWholePages(user, false, check); }},
        {"FormVelnorAltAltaTamSayfa", "QuickRep2", "four operations, division page",
         [](Sweep::User& user, const Check& check) { fourOpsWholePages(user, true, check); }},
        {"FormVelnorAltAltaTamSayfa", "QuickRep2.key", "four operations, division key",
         [](Sweep::User& user, const Check& check) { fourOpsWholePages(user, true, check); }},
        {"FormVelnorAltAltaTamSayfa", "QuickRepYanyana", "four operations, side-by-side page", fourOpsSideBySide},
        {"FormVelnorAltAltaTamSayfa", "QuickRepYanyana.key", "four operations, side-by-side key", fourOpsSideBySide},
        {"FormVelnorRomen", "QuickRepSayilar", "Roman numerals", romanSheets},
        {"FormVelnorRitmik", "QuickRepSayilar", "rhythmic counting", rhythmSheets},
        {"FormVelnorSaat", "QuickRepSayilar", "clocks", [](Sweep::User& user, const Check& check) { clockSheets(user, check, false); }},
        {"FormVelnorSaat", "QuickRepSayilar.key", "clocks, key",
         [](Sweep::User& user, const Check& check) { clockSheets(user, check, true); },
         // A hand lies on its own clock face, as on every clock.
         [](const QString& fault) {
             static const QRegularExpression onFace(
                 QStringLiteral("^QRImage(\\d+) picture \\[[^]]*\\] overlaps QR(?:Akrep|Yelkovan)(\\d+) line "));
             const QRegularExpressionMatch m = onFace.match(fault);
             return m.hasMatch() && m.captured(1).toInt() == m.captured(2).toInt() + 2;
         }},
        {"FormVelnorKesir", "QuickRep1", "fraction operations",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
        {"FormVelnorKesirAlistirma", "QuickRep1", "fraction exercises",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
        {"FormVelnorOlculer", "QuickRepSayilar", "measures",
         comboChain({"ComboBox1", "ComboBox5", "ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"FormVelnorOlculer", "QuickRepSayilar.key", "measures, key",
         comboChain({"ComboBox1", "ComboBox5", "ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"FormVelnorOndalik", "QuickRep1", "decimals",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
        // The digit count before the columns: long words lock the column combo.
        {"FormVelnorSayilar", "QuickRepSayilar", "number exercises",
         comboChain({"ComboBox1", "ComboBox3", "ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"Sudoku", "QuickRepSudoku", "sudoku 4 x 4", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"Sudoku", "QuickRepSudoku5", "sudoku 5 x 5", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla5"))},
        {"Sudoku", "QuickRepSudoku6", "sudoku 6 x 6", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla6"))},
        {"FormVelnorRomen", "QuickRepSayilar.key", "Roman numerals, key", romanSheets},
        {"FormVelnorRitmik", "QuickRepSayilar.key", "rhythmic counting, key", rhythmSheets},
        {"Sudoku", "QuickRepSudoku.key", "sudoku 4 x 4, key", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"Sudoku", "QuickRepSudoku5.key", "sudoku 5 x 5, key", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla5"))},
        {"Sudoku", "QuickRepSudoku6.key", "sudoku 6 x 6, key", comboChain({"ComboBox2"}, QStringLiteral("ButtonHazirla6"))},
        {"FormVelnorOndalik", "QuickRep1.key", "decimals key",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
        {"FormVelnorSayilar", "QuickRepSayilar.key", "number exercises key",
         comboChain({"ComboBox1", "ComboBox3", "ComboBox2"}, QStringLiteral("ButtonHazirla"))},
        {"FormVelnorKesir", "QuickRep1.key", "fraction operations key",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
        {"FormVelnorKesirAlistirma", "QuickRep1.key", "fraction exercises key",
         comboChain({"ComboBox1", "ComboBox2", "ComboBox3"}, QStringLiteral("ButtonKesirHazirla"))},
    };
    return kinds;
}

}

// On every page every window prints, for the sheets each option makes:
// no text touches text or a line, and every problem keeps clear of the ribbons.
class TestPageInk : public QObject {
    Q_OBJECT
private slots:
    void everyPageKindPrintsClean_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < pageKinds().size(); ++i)
            QTest::newRow(pageKinds()[i].name) << i;
    }
    void everyPageKindPrintsClean()
    {
        QFETCH(int, index);
        const PageKind& kind = pageKinds()[index];
        ScriptedSeams seams;
        SweepDialogs dialogs;
        Dialogs::install(&dialogs);
        WindowSet windows;
        VelnorForm* form = windows.find(QString::fromLatin1(kind.window));
        QVERIFY(form);
        QString pageName = QString::fromLatin1(kind.page);
        const bool key = pageName.endsWith(QLatin1String(".key"));
        if (key)
            pageName.chop(4);
        Page* page = form->page(pageName);
        QVERIFY(page);
        Sweep::User user(*form);
        QVERIFY(user.type(QStringLiteral("Edit1"), Teacher));

        // Each fault once, with the first options that showed it.
        QStringList faults;
        QSet<QString> seen;
        int sheets = 0;
        kind.sheets(user, [&](const QString& options) {
            ++sheets;
            const std::optional<Page> keyPage = key ? form->answerKey(pageName) : std::nullopt;
            const QStringList found = key && !keyPage ? QStringList{QStringLiteral("no key")} : inkFaults(key ? *keyPage : *page);
            for (const QString& fault : found) {
                if (seen.contains(fault) || (kind.byDesign && kind.byDesign(fault)))
                    continue;
                seen.insert(fault);
                faults << fault + QStringLiteral("  (") + options + QLatin1Char(')');
            }
        });
        QVERIFY(sheets > 0);
        // The first faults in full (VELNOR_INK_SHOW=N for more), each on its own line.
        const int shown = qEnvironmentVariableIntValue("VELNOR_INK_SHOW") > 0 ? qEnvironmentVariableIntValue("VELNOR_INK_SHOW") : 20;
        for (const QString& fault : faults.mid(0, shown))
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults over %2 sheets").arg(faults.size()).arg(sheets)));
    }
};

QTEST_MAIN(TestPageInk)
#include "tst_page_ink.moc"
