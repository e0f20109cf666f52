/*
 * Tests the measurement-sheet generator without any window: each slot seeds its own RandomSource,
 * builds options with the local helper, calls generateOlculer and flattens the result with texts.
 * It pins exact texts for chosen seeds and checks each problem against its OlculerCheck form,
 * counting draws and tracking number ranges and type shares. It also checks text formatting of
 * edge-case problems and which kind and level pick which rule. Several checks compare
 * RandomSource::low() across sources given the same seed, so every source must be seeded before it
 * is used; equal states mean equal numbers of draws taken.
 */
#include "OlculerCheck.h"
#include "OlculerGenerators.h"
#include "RandomSource.h"

#include <QTest>
#include <map>

namespace {

// The column mode defaults to Iki, so callers that omit it get both lists filled.
OlculerOptions options(OlculerKind kind, OlculerLevel level, OlculerColumns columns = OlculerColumns::Iki)
{
    OlculerOptions o;
    o.kind = kind;
    o.level = level;
    o.columns = columns;
    return o;
}

// Flattens the left list, then the right list, into one list of texts; the column test below
// treats entries 0 to 23 as the left list and 24 onward as the right.
QStringList texts(const OlculerSheet& sheet)
{
    QStringList all;
    // Iterating over pointers walks both lists in order without copying them.
    for (const auto* list : {&sheet.left, &sheet.right})
        for (const OlculerProblem& p : *list)
            all << olculerText(p);
    return all;
}

}

// Registering these types lets them be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(OlculerKind)
Q_DECLARE_METATYPE(OlculerLevel)
Q_DECLARE_METATYPE(OlculerRule)
Q_DECLARE_METATYPE(OlculerProblem)

class TestOlculerRules : public QObject {
    Q_OBJECT
private slots:
    // Worked out by hand from velnor-batch's raw "draw" output, one draw at a
    // time: the type's draw decides which draws follow.
    void handWorkedRows_data()
    {
        // Each row gives a seed and the texts that must open the sheet; problems past the listed
        // ones are not checked.
        QTest::addColumn<OlculerKind>("kind");
        QTest::addColumn<OlculerLevel>("level");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("first");
        using K = OlculerKind;
        using L = OlculerLevel;
        // 2 | 2 28 | 4 | 9 | 2 | 8 28 | 1 | 81
        QTest::newRow("length basic, seed 3")
            << K::Uzunluk << L::BasitCeviriler << 3u
            << QStringList{"3 m + 29 cm = ........ cm ", "10 m'nin yarısı kaç cm'dir?", "9 m + 29 cm = ........ cm ",
                           "8200 cm = ........ m "};
        // 10 0 | 9 47 | 5 | 51 | 3 | 64 | 3 | 66 | 7 4 | 2 658
        QTest::newRow("length middle (Orta Çeviriler), seed 1")
            << K::Uzunluk << L::OrtaCeviriler << 1u
            << QStringList{"10 m + 48 cm = ........ cm ", "5200 mm = ........ cm ", "65 km = ........ m ",
                           "67 km = ........ m ", "3 km - 659 m = ........ m "};
        // 11 2 | 8 39 37 | 7 | 6 0 | 8 3 | 5 2 | 5 | 2 60 | 6 | 69
        QTest::newRow("length hard, seed 4")
            << K::Uzunluk << L::ZorIslemler << 4u
            << QStringList{"9,40 cm + 38 mm = ........ mm ", "70 mm = ........ m ", "6 m + 300 cm = ........ m ",
                           "2,61 cm = ........ mm ", "70 mm = ........ cm "};
        // 2 | 2 4 | 5 | 4 | 2 | 2 7 | 0 | 3 | 3 | 1 3
        QTest::newRow("hours and minutes, seed 2")
            << K::Saat << L::BasitIslemler << 2u
            << QStringList{"3 saat + 25 dakika = ........ dakika ", "5 çeyrek saat = ........ dakika",
                           "3 saat + 40 dakika = ........ dakika ", "4 saat = ........ dakika ",
                           "135 dakika = ........ saat + ........ dakika "};
        // 1 | 7 | 3 | 4 | 6 | 7
        QTest::newRow("time basic, seed 10")
            << K::Zaman << L::BasitIslemler << 10u
            << QStringList{"192 saat = ........ gün ", "300 dakika = ........ saat ", "8 saatin yarısı kaç dakikadır?"};
        // 17 | 3 | 6 | 0 | 1 | 5 | 10 | 6 | 1 | 4
        QTest::newRow("time hard, seed 9")
            << K::Zaman << L::ZorIslemler << 9u
            << QStringList{"4 yılın yarısı kaç gündür?", "1 sa = ........ sn ", "144 sa = ........ gün ",
                           "7 ay = ........ gün ", "120 sa = ........ gün "};
        // 2 | 0 317 | 4 | 3 | 4 | 9
        QTest::newRow("mass hard, seed 6")
            << K::Kutle << L::ZorIslemler << 6u
            << QStringList{"1 t + 318 kg = ........ kg ", "4 kg'ın yarısı kaç g'dır?", "10 kg'ın yarısı kaç g'dır?"};
        // 1 | 10 | 4 | 4 | 3 | 3
        QTest::newRow("liquid basic, seed 5")
            << K::Sivi << L::BasitIslemler << 5u
            << QStringList{"22 yarım litre = ........ litre ", "20 çeyrek litre = ........ litre ",
                           "16 çeyrek litre = ........ yarım litre "};
    }
    // A new source per row makes the sheet depend only on the row's seed, not on rows run before
    // it.
    void handWorkedRows()
    {
        QFETCH(OlculerKind, kind);
        QFETCH(OlculerLevel, level);
        QFETCH(uint, seed);
        QFETCH(QStringList, first);
        RandomSource random;
        random.seed(seed);
        const auto sheet = generateOlculer(options(kind, level), random);
        QVERIFY(sheet);
        // mid trims the sheet to the listed prefix; a sheet with fewer texts gives a shorter list
        // and the comparison fails.
        QCOMPARE(texts(*sheet).mid(0, first.size()), first);
    }

    // The sheet leaves the source exactly where its problems' draws end, in
    // both column modes, and one column keeps the left list of two.
    void sheetTakesExactlyItsDraws_data()
    {
        // The rule column is the rule every problem of the sheet must carry, in both column modes.
        QTest::addColumn<OlculerRule>("rule");
        QTest::addColumn<OlculerKind>("kind");
        QTest::addColumn<OlculerLevel>("level");
        using K = OlculerKind;
        using L = OlculerLevel;
        using R = OlculerRule;
        QTest::newRow("length basic") << R::LengthBasic << K::Uzunluk << L::BasitIslemler;
        QTest::newRow("length middle") << R::LengthMiddle << K::Uzunluk << L::OrtaIslemler;
        QTest::newRow("length hard") << R::LengthHard << K::Uzunluk << L::ZorCeviriler;
        QTest::newRow("hours") << R::HoursMinutes << K::Saat << L::BasitIslemler;
        QTest::newRow("time basic") << R::TimeBasic << K::Zaman << L::BasitIslemler;
        QTest::newRow("time hard") << R::TimeHard << K::Zaman << L::ZorIslemler;
        QTest::newRow("mass basic") << R::MassBasic << K::Kutle << L::BasitIslemler;
        QTest::newRow("mass hard") << R::MassHard << K::Kutle << L::ZorIslemler;
        QTest::newRow("liquid basic") << R::LiquidBasic << K::Sivi << L::BasitIslemler;
        QTest::newRow("liquid hard") << R::LiquidHard << K::Sivi << L::ZorIslemler;
    }
    void sheetTakesExactlyItsDraws()
    {
        QFETCH(OlculerRule, rule);
        QFETCH(OlculerKind, kind);
        QFETCH(OlculerLevel, level);
        // Three seeds so that more than one path through the type draws is taken.
        for (uint seed : {1u, 77u, 4096u}) {
            // Three sources with one seed: one per column mode, and replay, which is advanced by
            // hand to the count the forms claim.
            RandomSource two, one, replay;
            two.seed(seed);
            one.seed(seed);
            replay.seed(seed);
            const auto both = generateOlculer(options(kind, level, OlculerColumns::Iki), two);
            const auto left = generateOlculer(options(kind, level, OlculerColumns::Tek), one);
            QVERIFY(both && left);
            // Only the two-column sheet has its column rule set.
            QVERIFY(both->columnRule);
            QVERIFY(!left->columnRule);
            // Sums the draws each problem's form declares; a null form means the text matches no
            // known form, and the failure shows that text.
            int draws = 0;
            for (const auto* list : {&both->left, &both->right}) {
                for (const OlculerProblem& p : *list) {
                    QCOMPARE(p.rule, rule);
                    const OlculerCheck::Form* form = OlculerCheck::formOf(p);
                    QVERIFY2(form, qPrintable(olculerText(p)));
                    draws += form->draws;
                }
            }
            // Each call is taken as one draw, so after the loop replay stands where a sheet using
            // exactly draws draws would leave a source.
            for (int i = 0; i < draws; ++i)
                replay.below(1);
            // Both column modes must stop at the same state, so the one-column sheet takes as many
            // draws as the two-column one.
            QCOMPARE(two.low(), replay.low());
            QCOMPARE(one.low(), replay.low());
            // The left list is the same in both modes, and in one-column mode the 24 right entries
            // are all empty texts.
            QCOMPARE(texts(*left).mid(0, 24), texts(*both).mid(0, 24));
            QCOMPARE(texts(*left).mid(24), QStringList(24));
        }
    }

    // Many sheets in a row from one seed, as a teacher pressing "Yeni
    // Hazırla" again and again: every problem in its form with its numbers in
    // range, the small ranges reached at both ends, and each type drawn about
    // 1/T of the time (each sub-type of a shared sub-rule 1/(5T)).
    void problemsFollowTheirForms_data()
    {
        // One row per rule, named by OlculerCheck::name.
        QTest::addColumn<OlculerRule>("rule");
        for (OlculerRule rule : OlculerCheck::rules())
            QTest::newRow(OlculerCheck::name(rule)) << rule;
    }
    void problemsFollowTheirForms()
    {
        QFETCH(OlculerRule, rule);
        // With 48 problems a sheet, 1500 sheets give 72000 problems to count.
        constexpr int sheets = 1500;
        // The checker's type count must equal the generator's, or the expected shares below would
        // be wrong.
        const int T = OlculerCheck::typeCount(rule);
        QCOMPARE(olculerTypeCount(rule), T);
        std::map<std::pair<int, int>, int> seen;           // (type, sub-type) -> count
        // For each form and number position, the smallest and largest value seen.
        std::map<std::pair<const OlculerCheck::Form*, int>, std::pair<long long, long long>> extremes;
        // A kind and level that choose the rule.
        std::optional<OlculerOptions> choice;
        // Takes the first kind and level, in enumeration order, whose rule matches; !choice keeps
        // later matches from replacing it.
        for (OlculerKind kind : olculerKinds())
            for (OlculerLevel level : olculerLevels(kind))
                if (!choice && olculerRule(options(kind, level)) == rule)
                    choice = options(kind, level);
        QVERIFY(choice);
        RandomSource random;
        // A fixed seed makes the counts and extremes the same on every run.
        random.seed(20130415);
        for (int s = 0; s < sheets; ++s) {
            const std::optional<OlculerSheet> drawn = generateOlculer(*choice, random);
            QVERIFY(drawn);
            for (const auto* list : {&drawn->left, &drawn->right}) {
                for (const OlculerProblem& p : *list) {
                    QList<long long> numbers;
                    const QString text = olculerText(p);
                    // An empty fault means the text fits the problem's form; fault also fills
                    // numbers with the values read from the text.
                    const QString fault = OlculerCheck::fault(p, text, &numbers);
                    QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    ++seen[{p.type, p.subType}];
                    const OlculerCheck::Form* form = OlculerCheck::formOf(p);
                    for (int i = 0; i < numbers.size(); ++i) {
                        // try_emplace starts the pair at the first value seen; later values only
                        // widen it.
                        auto [it, fresh] = extremes.try_emplace({form, i}, numbers[i], numbers[i]);
                        it->second.first = std::min(it->second.first, numbers[i]);
                        it->second.second = std::max(it->second.second, numbers[i]);
                    }
                }
            }
        }
        for (const OlculerCheck::Form& form : OlculerCheck::forms(rule)) {
            for (int i = 0; i < form.numbers.size(); ++i) {
                const OlculerCheck::Range& r = form.numbers[i];
                // Only small ranges are checked at both ends; a wide range need not reach its ends
                // in 1500 sheets.
                if (!r.small())
                    continue;
                const auto found = extremes.find({&form, i});
                QVERIFY2(found != extremes.end(), qPrintable(form.pattern));
                // Range bounds count in steps, so lo 1, hi 5, step 10 must be seen as exactly 10
                // and 50.
                QVERIFY2(found->second.first == r.lo * r.step && found->second.second == r.hi * r.step,
                         qPrintable(QStringLiteral("%1, number %2: %3..%4")
                                        .arg(form.pattern)
                                        .arg(i + 1)
                                        .arg(found->second.first)
                                        .arg(found->second.second)));
            }
            for (int t = form.firstType; t <= form.lastType; ++t) {
                // With T = 10, a plain type expects 0.1 × 1500 × 48 = 7200 problems and a sub-type
                // expects 1440; the 15% margin allows 1080 and 216 either way.
                const double share = form.sub ? 1.0 / (5 * T) : 1.0 / T;
                const double expected = share * sheets * 48;
                // The form's sub value serves as the sub-type key, matching the subType counted
                // above.
                const int count = seen[{t, form.sub}];
                QVERIFY2(std::abs(count - expected) < 0.15 * expected,
                         qPrintable(QStringLiteral("type %1 sub-type %2: %3 of %4 expected")
                                        .arg(t)
                                        .arg(form.sub)
                                        .arg(count)
                                        .arg(expected)));
            }
        }
    }

    void edgeCaseTexts_data()
    {
        QTest::addColumn<OlculerProblem>("problem");
        QTest::addColumn<QString>("text");
        using R = OlculerRule;
        // The lambda turns the UTF-8 literal into a QString so the Turkish characters compare
        // correctly.
        auto row = [](const char* name, OlculerProblem p, const char* text) {
            QTest::newRow(name) << p << QString::fromUtf8(text);
        };
        // Designated initializers set only the fields the text uses; the rest keep their defaults.
        row("whole part 0", {.rule = R::LengthHard, .type = 1, .w = 0, .f = 7}, "0,7 m = ........ cm ");
        row("two fraction digits", {.rule = R::LengthHard, .type = 4, .w = 3, .f = 45}, "3,45 km = ........ m ");
        // A fraction of 100 is printed as the digits given, not reduced.
        row("fraction 100 kept as written", {.rule = R::LengthHard, .type = 5, .w = 3, .f = 100},
            "3,100 km = ........ m ");
        row("shared difference", {.rule = R::LengthHard, .type = 10, .subType = 5, .b = 99, .w = 10, .f = 5},
            "10,5 km - 99 m = ........ m ");
        row("power of ten", {.rule = R::LengthHard, .type = 3, .n = 100, .e = 3}, "100000 m = ........ km ");
        row("whole hours split", {.rule = R::HoursMinutes, .type = 4, .a = 2, .b = 0},
            "120 dakika = ........ saat + ........ dakika ");
        row("no closing blank", {.rule = R::HoursMinutes, .type = 5, .n = 3}, "3 yarım saat = ........ dakika");
        // A default-built problem must give an empty text.
        QTest::newRow("empty entry") << OlculerProblem{} << "";
    }
    void edgeCaseTexts()
    {
        QFETCH(OlculerProblem, problem);
        QFETCH(QString, text);
        QCOMPARE(olculerText(problem), text);
    }

    // Every conversion level has a rule now; no kind, no level or a level
    // the kind does not offer has none and draws nothing.
    void ruleForEveryChoice_data()
    {
        // Ints rather than enums so that -1 can mean "not chosen".
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rule");
        using K = OlculerKind;
        using L = OlculerLevel;
        using R = OlculerRule;
        const int none = -1;
        auto row = [](const char* name, int kind, int level, int rule) {
            QTest::newRow(name) << kind << level << rule;
        };
        row("length basic conversions", int(K::Uzunluk), int(L::BasitCeviriler), int(R::LengthBasic));
        row("length basic operations", int(K::Uzunluk), int(L::BasitIslemler), int(R::LengthBasic));
        row("length middle conversions", int(K::Uzunluk), int(L::OrtaCeviriler), int(R::LengthMiddle));
        row("length middle operations", int(K::Uzunluk), int(L::OrtaIslemler), int(R::LengthMiddle));
        row("length hard conversions", int(K::Uzunluk), int(L::ZorCeviriler), int(R::LengthHard));
        row("length hard operations", int(K::Uzunluk), int(L::ZorIslemler), int(R::LengthHard));
        row("hours", int(K::Saat), int(L::BasitIslemler), int(R::HoursMinutes));
        row("hours hard is not offered", int(K::Saat), int(L::ZorIslemler), none);
        row("time basic", int(K::Zaman), int(L::BasitIslemler), int(R::TimeBasic));
        row("time hard", int(K::Zaman), int(L::ZorIslemler), int(R::TimeHard));
        row("time middle is not offered", int(K::Zaman), int(L::OrtaIslemler), none);
        row("mass basic", int(K::Kutle), int(L::BasitIslemler), int(R::MassBasic));
        row("mass hard", int(K::Kutle), int(L::ZorIslemler), int(R::MassHard));
        row("liquid basic", int(K::Sivi), int(L::BasitIslemler), int(R::LiquidBasic));
        row("liquid hard", int(K::Sivi), int(L::ZorIslemler), int(R::LiquidHard));
        row("liquid conversions are not offered", int(K::Sivi), int(L::BasitCeviriler), none);
        row("no kind", none, int(L::BasitIslemler), none);
        row("no level", int(K::Kutle), none, none);
        row("neither", none, none, none);
    }
    void ruleForEveryChoice()
    {
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(int, rule);
        OlculerOptions o;
        // A negative value leaves the option at its default in OlculerOptions.
        if (kind >= 0)
            o.kind = OlculerKind(kind);
        if (level >= 0)
            o.level = OlculerLevel(level);
        const std::optional<OlculerRule> chosen = olculerRule(o);
        QCOMPARE(chosen ? int(*chosen) : -1, rule);
        RandomSource random;
        random.seed(11);
        // The state before generation shows that a choice with no rule draws nothing.
        const std::uint32_t before = random.low();
        const auto sheet = generateOlculer(o, random);
        // A sheet exists exactly when the choice has a rule.
        QCOMPARE(bool(sheet), rule >= 0);
        if (!sheet)
            QCOMPARE(random.low(), before);
        else
            QCOMPARE(sheet->left[0].rule, OlculerRule(rule));
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestOlculerRules)
#include "tst_olculer_rules.moc"
