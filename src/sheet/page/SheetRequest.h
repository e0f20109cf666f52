#pragma once

#include "Asker.h"
#include "Page.h"
#include "RandomSource.h"

#include <QVector>

// The worksheet windows a sheet can come from. The numbers stand in every
// printed code, so they never change and are never reused.
enum class SheetWindow {
    Saat = 1,
    Romen = 2,
    Ritmik = 3,
    Sayilar = 4,
    Olculer = 5,
    Kesir = 6,
    KesirAlistirma = 7,
    Ondalik = 8,
    DortIslem = 9,
    Sudoku = 10,
};

// A sheet as a value: the window, its typed options (each a number below
// 2^bits, in the order the window lists them), the replies to what its
// generation asked, in order (1 or 0 for a question, the number typed into
// an input box), and the random state just before the first draw.
struct SheetRequest {
    struct Option {
        int value = 0;
        int bits = 1;
        friend bool operator==(const Option&, const Option&) = default;
    };

    SheetWindow window = SheetWindow::Romen;
    QVector<Option> options;
    QVector<int> replies;
    RandomSource::State state;

    friend bool operator==(const SheetRequest&, const SheetRequest&) = default;
};

// What a request makes: the sheet's page and its key (no footer yet: the
// window writes its teacher and date), where the random source stands
// after, and the request itself. Each window's maker draws from a source it
// first sets to the request's state, so the draw counters and budgets of
// the source still hold.
struct MadeSheet {
    Page page;
    std::optional<Page> key;
    RandomSource::State after;
    SheetRequest request;
};

// What a maker returns: the page and key of a request, each carrying the
// request's code, and the random state the sheet left.
MadeSheet madeSheet(const SheetRequest& request, Page page, std::optional<Page> key, const RandomSource& random);

// Answers the boxes of a generation from a request's replies, in order; a
// box asked past them is answered as if cancelled and noted.
class ReplyingAsker : public Asker {
public:
    explicit ReplyingAsker(const QVector<int>& replies) : replies_(replies) {}
    bool question(const QString& text) override;
    QString input(const QString& prompt, const QString& defaultText) override;
    // Every reply used, and no box asked past them.
    bool answeredExactly() const { return !overrun_ && next_ == replies_.size(); }

private:
    QVector<int> replies_;
    int next_ = 0;
    bool overrun_ = false;
};

// Passes every box to the user and keeps the replies for the request. An
// input box's reply is kept as its number from 0 to 15; any other text keeps 0,
// which the generations read as they read any number out of range.
class RecordingAsker : public Asker {
public:
    explicit RecordingAsker(Asker& user) : user_(user) {}
    bool question(const QString& text) override;
    QString input(const QString& prompt, const QString& defaultText) override;
    QVector<int> replies;

private:
    Asker& user_;
};

// The code printed on a sheet, "7KQ2-M4XD-9PTA": format version, window,
// options, replies and the low word of the random state, the only word a
// worksheet draws from; a request read back has a high word of 0.
QString sheetCode(const SheetRequest& request);

// How reading a typed code as a request ended.
struct RequestReading {
    enum Failure { Read, Unreadable, UnknownVersion, UnknownWindow, Malformed };

    Failure failure = Read;
    SheetRequest request;
    // For an unreadable code, what the code reader said.
    QString turkishCause;
    QString englishCause;

    explicit operator bool() const { return failure == Read; }
    QString turkish() const;
    QString english() const;
};

// How many values each of a window's options may take, in order.
using OptionSizes = QVector<int>;

// An option of `size` values, as narrow as they allow.
SheetRequest::Option requestOption(int value, int size);

// Reads a code; `sizes` gives each window's option sizes (none for a window
// that has no options). A value past its size is refused like a bad field.
RequestReading readSheetRequest(const QString& text, OptionSizes (*sizes)(SheetWindow));
