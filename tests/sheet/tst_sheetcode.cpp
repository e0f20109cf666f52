#include "SheetCode.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Fields of the widths a sheet code carries: a version, a window, options and
// a random state.
CodeBits sample(quint64 state)
{
    CodeBits bits;
    bits.put(1, 3);
    bits.put(6, 4);
    bits.put(2, 2);
    bits.put(state, 32);
    return bits;
}

QString symbols(const QString& code) { return QString(code).remove(QLatin1Char('-')); }

}

class TestSheetCode : public QObject {
    Q_OBJECT
private slots:
    void codesReadBackToTheirBits()
    {
        for (quint64 state : {0ull, 1ull, 0xDEADBEEFull, 0xFFFFFFFFull}) {
            const QString code = writeSheetCode(sample(state));
            QVERIFY2(QRegularExpression("^[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{1,4})*$").match(code).hasMatch(),
                     qPrintable(code));
            CodeReading read = readSheetCode(code);
            QVERIFY(read);
            quint64 version = 0, window = 0, option = 0, back = 0;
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
        const QString alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
        for (quint64 state = 0; state < 4000000000ull; state += 97654321ull) {
            const QString code = symbols(writeSheetCode(sample(state)));
            for (int i = 0; i < code.size(); ++i) {
                for (QChar c : alphabet) {
                    if (c == code[i])
                        continue;
                    QString changed = code;
                    changed[i] = c;
                    QCOMPARE(readSheetCode(changed).failure, CodeReading::BadCheck);
                }
                if (i + 1 < code.size() && code[i] != code[i + 1]) {
                    QString swapped = code;
                    std::swap(swapped[i], swapped[i + 1]);
                    QCOMPARE(readSheetCode(swapped).failure, CodeReading::BadCheck);
                }
            }
        }
    }

    void unreadableTextIsNamed()
    {
        const CodeReading u = readSheetCode(QStringLiteral("7KQ2-U4XD"));
        QCOMPARE(u.failure, CodeReading::BadCharacter);
        QCOMPARE(u.character, QStringLiteral("U"));
        QVERIFY(u.turkish().contains(QStringLiteral("\"U\"")));
        QCOMPARE(readSheetCode(QStringLiteral("ç")).failure, CodeReading::BadCharacter);
        QCOMPARE(readSheetCode(QString()).failure, CodeReading::Empty);
        QCOMPARE(readSheetCode(QStringLiteral(" - 7 ")).failure, CodeReading::Empty);
    }
};

QTEST_APPLESS_MAIN(TestSheetCode)
#include "tst_sheetcode.moc"
