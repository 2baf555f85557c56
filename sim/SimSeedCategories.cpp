/*
 * Holds the seed's category tree as a single raw string literal, so the accented names and the
 * layout need no escaping. The seeder splits it into lines and reads each line's depth from its
 * leading blanks. It numbers categories from 1001 in the order they appear, so "Antikvitás,
 * régiség" gets 1001, and keys them by their slash-joined path. The bracketed numbers are ids of
 * the seeded properties, and only categories with no children receive them.
 */
#include "SimSeedCategories.h"

using namespace Qt::StringLiterals;

namespace sim {

// The category tree of the seed: two blanks of indentation per level (four levels at most).
// "[a,b,...]" after a name gives the category-specific properties of every category below it
// that has no children (the nearest such mark counts).
QString SeedCategoryTree()
{
    // Under "Számítástechnika [1,2]", the leaf "Alaplap" inherits 1 and 2, while its sibling
    // "Processzor [1,2,14]" keeps its own list. "Egyéb" has no mark and no parent, so it gets no
    // properties. A mark on a category with children is only passed down, never stored for that
    // category. Repeated names such as "Nadrág" or "Bútor" stay apart through their paths. The
    // final empty line is dropped because the reader skips empty parts.
    return uR"(Antikvitás, régiség [1,9,2]
  Bútor
    Szekrény, komód
    Asztal, szék
    Ülőgarnitúra
  Porcelán, kerámia
    Herendi
    Zsolnay
    Hollóházi
    Egyéb porcelán
  Üveg, kristály
  Lámpa, csillár
  Óra
    Falióra
    Zsebóra
    Asztali óra
  Fegyver, militária
    Kitüntetés, jelvény
    Egyenruha
  Szőnyeg, textil
Könyv, újság [13,5,6,1]
  Szépirodalom
    Magyar irodalom
      Regény
      Novella
      Vers
    Világirodalom
      Regény
      Krimi
      Sci-fi, fantasy
  Ismeretterjesztő
    Történelem
    Természettudomány
    Földrajz, útikönyv
    Művészet
  Gyermek- és ifjúsági
    Mesekönyv
    Ifjúsági regény
  Tankönyv, szakkönyv
    Nyelvkönyv
    Informatika
    Orvostudomány
    Jog
  Képregény
  Antik könyv
  Újság, folyóirat
    Napilap
    Magazin
Számítástechnika [1,2]
  Laptop, notebook
    Windows laptop
    MacBook
    Chromebook
  Asztali számítógép
  Monitor
  Számítógép alkatrész
    Processzor [1,2,14]
    Alaplap
    Memória
    Videókártya
    Merevlemez, SSD
    Tápegység
    Számítógépház
  Periféria
    Billentyűzet
    Egér
    Nyomtató
    Szkenner
    Webkamera
  Hálózati eszköz
    Router
    Switch
  Szoftver [8,1]
Mobiltelefon, tablet [2,7,8,4,1]
  Mobiltelefon
    Okostelefon
    Nyomógombos telefon
  Tablet
  Okosóra
  Kiegészítő [2,1]
    Tok, fólia
    Töltő, kábel
    Powerbank
Műszaki cikk, elektronika [2,1]
  Háztartási gép
    Hűtő, fagyasztó
    Mosógép
    Mosogatógép
    Porszívó
    Kávéfőző
    Mikrohullámú sütő
  Szórakoztató elektronika
    Televízió
    Hifi, hangfal
    Fejhallgató
    Lemezjátszó
  Fotó, videó
    Digitális fényképezőgép
    Objektív
    Filmes fényképezőgép
    Videokamera
  Szerszám, barkács
    Fúrógép
    Csiszológép
    Kéziszerszám
Ruházat, divat [3,4,2,1]
  Női ruházat
    Ruha
    Blúz, ing
    Nadrág
    Szoknya
    Kabát, dzseki
    Pulóver
  Férfi ruházat
    Ing
    Nadrág
    Öltöny
    Kabát, dzseki
    Pulóver
  Gyermekruházat
    Lány
    Fiú
  Cipő [10,4,2,1]
    Női cipő
      Csizma
      Szandál
      Sportcipő
      Alkalmi cipő
    Férfi cipő
      Bakancs
      Sportcipő
      Alkalmi cipő
    Gyermekcipő
  Táska, kiegészítő [4,2,1]
    Női táska
    Hátizsák
    Pénztárca
    Öv
    Sál, kendő
Ékszer, óra [9,2,1]
  Ékszer
    Gyűrű
    Nyaklánc
    Fülbevaló
    Karkötő
  Karóra
    Férfi karóra
    Női karóra
Otthon, háztartás [1,2]
  Konyha
    Edény
    Evőeszköz
    Kis konyhai gép
  Lakberendezés
    Függöny
    Kép, festmény
    Szőnyeg
    Díszpárna
  Bútor
    Nappali bútor
    Hálószoba bútor
    Irodabútor
  Világítás
Kert, hobbi [1,2]
  Kerti eszköz
    Fűnyíró
    Kerti bútor
    Locsolás
  Kézimunka
    Fonal
    Varrógép
  Modellezés
    Vasútmodell
    Makett
  Háziállat
    Kutya
    Macska
    Akvarisztika
Sport, szabadidő [1,2,4]
  Kerékpár
    Országúti kerékpár
    Mountain bike
    Városi kerékpár
    Kerékpáralkatrész
  Fitnesz
    Súlyzó
    Szobakerékpár
  Téli sport
    Sí
    Snowboard
    Korcsolya
  Horgászat
    Horgászbot
    Orsó
  Kemping, túra
    Sátor
    Hálózsák
  Labdajáték
Játék [1,2]
  Társasjáték
  LEGO
  Baba, babaház
  Kisautó, vasút
  Plüss
  Videójáték [15,1]
    Konzol
    Játékprogram
    Kiegészítő
Gyűjtemény [1]
  Érme [11,12,1]
    Magyar érme
      Pengő
      Forint
      Korona
    Külföldi érme
      Európa
      Amerika
  Bankjegy [11,12,1]
    Magyar bankjegy
    Külföldi bankjegy
  Bélyeg [11,1]
    Magyar bélyeg
      Postatiszta
      Pecsételt
    Külföldi bélyeg
  Képeslap
    Magyar város
    Külföldi
  Jelvény, kitűző
  Telefonkártya
Zene, film [1,13]
  Hanglemez
    Rock, pop
    Jazz
    Komolyzene
  CD
  DVD, Blu-ray
  Hangszer [2,1]
    Gitár
    Zongora, szintetizátor
    Dob
    Fúvós hangszer
Baba, mama [1,2]
  Babakocsi
  Autósülés
  Babaruha [3,1]
  Etetés
  Bababútor
Szépség, egészség [1,2]
  Parfüm
  Smink
  Hajápolás
  Egészségmegőrzés
Jármű, alkatrész [1,2]
  Autóalkatrész
    Karosszéria
    Motor
    Futómű
    Fékrendszer
  Gumiabroncs, felni
    Nyári gumi
    Téli gumi
    Alufelni
  Motorkerékpár-alkatrész
  Autóhifi
Ingatlan, szolgáltatás [1]
  Utazás
  Szolgáltatás
Egyéb
)"_s;
}

} // namespace sim
