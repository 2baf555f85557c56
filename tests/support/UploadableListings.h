/*
 * Inserts listing rows into a test database with defaults that the sim's seed data accepts. Each
 * listing is followed by one CatSpecProp row giving property 1 for the new listing. The category
 * id is looked up once, in the constructor, by asking the running sim for getcategories(0) and
 * picking the category whose description is "Zsolnay".
 */
#pragma once

#include "service/MarlioServerPort.h"
#include "support/ListingsDatabase.h"
#include "support/MarlioSimProcess.h"

#include <QVariantMap>

// Listings waiting for upload that the seed data of marlio-sim accepts: a leaf category
// ("Zsolnay") with its one mandatory property, a Hungarian county, the seller's delivery
// template 501.
class UploadableListings {
public:
    // The sim must already answer when this runs. If the call fails or the category is absent,
    // m_category is 0 and listings are then added with category 0.
    UploadableListings(ListingsDatabase& db, const MarlioSimProcess& sim) : m_db(db), m_category(porcelain(sim)) { }

    qint64 add(const QString& title, const QVariantMap& changes = {})
    {
        QVariantMap row{{QStringLiteral("ProductName"), title},
                        {QStringLiteral("ProductDesc"), QStringLiteral("<p>Hibátlan.</p>")},
                        {QStringLiteral("ProductQt"), 1},
                        {QStringLiteral("ProductUpsetPrice"), 20000},
                        {QStringLiteral("ProductMinPrice"), 20000},
                        {QStringLiteral("AuktionType"), 1},
                        {QStringLiteral("Duration"), 21},
                        {QStringLiteral("Category"), m_category},
                        {QStringLiteral("region"), 20},
                        {QStringLiteral("Country"), 506},
                        {QStringLiteral("ProductPlace"), QStringLiteral("Pécs")},
                        {QStringLiteral("Payment"), 501},
                        {QStringLiteral("Warranty"), 1},
                        {QStringLiteral("ProductFlag"), 512},
                        {QStringLiteral("Uploaded"), QStringLiteral("c")},
                        {QStringLiteral("Finished"), QStringLiteral("a")}};
        // Entries in changes replace the defaults that have the same key, and add any new columns.
        row.insert(changes);
        // The listing is inserted first because the property row needs its id.
        const qint64 id = m_db.insert(row);
        m_db.insert({{QStringLiteral("product_id"), id},
                     {QStringLiteral("Property_id"), 1},
                     {QStringLiteral("Property"), QStringLiteral("102")}},
                    QStringLiteral("CatSpecProp"));
        return id;
    }

    qint32 category() const { return m_category; }

private:
    static qint32 porcelain(const MarlioSimProcess& sim)
    {
        // Each lookup opens its own port, with a 30-second timeout.
        bq::MarlioServerPort port(sim.config(), std::chrono::seconds(30));
        const auto categories = port.getcategories(0);
        if (categories.ok()) {
            for (const bq::categoryresult& category : categories->data) {
                // The description must match exactly, and the first match wins.
                if (category.category_description == QStringLiteral("Zsolnay"))
                    return category.category_id;
            }
        }
        return 0;
    }

    ListingsDatabase& m_db;
    qint32 m_category;
};
