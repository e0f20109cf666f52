/*
 * Replays a class set's dialog answers. Each question or input becomes a box key, and replayed
 * matches it only against the remembered answer at position next_, so answers are used in the
 * order asked. A box not found there goes to the user and is inserted at that position, which
 * keeps the order for later sheets. Notices are shown once per text.
 */
#include "AnswersOnce.h"

namespace {
const QString Yes = QStringLiteral("yes");
}

const QString* AnswersOnce::replayed(const QString& box)
{
    // A mismatch does not advance next_, so the remembered answer stays for the box that comes
    // next.
    if (!replaying_ || next_ >= answers_.size() || answers_[next_].box != box)
        return nullptr;
    return &answers_[next_++].reply;
}

void AnswersOnce::remember(const QString& box, const QString& reply)
{
    // A later sheet that asks something the first did not is asked too, and
    // its reply kept for the sheets after it.
    answers_.insert(next_++, {box, reply});
}

void AnswersOnce::notice(const QString& text)
{
    // shown_ only grows, so the same text is shown once for the object's lifetime.
    if (shown_.contains(text))
        return;
    shown_ << text;
    user_.notice(text);
}

bool AnswersOnce::question(const QString& text)
{
    // The prefix keeps a question and an input with the same text apart.
    const QString box = QStringLiteral("question: ") + text;
    if (const QString* reply = replayed(box))
        return *reply == Yes;
    const bool yes = user_.question(text);
    // "No" is stored as an empty string; on replay only "yes" reads as true.
    remember(box, yes ? Yes : QString());
    return yes;
}

QString AnswersOnce::input(const QString& prompt, const QString& defaultText)
{
    // The default text is part of the box, so the same prompt with another default is asked again.
    const QString box = QStringLiteral("input: ") + prompt + QLatin1Char('\n') + defaultText;
    if (const QString* reply = replayed(box))
        return *reply;
    const QString typed = user_.input(prompt, defaultText);
    remember(box, typed);
    return typed;
}
