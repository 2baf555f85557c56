#include "core/MessageTable.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace bq {

namespace {

// Login and file errors
void fillLoginAndFileTexts(MessageTable& t)
{
    t.welcomeUserPrefix = u"Üdvözlünk, "_s; // 1
    t.welcomeGreeting = u"Üdvözöljük!"_s; // 2
    t.loginWrongCredentials = u"Hibás felhasználónév, vagy jelszó!"_s; // 3
    t.loginAccountDisabled = u"Az ön fiókja le van tiltva!"_s; // 4
    t.errorCaptionExclaimed = u"Hiba!"_s; // 5
    t.userNameLabel = u"Felhasználónév:"_s; // 6
    t.passwordLabel = u"Jelszó:"_s; // 7
    t.cancelButtonLogin = u"Mégse"_s; // 8
    t.loginCaption = u"Bejelentkezés"_s; // 9
    t.fileOpenErrorPrefix = u"Hiba a fájl megnyitása közben "_s; // 10
    t.databaseFileOpenError = u"Hiba az adatbázis fájl megnyitása közben "_s; // 11
    t.databaseFileWrongKind = u"Database file - "_s; // 12
}

// Search comparisons and listing column captions
void fillSearchAndColumnTexts(MessageTable& t)
{
    t.searchCompareLess = u"kisebb"_s; // 13
    t.searchCompareEqual = u"egyenlő"_s; // 14
    t.searchCompareGreater = u"nagyobb"_s; // 15
    t.searchTextContains = u"Tartalmazza"_s; // 16
    t.searchTextEquals = u"Megegyezik"_s; // 17
    t.searchTextNotContains = u"Nincsen benne"_s; // 18
    t.columnCategory = u"Kategória"_s; // 19
    t.columnProductName = u"Terméknév"_s; // 20
    t.columnQuantity = u"Darabszám"_s; // 21
    t.columnGoodsType = u"Árutípus"_s; // 22
    t.columnAuctionType = u"Aukció típusa"_s; // 23
    t.columnStartPrice = u"Kikiáltási ár"_s; // 24
    t.columnMinimumPrice = u"Minimál ár"_s; // 25
    t.columnFixPrice = u"Fixár / villámár"_s; // 26
    t.columnBidIncrement = u"Licitlépcső"_s; // 27
    t.columnRelistCount = u"Újraindulások száma"_s; // 28
    t.columnDescription = u"Termékleírás"_s; // 29
    t.columnUnusedCaption = u""_s; // 30
    t.columnStartTime = u"Aukció kezdete"_s; // 31
    t.columnDuration = u"Aukció időtartama"_s; // 32
    t.columnDeliveryCost = u"Szállítási költség"_s; // 33
    t.columnRegion = u"Megye"_s; // 34
    t.columnCountry = u"Ország"_s; // 35
    t.columnPayment = u"Fizetési mód"_s; // 36
    t.columnAdultFlag = u""_s; // 37
    t.columnFeatures = u""_s; // 38
    t.columnMistake = u"Hiba"_s; // 39
    t.columnSubtitle = u"Alcím"_s; // 40
    t.columnBestOfferPercent = u"Én ajánlatom %"_s; // 41
    t.columnBestOfferAutoAccept = u"Automatikus elfogadás"_s; // 42
}

// Database files, deletion and pictures
void fillDatabaseAndPictureTexts(MessageTable& t)
{
    t.saveAsDoneStart = u"Az adatbázis exportálás "_s; // 43
    t.saveAsDoneMiddle = u" befejeződött a következő fájlba "_s; // 44
    t.saveAsFailedStart = u"Hiba történt az adatbázis exportja közben "_s; // 45
    t.saveAsFailedMiddle = u" a következő fájlba "_s; // 46
    t.databaseLoadConnectError = u"Hiba ay adatbázis fájl megnyitása közben "_s; // 47
    t.databaseLoadWrongKind = u"Database file - "_s; // 48
    t.pictureNotJpeg = u"Nem megfelelő JPEG formátum."_s; // 49
    t.confirmDeleteSelected = u"Biztosan szeretné törölni a kijelölteket?"_s; // 50
    t.confirmDeletePrefix = u"Biztosan szeretné törölni "_s; // 51
    t.blobFieldNotJpeg = u"Nem megfelelő BLOB mező érték! Ez nem egy JPEG fájl!"_s; // 52
}

// Checks of imported rows
void fillImportCheckTexts(MessageTable& t)
{
    t.csvTooFewFields = u"kevesebb elem van, a kívántnál"_s; // 53
    t.csvPaymentMissing = u"Nem adott meg Fizetési módot!"_s; // 54
    t.csvProductTypeMissing = u"Nem adta meg a termék típusát!"_s; // 55
    t.csvDeliveryPayerMissing = u"Nem adta meg a szállítási költségek viselőjét!"_s; // 56
    t.csvCountryMissing = u"Kérem adja meg az országot!"_s; // 57
    t.csvCategoryMissing = u"Kérem adja meg a kategóriát!"_s; // 58
    t.csvRegionMissing = u"Kérem adja meg a megyét!"_s; // 59
    t.csvProductNameMissing = u"Kérem adja meg a termék nevét!"_s; // 60
    t.csvQuantityInvalid = u"Kérem valós mennyiséget adjon meg!"_s; // 61
    t.csvStartPriceInvalid = u"Kérem valós kikiáltási árat adjon meg!"_s; // 62
    t.csvMinimumPriceInvalid = u"Kérem valós minimál árat adjon meg!"_s; // 63
    t.csvFixPriceInvalid = u"Kérem valós fix/villám árat adjon meg!"_s; // 64
    t.csvBidIncrementInvalid = u"Kérem valós licitlépcsőt adjon meg!"_s; // 65
    t.csvRelistCountInvalid = u"Kérem valós hosszabbítási számot adjon meg!"_s; // 66
    t.csvFirstPictureWrongType = u"Az első kép nem megfelelő típusu kép!"_s; // 67
    t.csvFirstPictureLoadFailed = u"Az első képet nem sikerült betölteni!"_s; // 68
    t.csvSecondPictureWrongType = u"A második kép nem megfelelő típusu kép!"_s; // 69
    t.csvSecondPictureLoadFailed = u"A második képet nem sikerült betölteni!"_s; // 70
    t.csvThirdPictureWrongType = u"A harmadik kép nem megfelelő típusu kép!"_s; // 71
    t.csvThirdPictureLoadFailed = u"A harmadik képet nem sikerült betölteni!"_s; // 72
    t.csvFourthPictureWrongType = u"A negyedik kép nem megfelelő típusu!"_s; // 73
    t.csvFourthPictureLoadFailed = u"A negyedik képet nem sikerült betölteni!"_s; // 74
}

// Fee calculation
void fillFeeTexts(MessageTable& t)
{
    t.feeListingCountSuffix = u" aukcióból"_s; // 75
    t.feeForintSuffix = u" Ft."_s; // 76
    t.feeClosedAuctionLabel = u"db Zárt aukció - "_s; // 77
    t.feeBestOfferLabel = u"db Én ajánlatom - "_s; // 78
    t.feeTotalPrefix = u"Összesen: "_s; // 79
    t.feeWindowCaption = u"Feltöltés után fizetendő"_s; // 80
    t.feeCancelUploadButton = u"Feltöltés megszakítása"_s; // 81
    t.feeOkButton = u"OK"_s; // 82
    t.feePaidCategoryLabel = u"db Fizetős feltöltés - "_s; // 83
    t.feeUploadFeeLabel = u"db Feltöltési díj - "_s; // 84
    t.feeHiddenMinimumPriceLabel = u"db Minimálár* - "_s; // 85
    t.feeHiddenMinimumPriceNote =
        u"*Csak akkor fizetendő, ha a max. licit nem éri el a minimumárat"_s; // 86
    t.feeBoldMarlioLabel = u"db Félkövér (Marlio) - "_s; // 87
    t.feeTopOfListMarlioLabel = u"db Lista elejére (Marlio) - "_s; // 88
    t.feeFrameMarlioLabel = u"db Keretezés (Marlio) - "_s; // 89
    t.feeColourBackgroundMarlioLabel = u"db Színes háttér (Marlio) - "_s; // 90
    t.feeFiveMinutesMarlioLabel = u"db Öt perces hosszabbítás (Marlio) - "_s; // 91
    t.feeMainPageMarlioLabel = u"db Főoldali kiemelés (Marlio) - "_s; // 92
    t.feeSubtitleMarlioLabel = u"db Alcím (Marlio) - "_s; // 93
    t.feeGiftIconMarlioLabel = u"db Terméknév melletti ikon (Marlio) - "_s; // 94
    t.feeHideBiddersMarlioLabel = u"db Licitálók elrejtése (Marlio) - "_s; // 95
    t.feeMainCategoryPageMarlioLabel = u"db Főkategória oldali kiemelés (Marlio) - "_s; // 96
    t.feePreListingMarlioLabel = u"db Indulás előtti listázás (Marlio) - "_s; // 97
    t.feeBoldKufrixLabel = u"db Félkövér (Kufrix) - "_s; // 98
    t.feeTopOfListKufrixLabel = u"db Lista elejére (Kufrix) - "_s; // 99
    t.feeFrameKufrixLabel = u"db Keretezés (Kufrix) - "_s; // 100
    t.feeColourBackgroundKufrixLabel = u"db Színes háttér (Kufrix) - "_s; // 101
    t.feeFiveMinutesKufrixLabel = u"db Öt perces hosszabbítás (Kufrix) - "_s; // 102
    t.feeMainPageKufrixLabel = u"db Főoldali kiemelés (Kufrix) - "_s; // 103
    t.feeSubtitleKufrixLabel = u"db Alcím (Kufrix) - "_s; // 104
    t.feeHideBiddersKufrixLabel = u"db Licitálók elrejtése (Kufrix) - "_s; // 105
    t.feeMainCategoryPageKufrixLabel = u"db Főkategória oldali kiemelés (Kufrix) - "_s; // 106
    t.feePreListingKufrixLabel = u"db Indulás előtti listázás (Kufrix) - "_s; // 107
}

// Column chooser, download kinds, upload staggering, templates
void fillColumnChooserDownloadAndTemplateTexts(MessageTable& t)
{
    t.columnChooserHiddenLabel = u"Nem látható elemek:"_s; // 108
    t.columnChooserVisibleLabel = u"Látható elemek:"_s; // 109
    t.columnChooserCaption = u"Oszlopok megjelenítése"_s; // 110
    t.cancelButtonColumnChooser = u"Mégse"_s; // 111
    t.okButtonColumnChooser = u"OK"_s; // 112
    t.columnChooserUpButton = u"fel"_s; // 113
    t.columnChooserDownButton = u"le"_s; // 114
    t.downloadWindowCaption = u"Termékek letöltése"_s; // 115
    t.downloadAllProducts = u"Összes termék letöltése"_s; // 116
    t.downloadSellingProducts = u"Eladó áruk letöltése"_s; // 117
    t.downloadBidProducts = u"Licitált áruk letöltése"_s; // 118
    t.downloadSoldProducts = u"Eladott termékek letöltése"_s; // 119
    t.downloadExpiredProducts = u"Lejárt termékek letöltése"_s; // 120
    t.cancelButtonPriceDownload = u"Mégse"_s; // 121
    t.priceDownloadButton = u"Letöltés"_s; // 122
    t.uploadStaggerCaption = u"Aukció feltöltés - Eltolás"_s; // 123
    t.uploadStaggerQuestionStart = u"A nem idozített aukciók egymáshoz képest"_s; // 124
    t.uploadStaggerQuestionEnd = u"induljanak el."_s; // 125
    t.uploadStaggerAtOnce = u"egyszerre"_s; // 126
    t.uploadStagger5Minutes = u"5 perces eltolással"_s; // 127
    t.uploadStagger10Minutes = u"10 perces eltolással"_s; // 128
    t.uploadStagger30Minutes = u"30 perces eltolással"_s; // 129
    t.uploadStagger1Minute = u"1 perces eltolással"_s; // 130
    t.templateListCaption = u"Sablonok"_s; // 131
    t.templateLoadButton = u"Sablon betöltése"_s; // 132
    t.templateMakeDefaultButton = u"Alapértelmezettnek"_s; // 133
    t.templateDeleteButton = u"Töröl"_s; // 134
    t.templateRenameButton = u"Átnevez"_s; // 135
    t.templateCloseButton = u"Bezár"_s; // 136
    t.templateNameColumn = u"Sablon név"_s; // 137
    t.templateSaveCaption = u"Sablon mentése"_s; // 138
    t.cancelButtonTemplateName = u"Mégse"_s; // 139
    t.okButtonTemplateName = u"Ok"_s; // 140
}

// Listing editor and bulk modification
void fillEditorAndBulkTexts(MessageTable& t)
{
    t.editorCategoryMissing = u"Kérem válasszon ki egy kategóriát!"_s; // 141
    t.editorProductNameMissing = u"Kérem adja meg a termék megnevezését!"_s; // 142
    t.editorPictureInvalid = u"Nem megfelelő kép!"_s; // 143
    t.editorCaption = u"Aukció adatai"_s; // 144
    t.editorSaveAsTemplateButton = u"Mentés Sablonként"_s; // 145
    t.editorLoadDefaultTemplateButton = u"Alapértelmezett betöltése"_s; // 146
    t.editorTemplatesButton = u"Sablonok"_s; // 147
    t.editorNextButton = u"Tovább >>"_s; // 148
    t.editorSaveButton = u"Mentés"_s; // 149
    t.cancelButtonEditor = u"Mégse"_s; // 150
    t.editorBackButton = u"<< Vissza"_s; // 151
    t.editorGoodsTypeWarrantyGroup = u"Áru típusa, garancia"_s; // 152
    t.editorLocationGroup = u"Áru lelőhelye"_s; // 153
    t.editorDeliveryCostGroup = u"Szállítási költség"_s; // 154
    t.editorPaymentGroup = u"Fizetési mód"_s; // 155
    t.editorHighlightsGroup = u"Kiemelések"_s; // 156
    t.editorAuctionTypeGroup = u"Aukció típusa"_s; // 157
    t.editorTimingGroup = u"Időzítés"_s; // 158
    t.editorAdultsOnly = u"18 éven felülieknek"_s; // 159
    t.editorProductNameLabel = u"Áru neve:"_s; // 160
    t.editorCategoryLabel = u"Kategória:"_s; // 161
    t.editorNameLengthHint = u"(max 50 karakter)"_s; // 162
    t.editorEditTab = u"Szerkesztés"_s; // 163
    t.editorHtmlEditTab = u"HTML szerkesztés"_s; // 164
    t.editorHtmlViewTab = u"HTML nézet"_s; // 165
    t.editorConditionNew = u"Új"_s; // 166
    t.editorConditionUsed = u"Használt"_s; // 167
    t.editorYes = u"Igen"_s; // 168
    t.editorNo = u"Nem"_s; // 169
    t.editorDeliveryFlexible = u"Rugalmas"_s; // 170
    t.editorNormalAuction = u"Hagyományos árverés "_s; // 171
    t.editorDutchAuction = u"Holland aukció "_s; // 172
    t.editorFixPriceSale = u"Fix áras értékesítés"_s; // 173
    t.editorCountryLabel = u"Ország:"_s; // 174
    t.editorRegionLabel = u"Megye:"_s; // 175
    t.searchFieldStartPrice = u"Kikiáltási ár"_s; // 176
    t.editorQuantityLabel = u"Darabszám"_s; // 177
    t.editorBidIncrementLabel = u"Licitlépcső"_s; // 178
    t.searchFieldFixPrice = u"Fix / Villám ár"_s; // 179
    t.searchFieldMinimumPrice = u"Minimál ár"_s; // 180
    t.editorPiecesUnit = u"db"_s; // 181
    t.editorForintUnit = u"Ft"_s; // 182
    t.editorMinimumPricePublic = u"Nyilvános"_s; // 183
    t.editorRelistCountLabel = u"Hosszabbítások száma"_s; // 184
    t.editorStartOnUpload = u"Feltöltéskor indul"_s; // 185
    t.editorDurationLabel = u"Időtartam"_s; // 186
    t.editorPaymentBankTransfer = u"Banki átutalás"_s; // 187
    t.editorPaymentCashOnDelivery = u"Postai utánvétel"_s; // 188
    t.editorPaymentCourier = u"Futárszolgálat"_s; // 189
    t.editorPaymentCash = u"Készpénz"_s; // 190
    t.editorHighlightBold = u"Félkövér"_s; // 191
    t.editorHighlightTopOfList = u"Listázások elejére"_s; // 192
    t.editorHighlightFiveMinutes = u"5 perces termékhosszabbítás"_s; // 193
    t.editorHighlightGiftIcon = u"Ajándék ikon"_s; // 194
    t.editorHighlightClosedAuction = u"Zárt aukció"_s; // 195
    t.editorHighlightFrame = u"Bekeretezés"_s; // 196
    t.editorHighlightHideBidders = u"Licitálók elrejtése"_s; // 197
    t.editorHighlightMainPage = u"Kiemelés a főoldalra"_s; // 198
    t.editorHighlightColourBackground = u"Színes háttér"_s; // 199
    t.editorPictureDelete = u"töröl"_s; // 200
    t.editorPictureLeft = u"balra"_s; // 201
    t.editorPictureRight = u"jobbra"_s; // 202
    t.editorPictureNew = u"új kép"_s; // 203
    t.bulkCaption = u"Tömeges módosítás"_s; // 204
    t.bulkCategoriesButton = u"Kategóriák"_s; // 205
    t.bulkOtherDataButton = u"Egyéb adatok"_s; // 206
    t.bulkModifyButton = u"Módosítás"_s; // 207
    t.bulkFinishButton = u"Befejezés"_s; // 208
    t.cancelButtonSettings = u"Mégse"_s; // 209
    t.bulkFieldColumn = u"Mező"_s; // 210
    t.bulkOperationColumn = u"Művelet"_s; // 211
    t.bulkValueColumn = u"Érték"_s; // 212
    t.bulkCategoriesLabel = u"Kategóriák"_s; // 213
    t.bulkNewRowButton = u"Új adat"_s; // 214
    t.bulkDeleteLastRowButton = u"Utolsó törlése"_s; // 215
    t.bulkHighlightsButton = u"Kiemelések, leírás"_s; // 216
    t.askSaveDatabase = u"Szeretné menteni az adatbázist?"_s; // 217
    t.editorDeliveryTemplateMissing = u"Nem adott meg Fizetési szállítási sablont!"_s; // 218
    t.editorProductTypeMissing = u"Nem adta meg a termék típusát!"_s; // 219
    t.editorDeliveryPayerMissing = u"Nem adta meg a szállítási költségek viselőjét!"_s; // 220
    t.editorAuctionTypeMissing = u"Nem adta meg az aukció típusát!"_s; // 221
    t.editorCountryMissing = u"Kérem adja meg az országot!"_s; // 222
    t.editorRegionMissing = u"Kérem adja meg a megyét!"_s; // 223
    t.editorQuantityInvalid = u"Kérem valós mennyiséget adjon meg!"_s; // 224
    t.editorStartPriceInvalid = u"Kérem valós kikiáltási árat adjon meg!"_s; // 225
    t.editorMinimumPriceInvalid = u"Kérem valós minimál árat adjon meg!"_s; // 226
    t.editorFixPriceInvalid = u"Kérem valós fix/villám árat adjon meg!"_s; // 227
    t.editorBidIncrementInvalid = u"Kérem valós licitlépcsőt adjon meg!"_s; // 228
    t.editorRelistCountInvalid = u"Kérem valós hosszabbítási számot adjon meg!"_s; // 229
    t.noListingSelected = u"Nincs kijelölt aukció!"_s; // 230
    t.editorHtmlModified = u"Módosítva lett a HTML dokumentum"_s; // 231
    t.bulkModeNotChosen = u"Nem választottad ki a módosítás módját!"_s; // 232
}

// Login extras, exports, sold items, delivery templates and notices
void fillLaterTexts(MessageTable& t, const QString& siteBaseUrl)
{
    t.loginRememberPassword = u"Jelszó elmentése"_s; // 233
    t.costCuriosityQuestion = u"Kiváncsi a költségekre?"_s; // 234
    t.autoLoadDatabaseHint =
        u"Amennyiben az exe file-al megegyező könyvtárba\r\n"
        u"a felhasználónevén elment egy adatbázist,\r\n"
        u"akkor az indításkor automatikusan betöltésre kerül"_s; // 235
    t.newVersionAvailable =
        u"Az alkalmazás újabb verziója elérhető a weboldalon\r\n"
        u"Kérem töltse le és telepítse!\r\n"_s
        + siteBaseUrl + u"/info/letoltes"_s; // 236
    t.csvExportEditingPrefix = u"A szerkesztés alatt lévő aukciók "_s; // 237
    t.csvExportWaitingPrefix = u"A feltöltésre váró aukciók "_s; // 238
    t.csvExportUploadedPrefix = u"A feltöltött aukciók "_s; // 239
    t.csvExportSearchResultPart = u"keresési eredményének "_s; // 240
    t.csvExportDone = u"exportálása megtörtént!"_s; // 241
    t.editorSubtitleLabel = u"Alcím: "_s; // 242
    t.editorSubtitleChargeable = u"Díjköteles!"_s; // 243
    t.editorBestOfferLabel = u"Az én ajánlatom"_s; // 244
    t.bulkBestOfferAutoAccept = u" Automatikus elfogadás"_s; // 245
    t.editorBestOfferThresholdLabel =
        u"A fix ár hány %-nál nem lehet kisebb az ajánlati ár: "_s; // 246
    t.csvBestOfferInvalid = u"Érvénytelen ajánlat (75-100 közti érték az elfogadott)"_s; // 247
    t.downloadStartDateFilter = u"Aukció kezdeti dátum szűrése"_s; // 248
    t.downloadDateFromLabel = u"Tól:"_s; // 249
    t.downloadDateToLabel = u"Ig:"_s; // 250
    t.settingsRefreshHeading = u"Frissítési adatok megadása"_s; // 251
    t.settingsRefreshFrequencyLabel = u"Frissítési gyakoriság:"_s; // 252
    t.settingsOnlineCorrection = u" Szerkeszés online javítása"_s; // 253
    t.databaseMadeDefault = u"Az adatbázis alapértelmezetté tétele megtörtént"_s; // 254
    t.mainTitleLoggedIn = u"BrontalQor [Bejelentkezve]"_s; // 255
    t.mainTitleLoggedOut = u"BrontalQor [Kijelentkezve]"_s; // 256
    t.soldItemsHeading = u"Eladott termékeim"_s; // 257
    t.columnSoldCode = u"Kód"_s; // 258
    t.columnBuyerUserName = u"Vevő felhasználónév"_s; // 259
    t.columnBuyerName = u"Vevőnév"_s; // 260
    t.columnBuyerEmail = u"Vevő e-mail cím"_s; // 261
    t.columnBuyerAddress = u"Vevő cím"_s; // 262
    t.columnBuyerPhone = u"Vevő telefonszám"_s; // 263
    t.columnDealingMode = u"Lebonyolítás módja"_s; // 264
    t.columnStatus = u"Státusz"_s; // 265
    t.columnComment = u"Megjegyzés"_s; // 266
    t.columnSalePrice = u"Vételár"_s; // 267
    t.soldItemsExportDone = u"Az eladott termékek adatainak exportálása megtörtént"_s; // 268
    t.searchFieldBuyerUserName = u"Vevő felhasználóneve"_s; // 269
    t.searchFieldBuyerName = u"Vevő neve"_s; // 270
    t.searchFieldBuyerEmail = u"Vevő e-mail címe"_s; // 271
    t.searchFieldBuyerAddress = u"Vevő címe"_s; // 272
    t.searchFieldDescription = u"Leírás"_s; // 273
    t.soldDownloadDoneSuffix = u" db aukció letöltése sikerrel befejeződött"_s; // 274
    t.columnAuctionEnd = u"Aukció vége"_s; // 275
    t.databaseWrongTable =
        u"Nem megfelelő adatbázisfile!\r\n"
        u"(Az aukció kezelő file-ja nem nyitható meg az aukciókövetőben!)"_s; // 276
    t.invalidCategory = u"Érvénytelen kategória"_s; // 277
    t.csvRecordEndMissing = u"Hiányzó sorlezáró elem (/*)"_s; // 278
    t.downloadInterruptedSuffix =
        u" sz. terméknél a letöltés a hálózat és/vagy szerver foglaltsága miatt "
        u"megszakadt!\r\nA következő letöltés indításakor az innen folytatható!"_s; // 279
    t.downloadResumeQuestion =
        u"Előzőleg a termékek letöltése hálózati okokból megszakadt!\r\n"
        u"Szeretné folytatni azt a letöltést?"_s; // 280
    t.unlistedText = QString(); // 281: wording not known; kept empty so the numbering stays aligned
    t.editorCategoryPropertiesButton = u"Kategóriaspec. tulajdonságok"_s; // 282
    t.csvExportExtraColumnNote =
        u"Plusz adatok is bekerültek a táblázat 23. oszlopába, ezekkel nem kell "
        u"foglalkozni."_s; // 283
    t.paymentPendra = u"Pendra"_s; // 284
    t.fixPriceOneForintNotAllowed = u"Nem indiítható fix áras aukció 1 ft-tal"_s; // 285
    t.closedAuctionOneForintNotAllowed =
        u"Nem lehet 1 ft-os minimálár nélküli aukció zárt"_s; // 286
    t.priceDownloadUserCodeLabel = u"Felhasználókód"_s; // 287
    t.downloadUserCodeInvalid = u"Hibás felhasználókód"_s; // 288
    t.dutchAuctionDiscontinued = u"Már nem létezik holland aukció"_s; // 289
    t.editorDeliveryPaymentGroup = u"Szállítási és fizetési feltételek"_s; // 290
    t.editorDownloadDeliveryTemplates = u"Szállítási sablonok letöltése"_s; // 291
    t.deliveryTemplatesDownloaded = u"Szállítási sablonok sikeresen letöltésre kerültek"_s; // 292
    t.noDeliveryTemplates = u"Egyetlen szállítási sablonod sincs, létrehozni a "_s + siteBaseUrl
        + u"/item/mod/delivey_template/index.php"_s + u" címen tudsz!"_s; // 293
    t.downloadAttemptFailed = u"Sikertelen letöltési kísérlet"_s; // 294
    t.editorWarrantyLabel = u"Garancia:"_s; // 295
    t.deliveryDetailsHeading = u"Fizetés és szállítás részletei:"_s; // 296
    t.deliveryTemplatePropertiesHeading =
        u"Szállítási és fizetési sablon tulajdonságai: \r\n"_s; // 297
    t.deliveryMethodsHeading = u"Szállítási módok: \r\n"_s; // 298
    t.deliveryQuantityDiscount = u"Mennyiségi kedvezmény: "_s; // 299
    t.deliveryPriceDiscount = u"Ár alapú kedvezmény: "_s; // 300
    t.deliveryFromPiecesSuffix = u". db-tól: "_s; // 301
    t.deliveryForintPerPiece = u" Ft/db "_s; // 302
    t.deliveryFromForint = u" Ft-tól "_s; // 303
    t.deliveryForint = u" Ft "_s; // 304
    t.deliveryCommentHeading = u"Megjegyzés: \r\n"_s; // 305
    t.deliveryBaseFeeLabel = u" Alapdíj: "_s; // 306
    t.deliveryNotGiven = u"Nincs megadva "_s; // 307
    t.deliveryFree = u"Ingyenes "_s; // 308
    t.editorChooseOne = u"Válasszon!"_s; // 309
    t.editorWarrantyRequired = u"Garanciaválasztás kötelező!"_s; // 310
    t.editorRequiredCategoryProperties =
        u"Kötelező kategóriaspecifikus tulajdonságok vannak!"_s; // 311
    t.deliveryTemplateIdLabel = u"A sablon azonosítója: "_s; // 312
    t.uploadShutDownWhenDone = u"A számítógép kikapcsolása ha végzett"_s; // 313
    t.editorSiteRequired = u"Legalább egy site választása kötelező!"_s; // 314
    t.feeExchangeLabel = u"Cseretermék"_s; // 315
    t.feeValueLimitedExchangeLabel = u"Értéklimitált cseretermék"_s; // 316
    t.durationUntilSold = u"Amíg el nem adom"_s; // 317
    t.startupWebshopNotice =
        u"Amennyiben rendelkezik saját webshoppal, abban az esetben érdemes a termékek "
        u"feltöltését és frissítését automatizálni egy egyszerű adatexportálással.\r\n"
        u"Ezzel lényegesen leegyszerűsítheti, és meggyorsíthatja termékeinek feltöltését "
        u"a Marliora, így elsősorban időt és pénzt is spórolhat magának.\r\n"
        u"A lehetőségről további információkat tudhat meg ezen az oldalon: "_s
        + siteBaseUrl + u"/item/upload/"_s
        + u" (bejelentkezés szükséges).\r\n\r\n"
          u"Amennyiben szeretné, hogy többet ne jelenjen meg ez az üzenet, kattintson a "
          u"\"Nem\" gombra!"_s; // 318
    t.editorPlaceLabel = u"Település/Kerület:"_s; // 319
    t.editorFreeDeliveryLabel = u"Ingyenes szállítást vállalok:"_s; // 320
    t.editorDeliveryTemplateLabel = u"Szállítási sablon:"_s; // 321
    t.feeHiddenMinimumPriceMarlioLabel = u"db Minimálár* (Marlio) - "_s; // 322
    t.feeHiddenMinimumPriceKufrixLabel = u"db Minimálár* (Kufrix) - "_s; // 323
}

// Every text member in table order; languageCode is not part of it.
constexpr QString MessageTable::*kTableOrder[] = {
    &MessageTable::welcomeUserPrefix, // 1
    &MessageTable::welcomeGreeting, // 2
    &MessageTable::loginWrongCredentials, // 3
    &MessageTable::loginAccountDisabled, // 4
    &MessageTable::errorCaptionExclaimed, // 5
    &MessageTable::userNameLabel, // 6
    &MessageTable::passwordLabel, // 7
    &MessageTable::cancelButtonLogin, // 8
    &MessageTable::loginCaption, // 9
    &MessageTable::fileOpenErrorPrefix, // 10
    &MessageTable::databaseFileOpenError, // 11
    &MessageTable::databaseFileWrongKind, // 12
    &MessageTable::searchCompareLess, // 13
    &MessageTable::searchCompareEqual, // 14
    &MessageTable::searchCompareGreater, // 15
    &MessageTable::searchTextContains, // 16
    &MessageTable::searchTextEquals, // 17
    &MessageTable::searchTextNotContains, // 18
    &MessageTable::columnCategory, // 19
    &MessageTable::columnProductName, // 20
    &MessageTable::columnQuantity, // 21
    &MessageTable::columnGoodsType, // 22
    &MessageTable::columnAuctionType, // 23
    &MessageTable::columnStartPrice, // 24
    &MessageTable::columnMinimumPrice, // 25
    &MessageTable::columnFixPrice, // 26
    &MessageTable::columnBidIncrement, // 27
    &MessageTable::columnRelistCount, // 28
    &MessageTable::columnDescription, // 29
    &MessageTable::columnUnusedCaption, // 30
    &MessageTable::columnStartTime, // 31
    &MessageTable::columnDuration, // 32
    &MessageTable::columnDeliveryCost, // 33
    &MessageTable::columnRegion, // 34
    &MessageTable::columnCountry, // 35
    &MessageTable::columnPayment, // 36
    &MessageTable::columnAdultFlag, // 37
    &MessageTable::columnFeatures, // 38
    &MessageTable::columnMistake, // 39
    &MessageTable::columnSubtitle, // 40
    &MessageTable::columnBestOfferPercent, // 41
    &MessageTable::columnBestOfferAutoAccept, // 42
    &MessageTable::saveAsDoneStart, // 43
    &MessageTable::saveAsDoneMiddle, // 44
    &MessageTable::saveAsFailedStart, // 45
    &MessageTable::saveAsFailedMiddle, // 46
    &MessageTable::databaseLoadConnectError, // 47
    &MessageTable::databaseLoadWrongKind, // 48
    &MessageTable::pictureNotJpeg, // 49
    &MessageTable::confirmDeleteSelected, // 50
    &MessageTable::confirmDeletePrefix, // 51
    &MessageTable::blobFieldNotJpeg, // 52
    &MessageTable::csvTooFewFields, // 53
    &MessageTable::csvPaymentMissing, // 54
    &MessageTable::csvProductTypeMissing, // 55
    &MessageTable::csvDeliveryPayerMissing, // 56
    &MessageTable::csvCountryMissing, // 57
    &MessageTable::csvCategoryMissing, // 58
    &MessageTable::csvRegionMissing, // 59
    &MessageTable::csvProductNameMissing, // 60
    &MessageTable::csvQuantityInvalid, // 61
    &MessageTable::csvStartPriceInvalid, // 62
    &MessageTable::csvMinimumPriceInvalid, // 63
    &MessageTable::csvFixPriceInvalid, // 64
    &MessageTable::csvBidIncrementInvalid, // 65
    &MessageTable::csvRelistCountInvalid, // 66
    &MessageTable::csvFirstPictureWrongType, // 67
    &MessageTable::csvFirstPictureLoadFailed, // 68
    &MessageTable::csvSecondPictureWrongType, // 69
    &MessageTable::csvSecondPictureLoadFailed, // 70
    &MessageTable::csvThirdPictureWrongType, // 71
    &MessageTable::csvThirdPictureLoadFailed, // 72
    &MessageTable::csvFourthPictureWrongType, // 73
    &MessageTable::csvFourthPictureLoadFailed, // 74
    &MessageTable::feeListingCountSuffix, // 75
    &MessageTable::feeForintSuffix, // 76
    &MessageTable::feeClosedAuctionLabel, // 77
    &MessageTable::feeBestOfferLabel, // 78
    &MessageTable::feeTotalPrefix, // 79
    &MessageTable::feeWindowCaption, // 80
    &MessageTable::feeCancelUploadButton, // 81
    &MessageTable::feeOkButton, // 82
    &MessageTable::feePaidCategoryLabel, // 83
    &MessageTable::feeUploadFeeLabel, // 84
    &MessageTable::feeHiddenMinimumPriceLabel, // 85
    &MessageTable::feeHiddenMinimumPriceNote, // 86
    &MessageTable::feeBoldMarlioLabel, // 87
    &MessageTable::feeTopOfListMarlioLabel, // 88
    &MessageTable::feeFrameMarlioLabel, // 89
    &MessageTable::feeColourBackgroundMarlioLabel, // 90
    &MessageTable::feeFiveMinutesMarlioLabel, // 91
    &MessageTable::feeMainPageMarlioLabel, // 92
    &MessageTable::feeSubtitleMarlioLabel, // 93
    &MessageTable::feeGiftIconMarlioLabel, // 94
    &MessageTable::feeHideBiddersMarlioLabel, // 95
    &MessageTable::feeMainCategoryPageMarlioLabel, // 96
    &MessageTable::feePreListingMarlioLabel, // 97
    &MessageTable::feeBoldKufrixLabel, // 98
    &MessageTable::feeTopOfListKufrixLabel, // 99
    &MessageTable::feeFrameKufrixLabel, // 100
    &MessageTable::feeColourBackgroundKufrixLabel, // 101
    &MessageTable::feeFiveMinutesKufrixLabel, // 102
    &MessageTable::feeMainPageKufrixLabel, // 103
    &MessageTable::feeSubtitleKufrixLabel, // 104
    &MessageTable::feeHideBiddersKufrixLabel, // 105
    &MessageTable::feeMainCategoryPageKufrixLabel, // 106
    &MessageTable::feePreListingKufrixLabel, // 107
    &MessageTable::columnChooserHiddenLabel, // 108
    &MessageTable::columnChooserVisibleLabel, // 109
    &MessageTable::columnChooserCaption, // 110
    &MessageTable::cancelButtonColumnChooser, // 111
    &MessageTable::okButtonColumnChooser, // 112
    &MessageTable::columnChooserUpButton, // 113
    &MessageTable::columnChooserDownButton, // 114
    &MessageTable::downloadWindowCaption, // 115
    &MessageTable::downloadAllProducts, // 116
    &MessageTable::downloadSellingProducts, // 117
    &MessageTable::downloadBidProducts, // 118
    &MessageTable::downloadSoldProducts, // 119
    &MessageTable::downloadExpiredProducts, // 120
    &MessageTable::cancelButtonPriceDownload, // 121
    &MessageTable::priceDownloadButton, // 122
    &MessageTable::uploadStaggerCaption, // 123
    &MessageTable::uploadStaggerQuestionStart, // 124
    &MessageTable::uploadStaggerQuestionEnd, // 125
    &MessageTable::uploadStaggerAtOnce, // 126
    &MessageTable::uploadStagger5Minutes, // 127
    &MessageTable::uploadStagger10Minutes, // 128
    &MessageTable::uploadStagger30Minutes, // 129
    &MessageTable::uploadStagger1Minute, // 130
    &MessageTable::templateListCaption, // 131
    &MessageTable::templateLoadButton, // 132
    &MessageTable::templateMakeDefaultButton, // 133
    &MessageTable::templateDeleteButton, // 134
    &MessageTable::templateRenameButton, // 135
    &MessageTable::templateCloseButton, // 136
    &MessageTable::templateNameColumn, // 137
    &MessageTable::templateSaveCaption, // 138
    &MessageTable::cancelButtonTemplateName, // 139
    &MessageTable::okButtonTemplateName, // 140
    &MessageTable::editorCategoryMissing, // 141
    &MessageTable::editorProductNameMissing, // 142
    &MessageTable::editorPictureInvalid, // 143
    &MessageTable::editorCaption, // 144
    &MessageTable::editorSaveAsTemplateButton, // 145
    &MessageTable::editorLoadDefaultTemplateButton, // 146
    &MessageTable::editorTemplatesButton, // 147
    &MessageTable::editorNextButton, // 148
    &MessageTable::editorSaveButton, // 149
    &MessageTable::cancelButtonEditor, // 150
    &MessageTable::editorBackButton, // 151
    &MessageTable::editorGoodsTypeWarrantyGroup, // 152
    &MessageTable::editorLocationGroup, // 153
    &MessageTable::editorDeliveryCostGroup, // 154
    &MessageTable::editorPaymentGroup, // 155
    &MessageTable::editorHighlightsGroup, // 156
    &MessageTable::editorAuctionTypeGroup, // 157
    &MessageTable::editorTimingGroup, // 158
    &MessageTable::editorAdultsOnly, // 159
    &MessageTable::editorProductNameLabel, // 160
    &MessageTable::editorCategoryLabel, // 161
    &MessageTable::editorNameLengthHint, // 162
    &MessageTable::editorEditTab, // 163
    &MessageTable::editorHtmlEditTab, // 164
    &MessageTable::editorHtmlViewTab, // 165
    &MessageTable::editorConditionNew, // 166
    &MessageTable::editorConditionUsed, // 167
    &MessageTable::editorYes, // 168
    &MessageTable::editorNo, // 169
    &MessageTable::editorDeliveryFlexible, // 170
    &MessageTable::editorNormalAuction, // 171
    &MessageTable::editorDutchAuction, // 172
    &MessageTable::editorFixPriceSale, // 173
    &MessageTable::editorCountryLabel, // 174
    &MessageTable::editorRegionLabel, // 175
    &MessageTable::searchFieldStartPrice, // 176
    &MessageTable::editorQuantityLabel, // 177
    &MessageTable::editorBidIncrementLabel, // 178
    &MessageTable::searchFieldFixPrice, // 179
    &MessageTable::searchFieldMinimumPrice, // 180
    &MessageTable::editorPiecesUnit, // 181
    &MessageTable::editorForintUnit, // 182
    &MessageTable::editorMinimumPricePublic, // 183
    &MessageTable::editorRelistCountLabel, // 184
    &MessageTable::editorStartOnUpload, // 185
    &MessageTable::editorDurationLabel, // 186
    &MessageTable::editorPaymentBankTransfer, // 187
    &MessageTable::editorPaymentCashOnDelivery, // 188
    &MessageTable::editorPaymentCourier, // 189
    &MessageTable::editorPaymentCash, // 190
    &MessageTable::editorHighlightBold, // 191
    &MessageTable::editorHighlightTopOfList, // 192
    &MessageTable::editorHighlightFiveMinutes, // 193
    &MessageTable::editorHighlightGiftIcon, // 194
    &MessageTable::editorHighlightClosedAuction, // 195
    &MessageTable::editorHighlightFrame, // 196
    &MessageTable::editorHighlightHideBidders, // 197
    &MessageTable::editorHighlightMainPage, // 198
    &MessageTable::editorHighlightColourBackground, // 199
    &MessageTable::editorPictureDelete, // 200
    &MessageTable::editorPictureLeft, // 201
    &MessageTable::editorPictureRight, // 202
    &MessageTable::editorPictureNew, // 203
    &MessageTable::bulkCaption, // 204
    &MessageTable::bulkCategoriesButton, // 205
    &MessageTable::bulkOtherDataButton, // 206
    &MessageTable::bulkModifyButton, // 207
    &MessageTable::bulkFinishButton, // 208
    &MessageTable::cancelButtonSettings, // 209
    &MessageTable::bulkFieldColumn, // 210
    &MessageTable::bulkOperationColumn, // 211
    &MessageTable::bulkValueColumn, // 212
    &MessageTable::bulkCategoriesLabel, // 213
    &MessageTable::bulkNewRowButton, // 214
    &MessageTable::bulkDeleteLastRowButton, // 215
    &MessageTable::bulkHighlightsButton, // 216
    &MessageTable::askSaveDatabase, // 217
    &MessageTable::editorDeliveryTemplateMissing, // 218
    &MessageTable::editorProductTypeMissing, // 219
    &MessageTable::editorDeliveryPayerMissing, // 220
    &MessageTable::editorAuctionTypeMissing, // 221
    &MessageTable::editorCountryMissing, // 222
    &MessageTable::editorRegionMissing, // 223
    &MessageTable::editorQuantityInvalid, // 224
    &MessageTable::editorStartPriceInvalid, // 225
    &MessageTable::editorMinimumPriceInvalid, // 226
    &MessageTable::editorFixPriceInvalid, // 227
    &MessageTable::editorBidIncrementInvalid, // 228
    &MessageTable::editorRelistCountInvalid, // 229
    &MessageTable::noListingSelected, // 230
    &MessageTable::editorHtmlModified, // 231
    &MessageTable::bulkModeNotChosen, // 232
    &MessageTable::loginRememberPassword, // 233
    &MessageTable::costCuriosityQuestion, // 234
    &MessageTable::autoLoadDatabaseHint, // 235
    &MessageTable::newVersionAvailable, // 236
    &MessageTable::csvExportEditingPrefix, // 237
    &MessageTable::csvExportWaitingPrefix, // 238
    &MessageTable::csvExportUploadedPrefix, // 239
    &MessageTable::csvExportSearchResultPart, // 240
    &MessageTable::csvExportDone, // 241
    &MessageTable::editorSubtitleLabel, // 242
    &MessageTable::editorSubtitleChargeable, // 243
    &MessageTable::editorBestOfferLabel, // 244
    &MessageTable::bulkBestOfferAutoAccept, // 245
    &MessageTable::editorBestOfferThresholdLabel, // 246
    &MessageTable::csvBestOfferInvalid, // 247
    &MessageTable::downloadStartDateFilter, // 248
    &MessageTable::downloadDateFromLabel, // 249
    &MessageTable::downloadDateToLabel, // 250
    &MessageTable::settingsRefreshHeading, // 251
    &MessageTable::settingsRefreshFrequencyLabel, // 252
    &MessageTable::settingsOnlineCorrection, // 253
    &MessageTable::databaseMadeDefault, // 254
    &MessageTable::mainTitleLoggedIn, // 255
    &MessageTable::mainTitleLoggedOut, // 256
    &MessageTable::soldItemsHeading, // 257
    &MessageTable::columnSoldCode, // 258
    &MessageTable::columnBuyerUserName, // 259
    &MessageTable::columnBuyerName, // 260
    &MessageTable::columnBuyerEmail, // 261
    &MessageTable::columnBuyerAddress, // 262
    &MessageTable::columnBuyerPhone, // 263
    &MessageTable::columnDealingMode, // 264
    &MessageTable::columnStatus, // 265
    &MessageTable::columnComment, // 266
    &MessageTable::columnSalePrice, // 267
    &MessageTable::soldItemsExportDone, // 268
    &MessageTable::searchFieldBuyerUserName, // 269
    &MessageTable::searchFieldBuyerName, // 270
    &MessageTable::searchFieldBuyerEmail, // 271
    &MessageTable::searchFieldBuyerAddress, // 272
    &MessageTable::searchFieldDescription, // 273
    &MessageTable::soldDownloadDoneSuffix, // 274
    &MessageTable::columnAuctionEnd, // 275
    &MessageTable::databaseWrongTable, // 276
    &MessageTable::invalidCategory, // 277
    &MessageTable::csvRecordEndMissing, // 278
    &MessageTable::downloadInterruptedSuffix, // 279
    &MessageTable::downloadResumeQuestion, // 280
    &MessageTable::unlistedText, // 281
    &MessageTable::editorCategoryPropertiesButton, // 282
    &MessageTable::csvExportExtraColumnNote, // 283
    &MessageTable::paymentPendra, // 284
    &MessageTable::fixPriceOneForintNotAllowed, // 285
    &MessageTable::closedAuctionOneForintNotAllowed, // 286
    &MessageTable::priceDownloadUserCodeLabel, // 287
    &MessageTable::downloadUserCodeInvalid, // 288
    &MessageTable::dutchAuctionDiscontinued, // 289
    &MessageTable::editorDeliveryPaymentGroup, // 290
    &MessageTable::editorDownloadDeliveryTemplates, // 291
    &MessageTable::deliveryTemplatesDownloaded, // 292
    &MessageTable::noDeliveryTemplates, // 293
    &MessageTable::downloadAttemptFailed, // 294
    &MessageTable::editorWarrantyLabel, // 295
    &MessageTable::deliveryDetailsHeading, // 296
    &MessageTable::deliveryTemplatePropertiesHeading, // 297
    &MessageTable::deliveryMethodsHeading, // 298
    &MessageTable::deliveryQuantityDiscount, // 299
    &MessageTable::deliveryPriceDiscount, // 300
    &MessageTable::deliveryFromPiecesSuffix, // 301
    &MessageTable::deliveryForintPerPiece, // 302
    &MessageTable::deliveryFromForint, // 303
    &MessageTable::deliveryForint, // 304
    &MessageTable::deliveryCommentHeading, // 305
    &MessageTable::deliveryBaseFeeLabel, // 306
    &MessageTable::deliveryNotGiven, // 307
    &MessageTable::deliveryFree, // 308
    &MessageTable::editorChooseOne, // 309
    &MessageTable::editorWarrantyRequired, // 310
    &MessageTable::editorRequiredCategoryProperties, // 311
    &MessageTable::deliveryTemplateIdLabel, // 312
    &MessageTable::uploadShutDownWhenDone, // 313
    &MessageTable::editorSiteRequired, // 314
    &MessageTable::feeExchangeLabel, // 315
    &MessageTable::feeValueLimitedExchangeLabel, // 316
    &MessageTable::durationUntilSold, // 317
    &MessageTable::startupWebshopNotice, // 318
    &MessageTable::editorPlaceLabel, // 319
    &MessageTable::editorFreeDeliveryLabel, // 320
    &MessageTable::editorDeliveryTemplateLabel, // 321
    &MessageTable::feeHiddenMinimumPriceMarlioLabel, // 322
    &MessageTable::feeHiddenMinimumPriceKufrixLabel, // 323
};

constexpr bool listsEveryTextOnce()
{
    for (std::size_t i = 0; i < std::size(kTableOrder); ++i) {
        if (kTableOrder[i] == &MessageTable::languageCode)
            return false;
        for (std::size_t j = i + 1; j < std::size(kTableOrder); ++j) {
            if (kTableOrder[i] == kTableOrder[j])
                return false;
        }
    }
    return true;
}

static_assert(std::size(kTableOrder) == 323, "the table has 323 texts");
static_assert(listsEveryTextOnce(), "a text is listed twice in table order");
static_assert(sizeof(MessageTable) == (std::size(kTableOrder) + 1) * sizeof(QString),
              "a text member is missing from the table order");

} // namespace

QStringList MessageTable::inTableOrder() const
{
    QStringList texts;
    texts.reserve(std::size(kTableOrder));
    for (const auto member : kTableOrder)
        texts.append(this->*member);
    return texts;
}

void FillMessageTable(MessageTable& table, const QString& languageCode, const QString& siteBaseUrl)
{
    table = MessageTable();
    table.languageCode = languageCode;
    if (languageCode != u"hu"_s)
        return;

    fillLoginAndFileTexts(table);
    fillSearchAndColumnTexts(table);
    fillDatabaseAndPictureTexts(table);
    fillImportCheckTexts(table);
    fillFeeTexts(table);
    fillColumnChooserDownloadAndTemplateTexts(table);
    fillEditorAndBulkTexts(table);
    fillLaterTexts(table, siteBaseUrl);
}

MessageTable& Messages()
{
    static MessageTable table;
    return table;
}

} // namespace bq
