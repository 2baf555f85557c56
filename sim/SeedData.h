#pragma once

#include "SimStore.h"
#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>

namespace sim {

struct SeedProperty {
    qint32 id;
    QString description;
    qint32 type;    // 1: one of the options, 2: free text
    qint32 feature; // 1: mandatory
    QStringList options;
};

struct SeedAccount {
    qint32 id;
    QString login;
    QString password;
    qint32 feature;
    qint32 disabled;
    QString fullName;
    QString email;
    QString phone;
};

struct SeedDeliveryWay {
    qint32 templateId;
    // delivery type, name, price, quantity discount (rate, from pieces, price), value discount
    // (rate, from Ft, price): the columns of delivery_ways after template_id
    QVariantList values;
};

struct SeedDeliveryTemplate {
    qint32 id;
    qint32 userId;
    QString name;
    QString description;
};

struct SeedListing {
    QString categoryPath;
    QString title;
    QString description;
    qint32 price;
    qint32 fixPrice;
    SimStore::ListingState state;
    qint64 ageDays;
    int pictureCount;
    QList<std::pair<qint32, QString>> properties;
    QString place;
};

struct SeedSoldItem {
    qint32 productId;
    QString title;
    qint32 quantity;
    qint32 price;
    qint32 deliveryFlag;
    qint64 ageDays;
    QString login;
    QString name;
    QString email;
    QString phone;
};

// The seed data of the substitute service, read from the files built into the program
// (resources/sim in the source tree; each file describes its fields at its top).
struct SeedData {
    QList<std::pair<qint32, QString>> countries;
    QList<std::pair<qint32, QString>> regions;
    QList<SeedProperty> properties;
    QString categoryTree; // indented text, see categories.txt
    QList<SeedAccount> accounts;
    QList<SeedDeliveryTemplate> deliveryTemplates;
    QList<SeedDeliveryWay> deliveryWays;
    QList<SeedListing> listings;
    QList<SeedSoldItem> soldItems;

    static bq::Result<SeedData> Load();
};

} // namespace sim
