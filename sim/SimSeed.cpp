#include "SimSeed.h"

#include "SimPictures.h"
#include "SimSeedCategories.h"
#include "core/TextHelpers.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace sim {

namespace {

struct SeedProperty {
    qint32 id;
    const char* description;
    qint32 type;    // 1: one of the options, 2: free text
    qint32 feature; // 1: mandatory
    QStringList options;
};

QList<SeedProperty> Properties()
{
    return {
        {1, "Állapot", 1, 1, {u"Új"_s, u"Újszerű"_s, u"Használt"_s, u"Hibás, alkatrésznek"_s}},
        {2, "Márka", 2, 0, {}},
        {3, "Méret", 1, 1, {u"XS"_s, u"S"_s, u"M"_s, u"L"_s, u"XL"_s, u"XXL"_s}},
        {4, "Szín", 1, 0,
         {u"Fekete"_s, u"Fehér"_s, u"Szürke"_s, u"Piros"_s, u"Kék"_s, u"Zöld"_s, u"Sárga"_s, u"Barna"_s,
          u"Többszínű"_s}},
        {5, "Kiadás éve", 2, 0, {}},
        {6, "Kötés", 1, 0, {u"Keménytáblás"_s, u"Puhatáblás"_s, u"Gerincvászon"_s}},
        {7, "Tárhely", 1, 1, {u"32 GB"_s, u"64 GB"_s, u"128 GB"_s, u"256 GB"_s, u"512 GB"_s}},
        {8, "Operációs rendszer", 1, 0, {u"Android"_s, u"iOS"_s, u"Windows"_s, u"Linux"_s, u"macOS"_s, u"Egyéb"_s}},
        {9, "Anyag", 2, 0, {}},
        {10, "Cipőméret", 1, 1,
         {u"35"_s, u"36"_s, u"37"_s, u"38"_s, u"39"_s, u"40"_s, u"41"_s, u"42"_s, u"43"_s, u"44"_s, u"45"_s, u"46"_s}},
        {11, "Évszám", 2, 1, {}},
        {12, "Minőség", 1, 0, {u"UNC"_s, u"XF"_s, u"VF"_s, u"F"_s, u"VG"_s}},
        {13, "Nyelv", 1, 0, {u"Magyar"_s, u"Angol"_s, u"Német"_s, u"Francia"_s, u"Egyéb"_s}},
        {14, "Foglalat", 2, 0, {}},
        {15, "Platform", 1, 1,
         {u"PC"_s, u"PlayStation 5"_s, u"PlayStation 4"_s, u"Xbox Series"_s, u"Nintendo Switch"_s}},
        {16, "Gyártó", 1, 0, {u"Fender"_s, u"Gibson"_s, u"Yamaha"_s, u"Roland"_s, u"D'Angelico"_s}},
    };
}

// Option ids: property id × 100 + position from 1.
qint32 OptionId(qint32 propertyId, int position)
{
    return propertyId * 100 + position;
}

const QList<std::pair<qint32, QString>> Countries = {
    {506, u"Magyarország"_s}, {501, u"Ausztria"_s},       {502, u"Szlovákia"_s},      {503, u"Románia"_s},
    {504, u"Szerbia"_s},      {505, u"Horvátország"_s},   {507, u"Szlovénia"_s},      {508, u"Ukrajna"_s},
    {509, u"Németország"_s},  {510, u"Olaszország"_s},    {511, u"Lengyelország"_s},  {512, u"Csehország"_s},
    {513, u"Franciaország"_s}, {514, u"Egyesült Királyság"_s}, {515, u"Amerikai Egyesült Államok"_s},
    {599, u"Egyéb ország"_s},
};

const QStringList Regions = {
    u"Bács-Kiskun"_s,  u"Baranya"_s,         u"Békés"_s,   u"Borsod-Abaúj-Zemplén"_s, u"Csongrád-Csanád"_s,
    u"Fejér"_s,        u"Győr-Moson-Sopron"_s, u"Hajdú-Bihar"_s, u"Heves"_s,          u"Jász-Nagykun-Szolnok"_s,
    u"Komárom-Esztergom"_s, u"Nógrád"_s,     u"Pest"_s,    u"Somogy"_s,               u"Szabolcs-Szatmár-Bereg"_s,
    u"Tolna"_s,        u"Vas"_s,             u"Veszprém"_s, u"Zala"_s,                u"Budapest"_s,
    u"Külföld"_s,
};

class Seeder {
public:
    Seeder(SimStore& store, qint64 now) : m_store(store), m_db(store.database()), m_now(now) {}

    bq::Status run()
    {
        SimStore::Transaction transaction(m_store);
        const bool seeded = seedSettings() && seedUsers() && seedCountriesAndRegions() && seedProperties()
                            && seedCategories() && seedDeliveryTemplates() && seedListings() && seedSoldItems();
        if (!seeded || !transaction.commit())
            return bq::Error{u"A kezdő adatok nem írhatók be: %1"_s.arg(m_db.lastError().text())};
        return {};
    }

private:
    bool exec(const QString& statement, const QVariantList& values)
    {
        QSqlQuery query(m_db);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        return query.exec();
    }

    bool seedSettings()
    {
        const QString stamp = QString::number(m_now);
        return exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('qor_version', ?)"_s, {DefaultToolVersion})
               && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('categories_stamp', ?)"_s, {stamp})
               && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('countries_stamp', ?)"_s, {stamp})
               && exec(u"INSERT OR REPLACE INTO settings(key, value) VALUES('regions_stamp', ?)"_s, {stamp});
    }

    bool seedUsers()
    {
        const QString insert = u"INSERT INTO users(id, login, password_md5, feature, disabled, full_name, email, phone)"
                               " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"_s;
        return exec(insert, {1001, QString::fromLatin1(DemoLogin), bq::Md5Hex("demo"), 2, 0, u"Demó Dániel"_s,
                             u"demo@example.hu"_s, u"+36 30 123 4567"_s})
               && exec(insert, {1002, QString::fromLatin1(DisabledLogin), bq::Md5Hex("letiltott"), 0, 1,
                                u"Tiltott Tivadar"_s, u"tiltott@example.hu"_s, u""_s})
               && exec(insert, {1003, QString::fromLatin1(SecondSellerLogin), bq::Md5Hex("kovacs123"), 0, 0,
                                u"Kovács Bolt Kft."_s, u"bolt@kovacs.example.hu"_s, u"+36 1 555 0101"_s});
    }

    bool seedCountriesAndRegions()
    {
        for (const auto& [id, name] : Countries) {
            if (!exec(u"INSERT INTO countries(id, name) VALUES(?, ?)"_s, {id, name}))
                return false;
        }
        for (qsizetype i = 0; i < Regions.size(); ++i) {
            if (!exec(u"INSERT INTO regions(id, name) VALUES(?, ?)"_s, {static_cast<int>(i) + 1, Regions.at(i)}))
                return false;
        }
        return true;
    }

    bool seedProperties()
    {
        for (const SeedProperty& property : Properties()) {
            if (!exec(u"INSERT INTO properties(id, description, type, feature) VALUES(?, ?, ?, ?)"_s,
                      {property.id, QString::fromUtf8(property.description), property.type, property.feature}))
                return false;
            for (qsizetype i = 0; i < property.options.size(); ++i) {
                const int position = static_cast<int>(i) + 1;
                if (!exec(u"INSERT INTO property_options(property_id, option_id, name, position) VALUES(?, ?, ?, ?)"_s,
                          {property.id, OptionId(property.id, position), property.options.at(i), position}))
                    return false;
            }
        }
        return true;
    }

    // Reads the indented tree: ids from 1001 in tree order; the leaves get the properties of
    // the nearest "[..]" mark above them.
    bool seedCategories()
    {
        struct Open {
            qint32 id;
            QString path;
            QList<qint32> properties;
        };
        QList<Open> open;
        struct Pending {
            qint32 id;
            QList<qint32> properties;
        };
        QList<Pending> pending; // properties wait until we know whether the category has children
        QSet<qint32> parents;
        qint32 nextId = 1001;
        int position = 0;
        for (const QString& rawLine : SeedCategoryTree().split(u'\n', Qt::SkipEmptyParts)) {
            const int depth = static_cast<int>((rawLine.size() - QStringView(rawLine).trimmed().size()) / 2);
            QString name = rawLine.trimmed();
            QList<qint32> properties;
            if (const qsizetype mark = name.indexOf(u" ["); mark >= 0) {
                for (const QString& id : name.mid(mark + 2).chopped(1).split(u','))
                    properties.append(id.toInt());
                name = name.left(mark);
            }
            open.resize(depth);
            const qint32 parent = open.isEmpty() ? 0 : open.last().id;
            if (properties.isEmpty() && !open.isEmpty())
                properties = open.last().properties;
            if (parent != 0)
                parents.insert(parent);
            const QString path = open.isEmpty() ? name : open.last().path + u'/' + name;
            if (!exec(u"INSERT INTO categories(id, parent_id, description, position) VALUES(?, ?, ?, ?)"_s,
                      {nextId, parent, name, position++}))
                return false;
            m_categoryIds.insert(path, nextId);
            open.append({nextId, path, properties});
            pending.append({nextId, properties});
            ++nextId;
        }
        for (const Pending& category : pending) {
            if (parents.contains(category.id))
                continue;
            for (qsizetype i = 0; i < category.properties.size(); ++i) {
                if (!exec(u"INSERT INTO category_properties(category_id, property_id, position) VALUES(?, ?, ?)"_s,
                          {category.id, category.properties.at(i), static_cast<int>(i)}))
                    return false;
            }
        }
        return true;
    }

    bool addTemplate(qint32 id, qint32 userId, const QString& name, const QString& description,
                     const QList<QVariantList>& ways)
    {
        if (!exec(u"INSERT INTO delivery_templates(id, user_id, name, description) VALUES(?, ?, ?, ?)"_s,
                  {id, userId, name, description}))
            return false;
        for (const QVariantList& way : ways) {
            QVariantList values{id};
            values.append(way);
            if (!exec(u"INSERT INTO delivery_ways(template_id, delivery_type, type_name, default_price,"
                      " quantityreduced_rate, quantityreduced_limit, quantityreduced_price, pricereduced_rate,"
                      " pricereduced_limit, pricereduced_price) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      values))
                return false;
        }
        return true;
    }

    bool seedDeliveryTemplates()
    {
        // delivery type, name, price, quantity discount (rate, from pieces, price), value discount (rate, from Ft, price)
        return addTemplate(501, 1001, u"Posta és csomagautomata"_s,
                           u"Előre utalás után postázom, vagy csomagautomatába küldöm. A csomagolás ingyenes."_s,
                           {{1, u"MPL házhoz szállítás"_s, 1790, 1, 3, 2490, 0, 0, 0},
                            {4, u"Foxpost csomagautomata"_s, 990, 1, 3, 1490, 1, 20000, 0},
                            {3, u"Személyes átvétel (Budapest, XI. kerület)"_s, 0, 0, 0, 0, 0, 0, 0}})
               && addTemplate(502, 1001, u"Csak személyes átvétel"_s,
                              u"Kizárólag személyes átvétel Budapesten, előre egyeztetett időpontban."_s,
                              {{3, u"Személyes átvétel"_s, 0, 0, 0, 0, 0, 0, 0}})
               && addTemplate(503, 1001, u"Futárszolgálat – 20 000 Ft felett ingyenes"_s,
                              u"GLS futárral küldöm, 20 000 Ft feletti vásárlásnál a szállítás ingyenes."_s,
                              {{2, u"GLS futár"_s, 2290, 1, 2, 2990, 1, 20000, 0},
                               {2, u"GLS futár utánvéttel"_s, 2890, 1, 2, 3590, 1, 20000, 600}})
               && addTemplate(504, 1003, u"Kovács Bolt szállítás"_s, u"Házhozszállítás az ország egész területén."_s,
                              {{2, u"DPD futár"_s, 1990, 0, 0, 0, 1, 15000, 0}});
    }

    qint32 category(const QString& path) const { return m_categoryIds.value(path); }

    bool addListing(const QString& categoryPath, const QString& title, const QString& description, qint32 price,
                    qint32 fixPrice, SimStore::ListingState state, qint64 startTime, int pictureCount,
                    const QList<std::pair<qint32, QString>>& properties, const QString& place)
    {
        bq::marlioproduct product;
        product.product_id = ++m_localId;
        product.product_title = title;
        product.product_description = u"<p>"_s + description + u"</p>"_s;
        product.product_quantity = 1;
        product.product_start_price = price;
        product.product_min_price = price;
        product.product_fix_price = fixPrice;
        product.product_bid_increment = price >= 10000 ? 500 : 100;
        product.product_start_date = QString::number(startTime);
        product.duration = 14;
        product.product_category_id = category(categoryPath);
        product.product_region_id = 20; // Budapest
        product.product_country_id = 506;
        product.product_place = place;
        product.product_delivery_template_id = 501;
        product.product_flag = 2 + 8 + 512;
        product.product_warranty = 1;
        product.product_image.emplace();
        for (int i = 0; i < pictureCount; ++i)
            product.product_image->append({i + 1, MakeJpeg(320, 240, static_cast<quint32>(m_localId * 10 + i)), {}});
        for (const auto& [id, value] : properties)
            product.product_csp.append({id, value});
        return m_store.insertListing(1001, product, state, startTime).has_value();
    }

    bool seedListings()
    {
        const qint64 day = 86400;
        using S = SimStore::ListingState;
        return addListing(u"Mobiltelefon, tablet/Mobiltelefon/Okostelefon"_s, u"Samsung Galaxy S21 128 GB, fekete"_s,
                          u"Kifogástalan állapotú, kártyafüggetlen készülék, töltővel és dobozzal."_s, 89000, 0,
                          S::OnSale, m_now - 2 * day, 3, {{1, u"102"_s}, {2, u"Samsung"_s}, {7, u"703"_s}},
                          u"Budapest XI. kerület"_s)
               && addListing(u"Könyv, újság/Szépirodalom/Magyar irodalom/Regény"_s,
                             u"Szabó Magda: Az ajtó (első kiadás)"_s,
                             u"Szépirodalmi Könyvkiadó, 1987. Védőborítóval, olvasatlan állapotban."_s, 2500, 4500,
                             S::WithBids, m_now - 5 * day, 1, {{1, u"102"_s}, {13, u"1301"_s}, {5, u"1987"_s}},
                             u"Szeged"_s)
               && addListing(u"Gyűjtemény/Érme/Magyar érme/Forint"_s, u"5 forint 1947, ezüst, Kossuth címer"_s,
                             u"Szép, tartású darab, eredeti patinával."_s, 12000, 0, S::Sold, m_now - 20 * day, 2,
                             {{11, u"1947"_s}, {12, u"1202"_s}, {1, u"103"_s}}, u"Debrecen"_s)
               && addListing(u"Ruházat, divat/Cipő/Női cipő/Csizma"_s, u"Bőr csizma, barna, 38-as"_s,
                             u"Egyszer viselt, valódi bőr, téli bélelt csizma."_s, 9900, 14900, S::Expired,
                             m_now - 40 * day, 2, {{10, u"1004"_s}, {4, u"408"_s}, {1, u"102"_s}}, u"Győr"_s)
               && addListing(u"Antikvitás, régiség/Porcelán, kerámia/Herendi"_s,
                             u"Herendi Viktória mintás kávéskészlet, 6 személyes"_s,
                             u"Hibátlan, hiánytalan készlet, \"Viktória\" mintával, eredeti dobozában."_s, 145000, 0,
                             S::OnSale, m_now - 1 * day, 4, {{1, u"102"_s}, {9, u"porcelán"_s}}, u"Veszprém"_s)
               && addListing(u"Számítástechnika/Laptop, notebook/Windows laptop"_s,
                             u"Lenovo ThinkPad T480, i5, 16 GB RAM, 512 GB SSD"_s,
                             u"Üzleti laptop, új akkumulátorral; Windows 11 Pro licenccel."_s, 115000, 139000,
                             S::WithBids, m_now - 3 * day, 2, {{1, u"103"_s}, {2, u"Lenovo"_s}}, u"Budapest"_s)
               && addListing(u"Játék/LEGO"_s, u"LEGO Technic 42115 Lamborghini Sián"_s,
                             u"Bontatlan csomagolás."_s, 129000, 0, S::Expired, m_now - 60 * day, 0,
                             {{1, u"101"_s}}, u"Pécs"_s)
               && addListing(u"Zene, film/Hanglemez/Rock, pop"_s, u"Omega: Gyöngyhajú lány (bakelit, 1969)"_s,
                             u"Eredeti magyar kiadás, szép állapotú borítóval; ár/érték arányban kiváló."_s, 6500, 0,
                             S::OnSale, m_now - 4 * day, 1, {{1, u"103"_s}, {13, u"1301"_s}}, u"Miskolc"_s);
    }

    bool seedSoldItems()
    {
        const qint64 day = 86400;
        struct Sold {
            qint32 productId;
            const char* title;
            qint32 quantity;
            qint32 price;
            qint32 deliveryFlag;
            qint64 ageDays;
            const char* login;
            const char* name;
            const char* email;
            const char* phone;
        };
        const Sold items[] = {
            {3800101, "5 forint 1947, ezüst, Kossuth címer", 1, 15500, 1, 18, "gyujto_geza", "Gyűjtő Géza",
             "geza@example.hu", "+36 20 111 2233"},
            {3800102, "Nokia 3310, eredeti töltővel", 1, 8200, 0, 12, "retro_reka", "Retró Réka", "reka@example.hu",
             "+36 30 222 3344"},
            {3800103, "Fonott kosár, kézműves", 2, 3400, 2, 9, "kertesz_kati", "Kertész Katalin",
             "kati.kertesz@example.hu", "+36 70 333 4455"},
            {3800104, "Garfield képregény gyűjtemény (12 db)", 1, 11000, 1, 4, "olvaso_oliver", "Olvasó Olivér",
             "oliver@example.hu", "+36 20 444 5566"},
            {3800105, "Zsolnay eozin váza", 1, 64000, 0, 1, "muzeum_marta", "Múzeum Márta", "marta@example.hu",
             "+36 1 555 6677"},
        };
        for (const Sold& sold : items) {
            bq::soldproduct item;
            item.product_id = sold.productId;
            item.product_title = QString::fromUtf8(sold.title);
            item.product_quantity = sold.quantity;
            item.product_current_price = sold.price;
            item.product_delivery_flag = sold.deliveryFlag;
            item.userbase_login = QString::fromUtf8(sold.login);
            item.userbase_name = QString::fromUtf8(sold.name);
            item.userbase_email = QString::fromUtf8(sold.email);
            item.userbase_phone1 = QString::fromUtf8(sold.phone);
            if (!m_store.insertSoldItem(1001, item, m_now - sold.ageDays * day))
                return false;
        }
        return true;
    }

    SimStore& m_store;
    QSqlDatabase m_db;
    qint64 m_now;
    QHash<QString, qint32> m_categoryIds;
    qint32 m_localId = 0;
};

} // namespace

bq::Status SeedStore(SimStore& store, qint64 now)
{
    return Seeder(store, now).run();
}

} // namespace sim
