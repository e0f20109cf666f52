/*
 * Checks sheet codes, the short text that carries a sheet's request. CodeBits packs fields of
 * given widths, writeSheetCode turns them into groups of symbols with a check, and readSheetCode
 * turns typed text back into bits or a failure. sheetCode and readSheetRequest sit on top of
 * these, writing and reading a SheetRequest's version, window, options, replies and random state.
 * readSheetRequest asks a sizes callback how many values each of a window's options has. Readings
 * convert to true on success and otherwise name the failure.
 */
#include "ModelSupport.h"
#include "SheetCode.h"
#include "SheetRequest.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Fields of the widths a sheet code carries: a version, a window, options and
// a random state.
CodeBits sample(quint64 state)
{
    // The fields add up to 3 + 4 + 2 + 32 = 41 bits.
    CodeBits bits;
    bits.put(1, 3);
    bits.put(6, 4);
    bits.put(2, 2);
    bits.put(state, 32);
    return bits;
}

QString symbols(const QString& code) { return QString(code).remove(QLatin1Char('-')); }

// Two windows' options for the request tests: three and twelve values, and none.
OptionSizes sizes(SheetWindow window) { return window == SheetWindow::Ondalik ? OptionSizes{3, 12} : OptionSizes{}; }

}

Q_DECLARE_METATYPE(SheetRequest)

class TestSheetCode : public QObject {
    Q_OBJECT
private slots:
    void codesReadBackToTheirBits()
    {
        for (quint64 state : {0ull, 1ull, 0xDEADBEEFull, 0xFFFFFFFFull}) {
            const QString code = writeSheetCode(sample(state));
            // The alphabet leaves out I, L, O and U. Symbols come in groups of four joined by
            // dashes, and the last group holds one to four.
            QVERIFY2(QRegularExpression("^[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{1,4})*$").match(code).hasMatch(),
                     qPrintable(code));
            CodeReading read = readSheetCode(code);
            QVERIFY(read);
            quint64 version = 0, window = 0, option = 0, back = 0;
            // Fields come back in the order and widths they were put in, and take fails rather
            // than pads once the bits run out.
            QVERIFY(read.bits.take(3, version) && read.bits.take(4, window) && read.bits.take(2, option)
                    && read.bits.take(32, back));
            QCOMPARE(version, 1u);
            QCOMPARE(window, 6u);
            QCOMPARE(option, 2u);
            QCOMPARE(back, state);
            QVERIFY(read.bits.atEnd());
            QVERIFY(!read.bits.take(5, back));
        }
    }

    void typingSlipsAreForgiven()
    {
        const QString code = writeSheetCode(sample(0x01234567));
        QString folded = code.toLower();
        folded.replace(QLatin1Char('0'), QLatin1Char('o')).replace(QLatin1Char('1'), QLatin1Char('l'));
        // The reader folds case, reads o as 0 and l as 1, ignores dashes and blanks, and skips a
        // leading label, so each of these spellings reads as a valid code.
        for (const QString& typed : {code, folded, symbols(code), QStringLiteral("Kod: ") + code,
                                     QStringLiteral("  %1 ").arg(QString(code).replace(QLatin1Char('-'), QLatin1Char(' ')))})
            QVERIFY2(readSheetCode(typed), qPrintable(typed));
        QString withI = code;
        withI.replace(QLatin1Char('1'), QLatin1Char('I'));
        QVERIFY(readSheetCode(withI));
    }

    // Every single changed character and every swap of two different
    // neighbours is caught, in many codes.
    void slipsThatChangeTheCodeAreRefused()
    {
        // A step of 97654321 spreads about 41 states over the 32-bit range. Each slip must fail
        // the check rather than read as some other valid code.
        for (quint64 state = 0; state < 4000000000ull; state += 97654321ull)
            for (const QString& slip : codeSlips(writeSheetCode(sample(state))))
                QCOMPARE(readSheetCode(slip).failure, CodeReading::BadCheck);
    }

    void requestsReadBackWhole_data()
    {
        QTest::addColumn<SheetRequest>("request");
        // Most sheets: three groups of four at most.
        QTest::addColumn<int>("longest");
        // 14 characters is three full groups and two dashes; the 17 for four replies adds a dash
        // and a group of two.
        QTest::newRow("options, no replies")
            << SheetRequest{SheetWindow::Ondalik, {requestOption(2, 3), requestOption(11, 12)}, {}, {0x89ABCDEF, 0}} << 14;
        QTest::newRow("four replies")
            << SheetRequest{SheetWindow::Ondalik, {requestOption(0, 3), requestOption(0, 12)}, {1, 0, 9, 15}, {7, 0}}
            << 17;
        QTest::newRow("a window without options") << SheetRequest{SheetWindow::Sudoku, {}, {0}, {1, 0}} << 14;
    }
    void requestsReadBackWhole()
    {
        QFETCH(SheetRequest, request);
        QFETCH(int, longest);
        const QString code = sheetCode(request);
        QVERIFY2(code.size() <= longest, qPrintable(code));
        const RequestReading read = readSheetRequest(code, sizes);
        QVERIFY2(read, qPrintable(read.english()));
        QCOMPARE(read.request, request);
        // The high word, which only wide draws move, is not part of a sheet.
        SheetRequest wide = request;
        wide.state.high = 0xFFFFFFFF;
        // The code is written again with the high word set to all ones.
        QCOMPARE(sheetCode(wide), code);
    }

    void requestsOutsideTheirWindowAreRefused()
    {
        // An option value past its size.
        CodeBits bits;
        bits.put(1, 3);
        bits.put(quint64(SheetWindow::Ondalik), 4);
        // Ondalik's first option has three values, so 3 is past its end and the request is
        // Malformed even though the check passes.
        bits.put(3, 2);
        bits.put(0, 4 + 3 + 32);
        QCOMPARE(readSheetRequest(writeSheetCode(bits), sizes).failure, RequestReading::Malformed);
        CodeBits version;
        version.put(2, 3);
        version.put(0, 40);
        // Version 2 is not a known version, whatever follows it.
        QCOMPARE(readSheetRequest(writeSheetCode(version), sizes).failure, RequestReading::UnknownVersion);
        CodeBits window;
        window.put(1, 3);
        window.put(15, 4);
        window.put(0, 36);
        // Window 15 names no window.
        QCOMPARE(readSheetRequest(writeSheetCode(window), sizes).failure, RequestReading::UnknownWindow);
        // Four symbols that do not form a valid code are Unreadable, not Malformed.
        QCOMPARE(readSheetRequest(QStringLiteral("7KQ2"), sizes).failure, RequestReading::Unreadable);
        // Cut short: the fields run out before the random state does.
        const QString whole = sheetCode({SheetWindow::Sudoku, {}, {}, {5, 0}});
        CodeBits shorter;
        shorter.put(1, 3);
        shorter.put(quint64(SheetWindow::Sudoku), 4);
        shorter.put(0, 3 + 20);
        // After version and window, 23 zero bits stand where the remaining fields and the 32-bit
        // state belong.
        QCOMPARE(readSheetRequest(writeSheetCode(shorter), sizes).failure, RequestReading::Malformed);
        // The full code for the same window reads, so the failure above comes from the length
        // alone.
        QVERIFY(readSheetRequest(whole, sizes));
    }

    void unreadableTextIsNamed()
    {
        const CodeReading u = readSheetCode(QStringLiteral("7KQ2-U4XD"));
        QCOMPARE(u.failure, CodeReading::BadCharacter);
        // The failure names the first symbol it cannot read, and the Turkish message quotes it.
        QCOMPARE(u.character, QStringLiteral("U"));
        QVERIFY(u.turkish().contains(QStringLiteral("\"U\"")));
        QCOMPARE(readSheetCode(QStringLiteral("ç")).failure, CodeReading::BadCharacter);
        QCOMPARE(readSheetCode(QString()).failure, CodeReading::Empty);
        // Text holding only blanks, a dash and a single symbol counts as Empty.
        QCOMPARE(readSheetCode(QStringLiteral(" - 7 ")).failure, CodeReading::Empty);
    }
};

QTEST_APPLESS_MAIN(TestSheetCode)
#include "tst_sheetcode.moc"
