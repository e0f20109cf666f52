/*
 * Builds the fixed table of four-operations exercise kinds and the option lists the window offers.
 * buildKinds runs once, on the first call to kinds(), and the order of its entries gives each kind
 * the index that kindsOf hands out as an item value. find goes the other way, from the texts the
 * combos show back to a kind. refilledSecondItems turns a kind's SecondRefill into the second
 * setting's new items when the first setting changes. Each entry pairs labels and default
 * selections with the Rule that generates its problems.
 */
#include "DortIslemCatalogue.h"

#include "Bolme.h"
#include "Carpma.h"
#include "Cikarma.h"
#include "Toplama.h"

namespace {

// A numeric setting whose items come from numberChoices(from, to), with `selected` as the value
// preselected; numbers(Digits1, 2, 4, 3) preselects 3.
KindSetting numbers(const char* label, int from, int to, int selected)
{
    return {QString::fromUtf8(label), numberChoices(from, to), selected};
}

// The item "E" carries Settings::Yes and "H" carries Settings::No, so `selected` should be one of
// those two values.
KindSetting yesNo(const char* label, int selected)
{
    return {QString::fromUtf8(label), {{QStringLiteral("E"), Settings::Yes}, {QStringLiteral("H"), Settings::No}},
            selected};
}

// Labels shared by several kinds, kept as UTF-8 text because they hold Turkish letters.
const char* const Digits1 = "1. Sayının basamak sayısı:";
const char* const Digits2 = "2. Sayının basamak sayısı:";
const char* const Zeros = "İşlemlerde sıfır olsun mu?";

QVector<ExerciseKind> buildKinds()
{
    constexpr Operation add = Operation::Toplama;
    constexpr Operation sub = Operation::Cikarma;
    constexpr Operation mul = Operation::Carpma;
    constexpr Operation div = Operation::Bolme;
    constexpr int E = Settings::Yes, H = Settings::No;
    using R = SecondRefill;
    // Keeps each entry to the order of ExerciseKind's fields: operation, shown name, two settings,
    // side-by-side only, missing operand, refill mode and rule. A {} setting has an empty label,
    // so present() reports it as absent.
    auto kind = [](Operation op, const char* name, KindSetting first, KindSetting second, bool sideOnly,
                   bool missing, R refill, Rule rule) {
        return ExerciseKind{op, QString::fromUtf8(name), std::move(first), std::move(second), sideOnly, missing, refill,
                            rule};
    };
    // A kind's position in this list is the value kindsOf gives it, so reordering or inserting
    // entries changes those values. The same name can appear under several operations, as "Tek
    // Basamaklı Sayılarla" does, and find tells such kinds apart by their operation.
    return {
        kind(add, "Tek Basamaklı Sayılarla", numbers("En büyük sayı kaç olsun?", 3, 9, 9), yesNo(Zeros, E), false,
             false, R::None, generateTekBasamakliToplama),
        kind(add, "20'den Küçük Sayılarla", {}, {}, false, false, R::None, generateYirmidenKucukToplama),
        kind(add, "Eldesiz Toplama", numbers(Digits1, 2, 4, 2), numbers(Digits2, 2, 4, 2), false, false, R::TwoToN,
             generateEldesizToplama),
        kind(add, "Eldeli Toplama", numbers(Digits1, 2, 4, 3), numbers(Digits2, 1, 4, 2), false, false, R::OneToN,
             generateEldeliToplama),
        kind(add, "İkiden fazla sayı ile", numbers("En fazla kaç basamaklı olsun?", 1, 3, 2), {}, true, false,
             R::None, generateIkidenFazlaToplama),
        kind(add, "10'un Katlarıyla Toplama", numbers(Digits1, 2, 3, 2), numbers(Digits2, 2, 3, 2), true, false,
             R::TwoToN, generateOnunKatlariToplama),
        kind(add, "Verilmeyenli Toplama", numbers(Digits1, 1, 4, 2), numbers(Digits2, 1, 4, 2), false, true,
             R::OneToN, generateVerilmeyenliToplama),

        kind(sub, "Tek Basamaklı Sayılarla", numbers("En büyük sayı kaç olsun?", 3, 9, 9), yesNo(Zeros, E), false,
             false, R::None, generateTekBasamakliCikarma),
        kind(sub, "20'den Küçük Sayılar İle", {}, {}, false, false, R::None, generateYirmidenKucukCikarma),
        kind(sub, "Onluk Bozmadan Çıkarma", numbers(Digits1, 2, 4, 2), numbers(Digits2, 1, 4, 1), false, false,
             R::OneToN, generateOnlukBozmadanCikarma),
        kind(sub, "Onluk Bozarak Çıkarma", numbers(Digits1, 2, 4, 2), numbers(Digits2, 1, 4, 2), false, false,
             R::OneToN, generateOnlukBozarakCikarma),
        kind(sub, "Bol Sıfırlı Çıkarma", numbers(Digits1, 2, 4, 2), numbers(Digits2, 1, 4, 2), false, false,
             R::OneToN, generateBolSifirliCikarma),
        kind(sub, "10'un Katlarıyla Çıkarma", numbers(Digits1, 2, 3, 2), numbers(Digits2, 2, 3, 2), true, false,
             R::TwoToN, generateOnunKatlariCikarma),
        kind(sub, "Verilmeyenli Çıkarma", numbers(Digits1, 2, 4, 2), numbers(Digits2, 1, 4, 2), false, true,
             R::OneToN, generateVerilmeyenliCikarma),

        kind(mul, "Tek Basamaklı Sayılarla", numbers("En büyük sayı kaç olsun?", 2, 9, 5), yesNo(Zeros, H), false,
             false, R::None, generateTekBasamakliCarpma),
        kind(mul, "Çarpım Tablosu", numbers("En büyük çarpan kaç olsun?", 2, 9, 5), yesNo(Zeros, H), false, false,
             R::None, generateCarpimTablosu),
        kind(mul, "Rakama Özel Çarpım Tablosu", numbers("Sadece hangi sayı olsun?", 2, 9, 5), yesNo(Zeros, H),
             false, false, R::None, generateRakamaOzelCarpimTablosu),
        kind(mul, "Eldesiz çarpma", numbers(Digits1, 2, 4, 2), numbers(Digits2, 1, 2, 1), false, false, R::None,
             generateEldesizCarpma),
        kind(mul, "Tek basamaklı sayı ile eldeli", numbers(Digits1, 2, 4, 3),
             numbers("2. Sayının en büyük değeri:", 2, 9, 5), false, false, R::None, generateTekBasamakliEldeliCarpma),
        kind(mul, "Çok basamaklı sayılarla basit", numbers(Digits1, 2, 4, 3), numbers(Digits2, 2, 4, 2), false, false,
             R::TwoToN, generateCokBasamakliBasitCarpma),
        kind(mul, "Çok basamaklı sayılarla eldeli", numbers(Digits1, 2, 4, 3), numbers(Digits2, 2, 4, 2), false,
             false, R::TwoToN, generateCokBasamakliEldeliCarpma),
        kind(mul, "Kısa yoldan çarpma", numbers("Kaç basamaklı olsun?", 2, 4, 2),
             yesNo("Sadece 10, 100 1000 ile mi?", E), true, false, R::None, generateKisaYoldanCarpma),
        kind(mul, "Verilmeyenli çarpma", numbers(Digits1, 2, 4, 3), numbers("2. Sayının en büyük değeri:", 2, 9, 5),
             false, true, R::None, generateVerilmeyenliCarpma),

        kind(div, "Temel bölme (2-3. sınıf)", numbers("Bölen sayı en fazla kaç olsun?", 2, 9, 5),
             numbers("Bölüm en fazla kaç olsun?", 2, 9, 5), false, false, R::None, generateTemelBolme),
        kind(div, "İleri seviye bölme (3-4-5. sınıf)", numbers("Bölünen en fazla kaç basamaklı?", 2, 5, 3),
             numbers("Bölen en fazla kaç basamaklı?", 1, 3, 2), false, false, R::DivisorDigits, generateIleriSeviyeBolme),
    };
}

}

namespace DortIslemCatalogue {

// Without sideBySideOnly, the column layout comes first in the list.
Choices<Layout> layouts(bool sideBySideOnly)
{
    const Choice<Layout> side{QStringLiteral("Yan yana işlem"), Layout::SideBySide};
    if (sideBySideOnly)
        return {side};
    return {{QStringLiteral("Alt alta işlem"), Layout::Column}, side};
}

Choices<Spacing> spacings(bool normalOnly)
{
    const Choice<Spacing> normal{QStringLiteral("Normal satır boşluğu"), Spacing::Normal};
    if (normalOnly)
        return {normal};
    return {normal, {QStringLiteral("Büyük satır boşluğu"), Spacing::Big}};
}

Choices<PagePart> pageParts(bool wholePageOnly)
{
    const Choice<PagePart> whole{QStringLiteral("Tüm Sayfaya Hazırla"), PagePart::WholePage};
    if (wholePageOnly)
        return {whole};
    return {whole,
            {QStringLiteral("Sol Üst Köşeye Hazırla"), PagePart::TopLeft},
            {QStringLiteral("Sağ Üst Köşeye Hazırla"), PagePart::TopRight},
            {QStringLiteral("Sol Alt Köşeye Hazırla"), PagePart::BottomLeft},
            {QStringLiteral("Sağ Alt Köşeye Hazırla"), PagePart::BottomRight}};
}

// Built on the first call and kept for the program's life, so the pointers find returns and the
// indices kindsOf hands out stay valid.
const QVector<ExerciseKind>& kinds()
{
    static const QVector<ExerciseKind> all = buildKinds();
    return all;
}

// Items keep catalogue order, and each value is the kind's index in kinds(); the subtraction
// kinds, for example, get the values 7 to 13.
Choices<int> kindsOf(Operation operation)
{
    Choices<int> items;
    for (int i = 0; i < kinds().size(); ++i)
        if (kinds()[i].operation == operation)
            items.append({kinds()[i].kind, i});
    return items;
}

// If the operation text matches no choice, op is empty, nothing matches, and the result is
// nullptr. Otherwise the first kind whose operation and name both match is returned.
const ExerciseKind* find(const QString& operation, const QString& kind)
{
    const std::optional<Operation> op = choiceValue(operationChoices(), operation);
    for (const ExerciseKind& k : kinds())
        if (op && k.operation == *op && k.kind == kind)
            return &k;
    return nullptr;
}

Choices<int> refilledSecondItems(const ExerciseKind& kind, int n)
{
    switch (kind.refill) {
    case SecondRefill::None: return {};
    case SecondRefill::TwoToN: return numberChoices(2, n);
    case SecondRefill::OneToN: return numberChoices(1, n);
    // Caps n at 4 and then subtracts one: a first setting of 5 or 4 gives items 1..3, and a first
    // setting of 2 gives only 1.
    case SecondRefill::DivisorDigits: return numberChoices(1, std::min(n, 4) - 1);
    }
    // Reached only when refill holds a value outside the listed enumerators.
    return {};
}

}
