/*
 * Checks UserActions, which finds a control by object name inside a window and drives it as a user
 * would. Each action returns an ActionResult that is either done or refused with a reason, with
 * Misnamed kept apart for an unknown name. Menu items are clicked by triggering them, combos are
 * chosen by item text, and timers are ticked a given number of times. ChoiceCombo's fillChoices
 * and chosen pair each item text with a value, so handlers read values rather than texts.
 */
#include "ChoiceCombo.h"
#include "UserActions.h"

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Buttons, combos, edits and check boxes are driven through every window's
// tests and velnor-batch; menu items and timers have no window yet.
class TestUserActions : public QObject {
    Q_OBJECT
private slots:
    void menuItemsAreClickedLikeButtons()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("W"));
        auto* item = new QAction(QStringLiteral("Toplama"), &window);
        item->setObjectName(QStringLiteral("Toplama1"));
        int triggered = 0;
        connect(item, &QAction::triggered, [&] { ++triggered; });
        UserActions user(window);

        QVERIFY(user.click(QStringLiteral("Toplama1")).done());
        QCOMPARE(triggered, 1);
        item->setEnabled(false);
        // A disabled or hidden item is refused with a reason and is not triggered, so the count
        // stays at 1.
        ActionResult r = user.click(QStringLiteral("Toplama1"));
        QCOMPARE(r.outcome, ActionResult::Refused);
        QCOMPARE(r.reason, QStringLiteral("Toplama1 is disabled"));
        item->setEnabled(true);
        item->setVisible(false);
        r = user.click(QStringLiteral("Toplama1"));
        QCOMPARE(r.reason, QStringLiteral("Toplama1 is hidden"));
        QCOMPARE(triggered, 1);
    }

    // The teacher picks a text; the program reads the value it stands for.
    void aChoiceCarriesItsValue()
    {
        enum class Pace { Slow, Fast };
        QWidget window;
        auto* combo = new QComboBox(&window);
        combo->setObjectName(QStringLiteral("ComboBox1"));
        // -1 leaves no item current, so chosen gives nullopt until something is picked.
        fillChoices(combo, Choices<Pace>{{QStringLiteral("Yavaş"), Pace::Slow}, {QStringLiteral("Hızlı"), Pace::Fast}}, -1);
        QCOMPARE(chosen<Pace>(combo), std::nullopt);
        std::optional<Pace> seen;
        connect(combo, &QComboBox::activated, [&] { seen = chosen<Pace>(combo); });
        UserActions user(window);
        // choose emits activated as a user's pick would, so the handler reads the value behind the
        // text.
        QVERIFY(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("Hızlı")).done());
        QCOMPARE(seen, Pace::Fast);
        QCOMPARE(user.items(QStringLiteral("ComboBox1")), (QStringList{"Yavaş", "Hızlı"}));
        // Item texts must match exactly: a lower-case first letter finds nothing.
        QCOMPARE(user.choose(QStringLiteral("ComboBox1"), QStringLiteral("hızlı")).reason,
                 QStringLiteral("ComboBox1 has no item 'hızlı'"));
    }

    void runningTimersFireAsOftenAsTicked()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("W"));
        auto* timer = new QTimer(&window);
        timer->setObjectName(QStringLiteral("Timer1"));
        int fired = 0;
        // The handler stops the timer on its fourth tick.
        connect(timer, &QTimer::timeout, [&] {
            if (++fired == 4)
                timer->stop();
        });
        UserActions user(window);

        // A timer that is not running cannot be ticked.
        QCOMPARE(user.tick(QStringLiteral("Timer1")).reason, QStringLiteral("Timer1 is disabled"));
        timer->start(1000);
        QVERIFY(user.tick(QStringLiteral("Timer1"), 3).done());
        QCOMPARE(fired, 3);
        // Ticking stops once the handler stops the timer, so fired ends at 4 rather than 6, and
        // the call is still done.
        QVERIFY(user.tick(QStringLiteral("Timer1"), 3).done());
        QCOMPARE(fired, 4);
        const ActionResult r = user.tick(QStringLiteral("Timer2"));
        QCOMPARE(r.outcome, ActionResult::Misnamed);
        // The reason names the window by its object name.
        QCOMPARE(r.reason, QStringLiteral("unknown control Timer2 in W"));
        // A control found by name but of a kind that cannot be clicked is refused.
        QCOMPARE(user.click(QStringLiteral("Timer1")).reason, QStringLiteral("Timer1 cannot be clicked"));
    }
};

QTEST_MAIN(TestUserActions)
#include "tst_useractions.moc"
