/*
 * Holds the fixed data of an exercise window: the exercise kinds with their texts and option
 * choices, the submenu names they fall under, the help pages, and the window's other captions and
 * messages. eskiKinds and eskiHelpItems build their lists once, in function-local statics, and
 * hand out references to them. Because those lists never move, eskiKind can return pointers into
 * the kind list that stay valid for the rest of the run. Each kind's second string is one of the
 * eskiSubmenus names, and the hundreds digit of its code matches that submenu. Nothing here draws
 * numbers or writes files; it only supplies text and choices.
 */
#include "EskiCatalogue.h"

namespace {

// A short alias so the table rows stay compact. The items for first..last are whatever
// numberChoices builds. Most numeric rows use numbers(1, 9); natural-number reading uses 1..15,
// decimal reading 1..6, and the no-carry multiplication rows use 1..5 and 1..2.
Choices<int> numbers(int first, int last) { return numberChoices(first, last); }

// Turns the given units into choice items, in the order passed. Each item is labelled with its
// unit's name and carries int(u) as its value. Any unit other than Metre or Litre is labelled
// Gram.
Choices<int> units(std::initializer_list<EskiUnit> units)
{
    Choices<int> items;
    // units({Metre, Gram}) gives two items, Metre then Gram. Passing Metre, Litre, Gram gives
    // three items in that order.
    for (EskiUnit u : units)
        items.append({u == EskiUnit::Metre ? QStringLiteral("Metre")
                          : u == EskiUnit::Litre ? QStringLiteral("Litre") : QStringLiteral("Gram"),
                      int(u)});
    return items;
}

// The two number kinds for the advanced measure kind. Their enum values are cast to int like the
// unit items, so both option rows share the Choices<int> type.
Choices<int> numberKinds()
{
    return {{QStringLiteral("Doğal Sayılı"), int(EskiNumbers::Natural)},
            {QStringLiteral("Ondalık Sayı"), int(EskiNumbers::Decimal)}};
}

// No person or site is named here: the window speaks for the program itself.
const QString Web = QStringLiteral("www.velnor.example");

}

// Returns the one shared kind list. It is built on the first call, later calls return the same
// object, and references and pointers into it never move.
const QList<EskiKind>& eskiKinds()
{
    // Each entry gives, in order: its code, its submenu name, a title, a name string, a
    // description, a first and a second option row (each a caption with its choices), and a
    // checkbox caption. Empty braces give an empty row or caption. Only 101, 201, 401 and 402 have
    // a checkbox caption. The two measure kinds add a false to their rows, which the numeric rows
    // leave at its default. Adjacent literals join into one string, and their hand-placed \n
    // breaks and trailing spaces are kept exactly.
    static const QList<EskiKind> kinds{
        {101, QStringLiteral("Toplama"), QStringLiteral("Tek basamaklı sayılar ile toplama"),
         QStringLiteral("Tekbasamaklsaylariletoplama1"),
         QStringLiteral("Tek basamaklı sayılar ile toplama ödevi \n"
                        "hazırlar. Toplama işlemini öğretmeye yeni \n"
                        "başlamışsanız 5'den küçük sayılarla hazırlayın. \n"
                        "Eğer 0 sayısını da biliyorlarsa alttaki kutuyu \n"
                        "işaretleyin. "),
         {QStringLiteral("Sayıların en büyük değeri"), numbers(1, 9)},
         {},
         QStringLiteral("Sayılar sıfır içersin.")},
        {102, QStringLiteral("Toplama"), QStringLiteral("Eldesiz toplama işlemi"),
         QStringLiteral("Eldesiztoplamailemi1"),
         QStringLiteral("İstenilen basamağa kadar eldesiz toplama \n"
                        "ödevi hazırlar. 1. ve 2. sayılara ait basamak \n"
                        "sayılarını belirleyiniz."),
         {QStringLiteral("1. sayının basamak sayısı"), numbers(1, 9)},
         {QStringLiteral("2. sayının basamak sayısı"), numbers(1, 9)},
         {}},
        {103, QStringLiteral("Toplama"), QStringLiteral("Eldeli toplama işlemi (basit)"),
         QStringLiteral("Eldelitoplamailemibasit1"),
         QStringLiteral("2 basamaklı bir sayı ile 1 basamaklı bir \n"
                        "sayının \"her zaman\" eldeli toplama \n"
                        "oluşturmasını sağlar. Eldeli toplama ilk \n"
                        "öğretildiğinde kullanılabilir. Bunun yerine \n"
                        "\"eldeli sayılar ile karışık toplama\"  \n"
                        "seçeneğini kullanmanızı öneririm."),
         {},
         {},
         {}},
        {104, QStringLiteral("Toplama"), QStringLiteral("Eldeli sayılar ile karışık toplama"),
         QStringLiteral("Eldelisaylarilekarktoplamailemi1"),
         QStringLiteral("Hem eldeli hem de eldesiz toplama işlemi \n"
                        "içeren karışık alıştırmalar hazırlar. Burada \n"
                        "sayıların basamak sayılarını ayarlayabilirsiniz."),
         {QStringLiteral("1. sayının basamak sayısı"), numbers(1, 9)},
         {QStringLiteral("2. sayının basamak sayısı"), numbers(1, 9)},
         {}},
        {105, QStringLiteral("Toplama"), QStringLiteral("İkiden fazla sayı ile toplama"),
         QStringLiteral("kidenfazlasayiletoplama1"),
         QStringLiteral("Eldeli veya eldesiz olabilecek şekilde karışık \n"
                        "ikiden fazla sayının 45+713+7+52= \n"
                        "alıştırmasına benzer şekilde toplanmasını \n"
                        "veren alıştırmalar hazırlar. Burada sayıların \n"
                        "basamak sayısını ve  adedini ayarlayabilirsiniz."),
         {QStringLiteral("Bir işlemde en fazla \nkaç sayı bulunsun?"), numbers(1, 9)},
         {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {}},
        {106, QStringLiteral("Toplama"), QStringLiteral("Ondalıklı sayı ile toplama"),
         QStringLiteral("Ondalklsayiletoplama1"),
         QStringLiteral("Ondalık sayılar ile toplama işlemi ödevi  \n"
                        "hazırlar. Ondalık sayıların tam ve kesir \n"
                        "kısımlarının basamak sayılarının alabileceği \n"
                        "en büyük değeri ayarlayabilirsiniz."),
         {QStringLiteral("Sayıların tam kısmı en çok \nkaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en çok \nkaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {201, QStringLiteral("Çıkarma"), QStringLiteral("Tek basamaklı sayılar ile çıkarma"),
         QStringLiteral("Tekbasamaklsaylarilekarma1"),
         QStringLiteral("Tek basamaklı sayılar ile çıkarma işlemi ödevi \n"
                        "hazırlar. İlk defa öğretmeye başladıysanız en \n"
                        "büyük değeri belirleyebilirsiniz. Eğer \n"
                        "öğrencilerinize 0 sayısını içeren alıştırmalar da \n"
                        "vermek istiyorsanız alttaki kutuyu \n"
                        "işaretleyin."),
         {QStringLiteral("En büyük sayı kaç olsun?"), numbers(1, 9)},
         {},
         QStringLiteral("Sayılarda sıfır bulunsun")},
        {202, QStringLiteral("Çıkarma"), QStringLiteral("20'den küçük sayılar ile çıkarma"),
         QStringLiteral("N20denkksaylarilekarma1"),
         QStringLiteral("20 ile 10 arasındaki bir sayıdan tek basamaklı \n"
                        "bir sayıyı çıkaran alıştırmalar hazırlar. Onluk \n"
                        "bozarak çıkarma işlemini öğretecek iseniz ön \n"
                        "hazırlık olarak bu alıştırmalardan bol bol \n"
                        "hazırlayın."),
         {},
         {},
         {}},
        {203, QStringLiteral("Çıkarma"), QStringLiteral("Onluk bozmayı gerektirmeyen sayılarla"),
         QStringLiteral("Onlukbozmaygerektirmeyensaylarla1"),
         QStringLiteral("Onluk bozmayı gerektirmeyen sayılar ile \n"
                        "çıkarma işlemi ödevi hazırlar. Bu sayıların \n"
                        "basamak sayılarını istediğiniz gibi \n"
                        "ayarlayabilirsiniz."),
         {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {},
         {}},
        {204, QStringLiteral("Çıkarma"), QStringLiteral("Onluk bozmayı gerektiren sayılar ile karışık"),
         QStringLiteral("Onlukbozmaygerektirensaylarile1"),
         QStringLiteral("Onluk bozmayı gerektiren sayılar ile çıkarma \n"
                        "işlemi ödevi hazırlar. Bu sayıların basamak \n"
                        "sayılarını istediğiniz gibi ayarlayabilirsiniz."),
         {QStringLiteral("Sayılar en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {},
         {}},
        {205, QStringLiteral("Çıkarma"), QStringLiteral("Ondalık sayılar ile çıkarma"),
         QStringLiteral("Ondalksaylarilekarma1"),
         QStringLiteral("Ondalıklı sayılar ile çıkarma işlemi ödevi \n"
                        "hazırlar. Ondalık sayıların tam ve kesir \n"
                        "kısımlarını ayarlayabilirsiniz."),
         {QStringLiteral("Sayıların tam kısmı en çok \nkaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en çok \nkaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {301, QStringLiteral("Çarpma"), QStringLiteral("Çarpım tablosu (karışık alıştırmalar)"),
         QStringLiteral("arpmtablosukarkaltrmalar1"),
         QStringLiteral("Çarpım tablosunu tekrar etmek için tek \n"
                        "basamaklı sayılar ile çarpma ödevi hazırlar. \n"
                        "Bu alıştırmalardan çok sayıda hazırlayıp \n"
                        "vererek çarpım tablosunu iyi ve hızlı \n"
                        "öğrenmeleri sağlanabilir."),
         {QStringLiteral("Çarpım tablosunda en büyük \nsayı kaç olsun?"), numbers(1, 9)},
         {},
         {}},
        {302, QStringLiteral("Çarpma"), QStringLiteral("Tek basamaklı sayılar ile çarpma"),
         QStringLiteral("Tekbasamaklsaylarilearpma1"),
         QStringLiteral("Tek basamaklı sayılar ile çarpma ödevi \n"
                        "hazırlar. Çarpım tablosundan farklı olarak \n"
                        "burada en büyük sayıyı belirleyebilirsiniz. \n"
                        "Örneğin en büyük sayıyı 5 seçerseniz 5x4= \n"
                        "alıştırması oluşurken 5x7= alıştırması 7'nin \n"
                        "5'den büyük olması nedenyle oluşmayacktır."),
         {QStringLiteral("Çarpılan sayıların en büyük \ndeğeri kaç olsun?"), numbers(1, 9)},
         {},
         {}},
        {303, QStringLiteral("Çarpma"), QStringLiteral("Eldesiz çarpma"),
         QStringLiteral("Eldesizarpma1"),
         QStringLiteral("Eldesiz olacak şekilde çarpma alıştırması \n"
                        "hazırlar. 2. çarpanın basamak sayısının 1 veya \n"
                        "2 olabileceğine dikkat ediniz. Eğer 2. çarpan 2 \n"
                        "olursa çarpma işlemi eldesiz olurken buradaki \n"
                        "toplamanın eldesiz olacağını garanti \n"
                        "edemiyoruz. Örnek alıştırma: 2103x32="),
         {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numbers(1, 5)},
         {QStringLiteral("2. sayı en fazla kaç \nbasamaklı olsun?"), numbers(1, 2)},
         {}},
        {304, QStringLiteral("Çarpma"), QStringLiteral("Tek basamaklı sayılarla eldeli çarpma"),
         QStringLiteral("Tekbasamaklsaylarlaeldeliarpma1"),
         QStringLiteral("Çok basamaklı bir sayı ile tek basamaklı bir \n"
                        "sayının eldeli çarpılması ödevi hazırlar. Eldeli \n"
                        "çarpmayı öğretirken öğrencileri fazla \n"
                        "zorlamamak için tek basamaklı sayının \n"
                        "değerini küçük seçebilirsiniz."),
         {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("2. sayının değeri en fazla \nkaç olsun?"), numbers(1, 9)},
         {}},
        {305, QStringLiteral("Çarpma"), QStringLiteral("Çok basamaklı sayılarla çarpma"),
         QStringLiteral("okbasamaklsaylarlaarpma1"),
         QStringLiteral("Çok basamaklı sayılar ile çarpma işlemi ödevi \n"
                        "hazırlar. Burada sayıların basamak sayılarını \n"
                        "belirleyebilirsiniz."),
         {QStringLiteral("1. sayı en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("2. sayı en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {}},
        {308, QStringLiteral("Çarpma"), QStringLiteral("Doğal sayıları 10,100,1000 ile çarpma"),
         QStringLiteral("N101001000ilearma1"),
         QStringLiteral("Doğal sayıları 10, 100, 1000 ile kısa yoldan \n"
                        "çarpma işlemi ödevi hazırlar. Çarpılacak \n"
                        "sayının basamak sayısını belirleyebilirsiniz."),
         {QStringLiteral("Doğal sayı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {},
         {}},
        {306, QStringLiteral("Çarpma"), QStringLiteral("Ondalıklı sayılar ile çarpma"),
         QStringLiteral("Ondalklsaylarilearpma1"),
         QStringLiteral("Ondalık sayılar ile çarpma işlemi ödevi \n"
                        "hazırlar. Sayıların tam ve kesir kısımlarını \n"
                        "ayarlayabilirsiniz. Bu kısımlardaki sayıları \n"
                        "küçük seçmenizde fayda var. Yoksa \n"
                        "öğrencinin işlemi yapması uzun sürebilir."),
         {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {307, QStringLiteral("Çarpma"), QStringLiteral("Ondalık sayıları 10,100,1000 ile çarpma"),
         QStringLiteral("Ondalksaylar101001000ilearpma1"),
         QStringLiteral("Ondalıklı sayıları 10, 100, 1000 ile kısa yoldan \n"
                        "çarpma işlemi ödevi hazırlar. Sayıların tam ve \n"
                        "kesir kısımlarını belirleyebilirsiniz"),
         {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {401, QStringLiteral("Bölme"), QStringLiteral("Temel bölme (başlangıç veya 2-3. sınıf)"),
         QStringLiteral("Temelblmebalangveya23snf1"),
         QStringLiteral("Bölenin ve bölümün 1 basamaklı olduğu basit \n"
                        "bölme işlemleri hazırlar.Örneğin 20'den küçük \n"
                        "sayılar ile bölme(2.Snf.Müfredatı) hazırlamak \n"
                        "isterseniz bölen kutusunu 5'e, bölüm kutusunu \n"
                        "4'e (5x4=20) getirin. Bölmenin kalanlı \n"
                        "olmasını isterseniz alttaki kutuyu işaretleyin."),
         {QStringLiteral("Bölen sayı en fazla \nkaç olsun?"), numbers(1, 9)},
         {QStringLiteral("Bölmenin sonucu (bölüm) \nen fazla kaç olsun?"), numbers(1, 9)},
         QStringLiteral("Bölme işleminde bazen \nkalan olsun")},
        {402, QStringLiteral("Bölme"), QStringLiteral("İleri bölme (3-4-5. sınıf)"),
         QStringLiteral("leriblme345snf1"),
         QStringLiteral("Bölme işlemi ödevi hazırlar. Bölünen ve \n"
                        "bölenin basamak sayılarını belirleyebilirsiniz. \n"
                        "Bölme sonucunda kalan olmasını istiyorsanız \n"
                        "alttaki kutuyu işaretleyin. Bölünenin basamak \n"
                        "sayısının bölenden fazla olması gerektiğine \n"
                        "dikkat edin."),
         {QStringLiteral("Bölünen en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Bölen en fazla kaç \nbasamaklı olsun?"), numbers(1, 9)},
         QStringLiteral("Bölme işleminde bazen \nkalan olsun")},
        {403, QStringLiteral("Bölme"), QStringLiteral("Ondalık sayılar ile bölme"),
         QStringLiteral("Ondalksaylarileblme1"),
         QStringLiteral("Ondalık sayılar ile bölme işlemi ödevi \n"
                        "hazırlar. Sayıların tam ve ondalık kısımlarını \n"
                        "belirleyebilirsiniz."),
         {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {404, QStringLiteral("Bölme"), QStringLiteral("Ondalık sayıları 10,100,1000 ile bölme"),
         QStringLiteral("Ondalksaylar101001000ileblme1"),
         QStringLiteral("Ondalık sayıları 10, 100, 1000 ile kısa yoldan \n"
                        "bölme işlemi ödevi hazırlar. Sayıların tam ve \n"
                        "ondalık kısımlarını belirleyebilirsiniz."),
         {QStringLiteral("Sayıların tam kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {QStringLiteral("Sayıların kesir kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 9)},
         {}},
        {602, QStringLiteral("Ölçüler"), QStringLiteral("Basit"),
         QStringLiteral("Basit1"),
         QStringLiteral("Ölçülerle ilgili birim çevirme ödevi hazırlar. \n"
                        "Kütle için g, kg, t. Uzunluk için cm, m, km \n"
                        "birimleri arasında basit birim çevirme ödevleri \n"
                        "hazırlar."),
         {QStringLiteral(" Hangi ölçü birimi kullanılsın?"), units({EskiUnit::Metre, EskiUnit::Gram}), false},
         {},
         {}},
        {601, QStringLiteral("Ölçüler"), QStringLiteral("İleri seviye"),
         QStringLiteral("leriseviye1"),
         QStringLiteral("Ölçülerde birim çevirme ödevi hazırlar. \n"
                        "İstediğiniz birimi, sayı türü olarak da doğal \n"
                        "veya ondalıklı sayıları seçebilirsiniz."),
         {QStringLiteral(" Hangi ölçü birimi kullanılsın?"),
          units({EskiUnit::Metre, EskiUnit::Litre, EskiUnit::Gram}), false},
         {QStringLiteral(" Hangi tür sayıları içersin?"), numberKinds(), false},
         {}},
        {603, QStringLiteral("Ölçüler"), QStringLiteral("Zaman"),
         QStringLiteral("Zaman1"),
         QStringLiteral("Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar."),
         {},
         {},
         {}},
        {501, QStringLiteral("Sayı Okuma"), QStringLiteral("Doğal sayı okuma"),
         QStringLiteral("Doalsayokuma1"),
         QStringLiteral("Doğal sayı okuma alıştırması yapmak için\n"
                        "belirttiğiniz basamakta sayı üretir. Bu sayıları\n"
                        "çıktı alarak okunuşunun nasıl olduğunu\n"
                        "yazmalarını isteyebilirsiniz."),
         {QStringLiteral(" Sayılar en fazla\n kaç basamaklı olsun?"), numbers(1, 15)},
         {},
         {}},
        {502, QStringLiteral("Sayı Okuma"), QStringLiteral("Ondalık sayı okuma"),
         QStringLiteral("Ondalksayokuma1"),
         QStringLiteral("Ondalık sayı okuma alıştırması yapmak için\n"
                        "belirttiğiniz özellikte sayı üretir. Bu sayıları\n"
                        "çıktı alarak okunuşunun nasıl olduğunu\n"
                        "yazmalarını isteyebilirsiniz."),
         {QStringLiteral(" Sayının tam kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 6)},
         {QStringLiteral(" Sayının kesir kısmı en fazla\n kaç basamaklı olsun?"), numbers(1, 6)},
         {}},
    };
    // Each code appears once. A duplicate code would be hidden behind the earlier entry by
    // eskiKind's first-match search. The list is not in code order: 308 sits between 305 and 306,
    // and 602 comes before 601. Anything walking the list sees the entries as written. Codes group
    // by hundreds: 1xx Toplama, 2xx Çıkarma, 3xx Çarpma, 4xx Bölme, 5xx Sayı Okuma, 6xx Ölçüler.
    return kinds;
}

// Finds a kind by walking the list in order and returning the first entry whose code matches. The
// pointer refers into the static list, so the caller does not own it.
const EskiKind* eskiKind(int code)
{
    for (const EskiKind& k : eskiKinds())
        if (k.code == code)
            return &k;
    // An unknown code, such as 309, ends here with nullptr, which a caller must test before use.
    return nullptr;
}

// The six submenu names, which the kind entries repeat verbatim, accents included, as their second
// field.
QStringList eskiSubmenus()
{
    // Ölçüler (6xx codes) comes before Sayı Okuma (5xx codes), so the submenu order does not
    // follow the code order.
    return {QStringLiteral("Toplama"), QStringLiteral("Çıkarma"), QStringLiteral("Çarpma"),
            QStringLiteral("Bölme"), QStringLiteral("Ölçüler"), QStringLiteral("Sayı Okuma")};
}

// Returns the help pages, built once like the kind list, as a reference that stays valid for the
// whole run. Each item gives a name string, a menu title and the page text.
const QList<EskiHelp>& eskiHelpItems()
{
    // The texts are adjacent literals with hand-placed \n breaks and tab or space indents, so
    // rewording means re-breaking the lines by hand. Two pages splice in Web with operator+, so
    // the address they show always matches webAddress(). The first page warns that every box must
    // be filled and that empty boxes make the program fail.
    static const QList<EskiHelp> items{
        {QStringLiteral("Programnkullanm1"), QStringLiteral("Programın Kullanımı"),
         QStringLiteral("       Programın İŞLEMLER menüsünden \n"
                        "hazırlamak istediğiniz alıştırmayı seçiniz. \n"
                        "Form üzerinde gösterilen kutuları eksiksiz \n"
                        "doldurunuz. Kutuların boş kalması programın \n"
                        "hata vermesine neden olacaktır.\n"
                        "      Gerekli yerleri doldurduktan sonra \n"
                        "ÖDEV HAZIRLA düğmesine basınız. \n"
                        "Program ödevinizi hazırlayınca bu programın \n"
                        "bulunduğu klasörde VELNOR.TXT \n"
                        "dosyası oluşacak ve kendiliğinden açılacaktır.\n"
                        "\tDosyadaki ödevi kopyalayıp word \n"
                        "belgesine aktarınız. Burada BİÇİM \n"
                        "menüsünden SÜTUNLAR tıklayıp çıkan \n"
                        "pencerede sütun sayısını 3-5 arası uygun \n"
                        "değere getirerek Word belgesinde \n"
                        "alıştırmaların uygun biçimde dizilmesini \n"
                        "sağlayınız.")},
        {QStringLiteral("ProgramHakknda1"), QStringLiteral("Program Hakkında"),
         QStringLiteral("Bu program sınıf öğretmenleri için matematik \n"
                        "derslerinde yardımcı olması amacıyla çok \n"
                        "uzun zaman ve emek harcanarak \n"
                        "hazırlanmıştır. Bu program ile öğrencilerinize \n"
                        "istediğiniz özelliklerde sınırsız sayıda \n"
                        "alıştırma hazırlayabilirsiniz. Alıştırmalar \n"
                        "programın içinde kayıtlı  değildir. Bu nedenle \n"
                        "programı her çalıştırdığınızda bilgisayar \n"
                        "rasgele olacak şekilde size farklı alıştırmalar \n"
                        "hazırlayacaktır. Programı özellikle \n"
                        "birleştirilmiş sınıflı köy okullarında görev \n"
                        "yapan öğretmen arkadaşlara tavsiye edeceğim. \n"
                        "Bu program sayesinde kısa zamanda konuyu \n"
                        "öğrettikten sonra ödevli derslerde alıştırma \n"
                        "vererek tekrar yaptıracak ve zaman \n"
                        "kazanacaksınız.  Bu durumda bana bilgi \n"
                        "amaçlı bir e-posta atarsanız sevinirim. \n"
                        "Program hakkındaki öneri ve eleştirilerinizi \n"
                        "mutlaka bana yazın. Bundan çok mutlu \n"
                        "olacağım. Bu, aynı zamanda programı \n"
                        "geliştirme konusunda beni  \n"
                        "heveslendirecektir.")},
        {QStringLiteral("ProgramcHakknda1"), QStringLiteral("Programcı Hakkında"),
         QStringLiteral("Bu program Velnor geliştiricileri tarafından \n"
                        "27 Şubat 2007 tarihinde yazılmıştır. \n"
                        "Web adresi: ") + Web},
        {QStringLiteral("SrmTarihi1"), QStringLiteral("Sürüm Bilgileri"),
         QStringLiteral("Velnor 1.0, DOS penceresinde çalışan \n"
                        "küçük bir programdı. \n"
                        "Velnor 2.0 ile program Windows \n"
                        "arayüzüne kavuştu ve ilk yılında çok \n"
                        "sayıda öğretmen tarafından indirildi. \n"
                        "Velnor 2.01 sürümüne ölçüler ve sayı \n"
                        "okuma alıştırmaları eklendi. \n"
                        "Bir sonraki sürümde kesirlerle ilgili \n"
                        "alıştırmaların eklenmesi planlanıyor. \n"
                        "Öneri ve eleştirileriniz yeni \n"
                        "sürümlere yön verecektir.")},
        {QStringLiteral("Webadresleri1"), QStringLiteral("Web adresleri"),
         QStringLiteral("Programın web sayfası: \n") + Web
             + QStringLiteral(" \n\nProgramın indirme adresi: \n") + Web + QStringLiteral("/indir")},
    };
    return items;
}

namespace EskiTexts {
// In Qt, the & marks the next letter as the menu's keyboard mnemonic; moving it changes the
// shortcut letter.
QString operationsMenu() { return QStringLiteral("&İşlemler"); }
QString helpMenu() { return QStringLiteral("&Yardım"); }
// A fixed greeting placed only by leading blank lines and spaces, so its look depends on the
// widget's font and width. Its first text line is the same label that version() returns.
QString introduction()
{
    return QStringLiteral("\n"
                          "\n"
                          "                      Velnor 2.02\n"
                          "\n"
                          "\n"
                          "\n"
                          "  Velnor Programının İlk Sürümüdür. \n"
                          " Silmeye kıyamadım. :) Ödevler için üstteki \n"
                          " \"İşlemler\" menüsüne bakınız! Hatıraya \n"
                          " binlerce saygı...\n"
                          "\n"
                          "\n"
                          "\n"
                          "\n"
                          "                      Son derleme tarihi :\n"
                          "                             27.02.2007");
}
// heading and descriptionTitle differ only in the trailing colon.
QString heading() { return QStringLiteral("Açıklama:"); }
QString descriptionTitle() { return QStringLiteral("Açıklama"); }
// Matches the first help page's warning that empty boxes make the program fail.
QString reminder() { return QStringLiteral("Aşağıdaki boşlukları eksiksiz doldurunuz!"); }
QString countCaption() { return QStringLiteral("Alıştırma sayısı"); }
// The >> here points on to the result, and both completion messages open with matching << >>
// marks.
QString generateCaption() { return QStringLiteral("Ödev Hazırla >>"); }
// The message for output in the program's own folder; completionIn gives the same message but
// names a given folder.
QString completion()
{
    return QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n"
                          " Bu programın bulunduğu klasörde \n"
                          "  Velnor.txt dosyasına bakınız.");
}
// QString::arg fills %1 in one pass without re-scanning the inserted text, so a folder name that
// itself contains %1 appears unchanged.
QString completionIn(const QString& folder)
{
    return QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n"
                          " %1 klasöründe \n"
                          "  Velnor.txt dosyasına bakınız.").arg(folder);
}
// The same label the introduction shows.
QString version() { return QStringLiteral("Velnor 2.02"); }
// Returns the same constant the help pages splice in, so every place that shows the address stays
// in step.
QString webAddress() { return Web; }
// The output file name. Both completion messages spell this name inside their text, so a change
// here must also be made there.
QString fileName() { return QStringLiteral("Velnor.txt"); }
}
