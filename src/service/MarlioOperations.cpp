/*
 * Builds, once, the table of the service's operations, each entry pairing an operation name with
 * the wire type of its parameters and the wire type of its answer, and lets callers look an entry
 * up by name. BQ_PARAM turns a member pointer into a field whose name is the member's own
 * spelling, so each wire name equals the C++ member name. ParameterList keeps one static type per
 * record type, and MarlioOperations keeps the table in a function static. The pointers
 * FindMarlioOperation returns therefore stay valid for the whole run.
 */
#include "service/MarlioOperations.h"

// The parameter lists of the operations, declared like the wire types: parameter names and
// order are the wire's.

#define BQ_PARAM(Type, member) Field<&Type::member>(QStringLiteral(#member))

namespace bq {

namespace {

// The static belongs to the template instance, so a second call with the same T returns the first
// type and ignores its name and fields; each record type must therefore be described in one place
// only.
template <typename T> const WireType* ParameterList(const char* name, QList<WireField> fields)
{
    // One static per parameter-list type; every list is built once.
    static const WireType type = RecordType<T>(QString::fromLatin1(name), WireNamespace::None, std::move(fields));
    return &type;
}

QList<WireOperation> BuildOperations()
{
    // This parameter list is built once and shared by five operations: getcountries,
    // getcategories, getcatspecproperties, getregions and getversions.
    const auto ifModifiedSince
        = ParameterList<IfModifiedSinceParams>("ifmodifiedsince", {BQ_PARAM(IfModifiedSinceParams, ifmodifiedsince)});
    // Both getcountries and getregions answer with ItemListAnswer, so they share this one answer
    // type.
    const auto itemList
        = ParameterList<ItemListAnswer>("itemlist answer",
                                        {BQ_PARAM(ItemListAnswer, returncode), BQ_PARAM(ItemListAnswer, returntext),
                                         BQ_PARAM(ItemListAnswer, data), BQ_PARAM(ItemListAnswer, lastmodification)});
    // Each entry lists the name, the parameter type and the answer type, in that order; there are
    // eleven operations. Every answer begins with returncode, and all of them except
    // getdeliverytemplates follow it with returntext.
    return {
        {QString(Operation::dologin),
         ParameterList<DologinParams>("dologin",
                                      {BQ_PARAM(DologinParams, userbase_login),
                                       BQ_PARAM(DologinParams, userbase_password),
                                       BQ_PARAM(DologinParams, userbase_note)}),
         ParameterList<DologinAnswer>("dologin answer",
                                      {BQ_PARAM(DologinAnswer, returncode), BQ_PARAM(DologinAnswer, returntext),
                                       BQ_PARAM(DologinAnswer, userbase_id),
                                       BQ_PARAM(DologinAnswer, userbase_feature)})},
        {QString(Operation::checkhtml),
         ParameterList<CheckhtmlParams>("checkhtml", {BQ_PARAM(CheckhtmlParams, product_description)}),
         ParameterList<CheckhtmlAnswer>("checkhtml answer",
                                        {BQ_PARAM(CheckhtmlAnswer, returncode), BQ_PARAM(CheckhtmlAnswer, returntext),
                                         BQ_PARAM(CheckhtmlAnswer, safehtml)})},
        {QString(Operation::getcountries), ifModifiedSince, itemList},
        {QString(Operation::getcategories), ifModifiedSince,
         ParameterList<CategoriesAnswer>("getcategories answer",
                                         {BQ_PARAM(CategoriesAnswer, returncode),
                                          BQ_PARAM(CategoriesAnswer, returntext), BQ_PARAM(CategoriesAnswer, data),
                                          BQ_PARAM(CategoriesAnswer, lastmodification)})},
        {QString(Operation::getcatspecproperties), ifModifiedSince,
         ParameterList<CatSpecPropertiesAnswer>(
             "getcatspecproperties answer",
             {BQ_PARAM(CatSpecPropertiesAnswer, returncode), BQ_PARAM(CatSpecPropertiesAnswer, returntext),
              BQ_PARAM(CatSpecPropertiesAnswer, data), BQ_PARAM(CatSpecPropertiesAnswer, lastmodification)})},
        {QString(Operation::getregions), ifModifiedSince, itemList},
        {QString(Operation::getversions), ifModifiedSince,
         ParameterList<VersionsAnswer>("getversions answer",
                                       {BQ_PARAM(VersionsAnswer, returncode), BQ_PARAM(VersionsAnswer, returntext),
                                        BQ_PARAM(VersionsAnswer, data)})},
        {QString(Operation::doupload),
         ParameterList<DouploadParams>("doupload",
                                       {BQ_PARAM(DouploadParams, userbase_login),
                                        BQ_PARAM(DouploadParams, userbase_password),
                                        BQ_PARAM(DouploadParams, product)}),
         ParameterList<DouploadAnswer>("doupload answer",
                                       {BQ_PARAM(DouploadAnswer, returncode), BQ_PARAM(DouploadAnswer, returntext),
                                        BQ_PARAM(DouploadAnswer, result)})},
        {QString(Operation::dodownload),
         ParameterList<DodownloadParams>(
             "dodownload",
             {BQ_PARAM(DodownloadParams, userbase_login), BQ_PARAM(DodownloadParams, userbase_password),
              BQ_PARAM(DodownloadParams, downloadtype), BQ_PARAM(DodownloadParams, product_id),
              BQ_PARAM(DodownloadParams, fromdate), BQ_PARAM(DodownloadParams, tildate)}),
         ParameterList<DodownloadAnswer>("dodownload answer",
                                         {BQ_PARAM(DodownloadAnswer, returncode),
                                          BQ_PARAM(DodownloadAnswer, returntext), BQ_PARAM(DodownloadAnswer, result),
                                          BQ_PARAM(DodownloadAnswer, product)})},
        {QString(Operation::dodownloadsold),
         ParameterList<DodownloadsoldParams>(
             "dodownloadsold",
             {BQ_PARAM(DodownloadsoldParams, userbase_login), BQ_PARAM(DodownloadsoldParams, userbase_password),
              BQ_PARAM(DodownloadsoldParams, product_id), BQ_PARAM(DodownloadsoldParams, fromtime)}),
         ParameterList<DodownloadsoldAnswer>(
             "dodownloadsold answer",
             {BQ_PARAM(DodownloadsoldAnswer, returncode), BQ_PARAM(DodownloadsoldAnswer, returntext),
              BQ_PARAM(DodownloadsoldAnswer, result), BQ_PARAM(DodownloadsoldAnswer, product)})},
        {QString(Operation::getdeliverytemplates),
         ParameterList<GetdeliverytemplatesParams>("getdeliverytemplates",
                                                   {BQ_PARAM(GetdeliverytemplatesParams, userbase_login),
                                                    BQ_PARAM(GetdeliverytemplatesParams, userbase_password)}),
         ParameterList<GetdeliverytemplatesAnswer>(
             "getdeliverytemplates answer",
             {BQ_PARAM(GetdeliverytemplatesAnswer, returncode), BQ_PARAM(GetdeliverytemplatesAnswer, results)})},
    };
}

} // namespace

const QList<WireOperation>& MarlioOperations()
{
    // Built on the first call; the language makes the initialisation of a function static happen
    // once, even when several threads call it at the same time.
    static const QList<WireOperation> operations = BuildOperations();
    return operations;
}

const WireOperation* FindMarlioOperation(QStringView name)
{
    // A linear search with an exact, case-sensitive comparison: the first match wins, and an
    // unknown name gives null.
    for (const WireOperation& operation : MarlioOperations()) {
        if (operation.name == name)
            return &operation;
    }
    return nullptr;
}

} // namespace bq
