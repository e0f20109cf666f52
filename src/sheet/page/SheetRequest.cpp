/*
 * Packs a worksheet request into a sheet code and reads one back, and supplies the two askers that
 * let a generation be replayed. While a sheet is made, a RecordingAsker keeps each reply,
 * sheetCode lays out version, window, options, replies and the low random word as bits, and
 * madeSheet prints that code on the page and key. readSheetRequest takes the same fields in the
 * same order using the window's option sizes, and a ReplyingAsker then feeds the kept replies back
 * to the generation's boxes.
 */
#include "SheetRequest.h"

#include "PageFrame.h"
#include "SheetCode.h"

namespace {

constexpr int Version = 1;
constexpr int VersionBits = 3;
constexpr int WindowBits = 4;
constexpr int ReplyCountBits = 3;
constexpr int ReplyBits = 4;
// Three count bits allow at most seven replies; each reply takes four bits, so 0 to 15.
constexpr int MaxReplies = (1 << ReplyCountBits) - 1;
constexpr int LargestWindow = int(SheetWindow::Sudoku);

}

MadeSheet madeSheet(const SheetRequest& request, Page page, std::optional<Page> key, const RandomSource& random)
{
    const QString code = sheetCode(request);
    writeCodeCell(page, code);
    if (key)
        writeCodeCell(*key, code);
    return {std::move(page), std::move(key), random.state(), request};
}

bool ReplyingAsker::question(const QString&)
{
    if (next_ >= replies_.size()) {
        overrun_ = true;
        return false;
    }
    // Any non-zero reply reads as yes.
    return replies_[next_++] != 0;
}

QString ReplyingAsker::input(const QString&, const QString& defaultText)
{
    if (next_ >= replies_.size()) {
        overrun_ = true;
        return defaultText;
    }
    return QString::number(replies_[next_++]);
}

bool RecordingAsker::question(const QString& text)
{
    const bool yes = user_.question(text);
    replies << (yes ? 1 : 0);
    return yes;
}

QString RecordingAsker::input(const QString& prompt, const QString& defaultText)
{
    const QString typed = user_.input(prompt, defaultText);
    bool number = false;
    const int value = typed.trimmed().toInt(&number);
    // Only a number that fits a reply's four bits is kept; the typed text itself still goes back
    // unchanged.
    replies << (number && value >= 0 && value < (1 << ReplyBits) ? value : 0);
    return typed;
}

SheetRequest::Option requestOption(int value, int size)
{
    int bits = 0;
    // The fewest bits that hold `size` values: 5 values need 3 bits, 8 need 3, and 1 or fewer need
    // none.
    while ((1 << bits) < size)
        ++bits;
    return {value, bits};
}

QString sheetCode(const SheetRequest& request)
{
    CodeBits bits;
    bits.put(Version, VersionBits);
    bits.put(quint64(request.window), WindowBits);
    for (const SheetRequest::Option& option : request.options)
        bits.put(quint64(option.value), option.bits);
    // A generation asks a few questions at most; more would not fit.
    Q_ASSERT(request.replies.size() <= MaxReplies);
    bits.put(quint64(request.replies.size()), ReplyCountBits);
    for (int reply : request.replies)
        bits.put(quint64(reply), ReplyBits);
    // Worksheets draw only from the low word; the high word moves with the
    // quiz game's and the classic mode's wide draws alone.
    bits.put(request.state.low, 32);
    // With no options and no replies the code holds 3 + 4 + 3 + 32 = 42 bits: nine symbols and a
    // check.
    return writeSheetCode(bits);
}

RequestReading readSheetRequest(const QString& text, OptionSizes (*sizes)(SheetWindow))
{
    RequestReading reading;
    CodeReading code = readSheetCode(text);
    if (!code) {
        reading.failure = RequestReading::Unreadable;
        reading.turkishCause = code.turkish();
        reading.englishCause = code.english();
        return reading;
    }
    CodeBits& bits = code.bits;
    quint64 version = 0, window = 0;
    if (!bits.take(VersionBits, version) || version != Version) {
        reading.failure = RequestReading::UnknownVersion;
        return reading;
    }
    // Window 0 and any number past the largest are refused.
    if (!bits.take(WindowBits, window) || window < 1 || window > LargestWindow) {
        reading.failure = RequestReading::UnknownWindow;
        return reading;
    }
    SheetRequest& request = reading.request;
    request.window = SheetWindow(window);
    // Set before the fields are read, so every early return below reports a malformed code; only a
    // full read sets Read.
    reading.failure = RequestReading::Malformed;
    for (int size : sizes(request.window)) {
        // The width comes from the size through requestOption, so the code reads back only if its
        // options were written at those widths.
        const SheetRequest::Option option = requestOption(0, size);
        quint64 value = 0;
        if (!bits.take(option.bits, value) || value >= quint64(size))
            return reading;
        request.options.append({int(value), option.bits});
    }
    quint64 count = 0, low = 0;
    if (!bits.take(ReplyCountBits, count))
        return reading;
    for (quint64 i = 0; i < count; ++i) {
        quint64 reply = 0;
        if (!bits.take(ReplyBits, reply))
            return reading;
        request.replies << int(reply);
    }
    // After the random word only padding may remain; set bits or a whole extra symbol make the
    // code malformed.
    if (!bits.take(32, low) || !bits.atEnd())
        return reading;
    request.state = {quint32(low), 0};
    reading.failure = RequestReading::Read;
    return reading;
}

QString RequestReading::turkish() const
{
    switch (failure) {
    case Read: return {};
    case Unreadable: return turkishCause;
    case UnknownVersion:
        return QStringLiteral("Bu kod Velnor'un başka bir sürümünde hazırlanmış; bu sürüm onu okuyamıyor.");
    case UnknownWindow:
    case Malformed:
        return QStringLiteral("Bu kod bir Velnor çalışma sayfasına ait değil. Kodu sayfadaki gibi yazınız.");
    }
    return {};
}

QString RequestReading::english() const
{
    switch (failure) {
    case Read: return {};
    case Unreadable: return englishCause;
    case UnknownVersion: return QStringLiteral("the code was made by another version of the format");
    case UnknownWindow: return QStringLiteral("the code names no worksheet window");
    case Malformed: return QStringLiteral("the code's fields do not fit its window");
    }
    return {};
}
