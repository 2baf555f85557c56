#pragma once

#include "service/WireTypes.h"

#include <QList>
#include <QString>

#include <optional>

namespace bq {

// The in-parameters and out-parameters of the operations of the port type MarlioServerPort, as
// records whose fields are the parameters in their wire order. A structured out-parameter that
// did not come back stays unset.

struct DologinParams {
    QString userbase_login;
    QString userbase_password; // MD5 digest, 32 lower-case hexadecimal digits
    QString userbase_note;
};
struct DologinAnswer {
    qint32 returncode = 0; // 1 success, 2 wrong user name or password, 3 account disabled
    QString returntext;
    qint32 userbase_id = 0;
    qint32 userbase_feature = 0;
};

struct CheckhtmlParams {
    QString product_description;
};
struct CheckhtmlAnswer {
    qint32 returncode = 0; // 0: `safehtml` replaces the description
    QString returntext;
    QString safehtml;
};

// getcountries, getcategories, getcatspecproperties, getregions and getversions.
struct IfModifiedSinceParams {
    qint32 ifmodifiedsince = 0;
};
struct ItemListAnswer { // getcountries and getregions
    qint32 returncode = 0;
    QString returntext;
    itemlist data;
    qint32 lastmodification = 0;
};
struct CategoriesAnswer {
    qint32 returncode = 0;
    QString returntext;
    categoryresultlist data;
    qint32 lastmodification = 0;
};
struct CatSpecPropertiesAnswer {
    qint32 returncode = 0;
    QString returntext;
    catspecpropresultlist data;
    qint32 lastmodification = 0;
};
struct VersionsAnswer {
    qint32 returncode = 0;
    QString returntext;
    std::optional<versions> data;
};

struct DouploadParams {
    QString userbase_login;
    QString userbase_password;
    marlioproduct product;
};
struct DouploadAnswer {
    qint32 returncode = 0; // 1 and result.product_id not 0: accepted
    QString returntext;
    std::optional<productresult> result;
};

struct DodownloadParams {
    QString userbase_login;
    QString userbase_password;
    qint32 downloadtype = 0;
    qint32 product_id = 0; // the cursor
    QString fromdate;
    QString tildate;
};
struct DodownloadAnswer {
    qint32 returncode = 0;
    QString returntext;
    std::optional<productresult> result; // product_id: the next cursor, 0 when no record came
    std::optional<marlioproduct> product;
};

struct DodownloadsoldParams {
    QString userbase_login;
    QString userbase_password;
    qint32 product_id = 0; // the cursor
    QString fromtime;
};
struct DodownloadsoldAnswer {
    qint32 returncode = 0;
    QString returntext;
    std::optional<productresult> result;
    std::optional<soldproduct> product;
};

struct GetdeliverytemplatesParams {
    QString userbase_login;
    QString userbase_password;
};
struct GetdeliverytemplatesAnswer {
    qint32 returncode = 0; // 1: success
    deliverytemplatelist results;
};

// One operation of the port type: its name and the parameter lists it sends and reads.
struct WireOperation {
    QString name;
    const WireType* params = nullptr;
    const WireType* answer = nullptr;
};

// The eleven operations, in the order of the port type.
const QList<WireOperation>& MarlioOperations();
// The operation named `name`, or nullptr.
const WireOperation* FindMarlioOperation(QStringView name);

namespace Operation {
inline constexpr QLatin1StringView dologin{"dologin"};
inline constexpr QLatin1StringView checkhtml{"checkhtml"};
inline constexpr QLatin1StringView getcountries{"getcountries"};
inline constexpr QLatin1StringView getcategories{"getcategories"};
inline constexpr QLatin1StringView getcatspecproperties{"getcatspecproperties"};
inline constexpr QLatin1StringView getregions{"getregions"};
inline constexpr QLatin1StringView getversions{"getversions"};
inline constexpr QLatin1StringView doupload{"doupload"};
inline constexpr QLatin1StringView dodownload{"dodownload"};
inline constexpr QLatin1StringView dodownloadsold{"dodownloadsold"};
inline constexpr QLatin1StringView getdeliverytemplates{"getdeliverytemplates"};
} // namespace Operation

} // namespace bq
