/*
 * Holds every interface text of the program as its own QString member, along with the language
 * code the texts were filled for. FillMessageTable resets a table and, only for "hu", copies each
 * MessageTableTexts entry into the member that entry points to, putting the site base address
 * where the site placeholder stands. Messages gives out the single process-wide instance that
 * readers share. inTableOrder walks the same entry list to return the texts as a list. Until a
 * fill for "hu" has run, every text member is an empty string.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace bq {

// Every interface text of the program, one named member per use.
struct MessageTable {
    // FillMessageTable sets this before it checks the code, so a table filled for any other code
    // still records that code while all of its texts stay empty.
    QString languageCode;

    // Login and file errors
    QString welcomeUserPrefix; // 1
    // The trailing numbers count the text members in declaration order, up to 323. inTableOrder
    // follows the order of the MessageTableTexts entries instead, so a number matches a list
    // position only while that entry list keeps the same order.
    QString welcomeGreeting; // 2
    QString loginWrongCredentials; // 3
    QString loginAccountDisabled; // 4
    QString errorCaptionExclaimed; // 5
    QString userNameLabel; // 6
    QString passwordLabel; // 7
    QString cancelButtonLogin; // 8
    // Each window has its own cancel-button member (cancelButtonLogin, cancelButtonColumnChooser,
    // cancelButtonPriceDownload, cancelButtonTemplateName, cancelButtonEditor,
    // cancelButtonSettings) rather than one shared text.
    QString loginCaption; // 9
    // Like every text here, this is empty unless the table was filled for "hu"; a message built by
    // appending to this prefix then shows only the appended part.
    QString fileOpenErrorPrefix; // 10
    QString databaseFileOpenError; // 11
    QString databaseFileWrongKind; // 12

    // Search comparisons and listing column captions
    QString searchCompareLess; // 13
    // The three comparison words and the three text-match words are separate members, so each
    // choice of a search condition has its own wording.
    QString searchCompareEqual; // 14
    QString searchCompareGreater; // 15
    QString searchTextContains; // 16
    QString searchTextEquals; // 17
    QString searchTextNotContains; // 18
    // Each listing column caption is its own member; the sold-item captions and columnAuctionEnd
    // are declared much further down, after the editor texts.
    QString columnCategory; // 19
    QString columnProductName; // 20
    QString columnQuantity; // 21
    QString columnGoodsType; // 22
    QString columnAuctionType; // 23
    QString columnStartPrice; // 24
    QString columnMinimumPrice; // 25
    QString columnFixPrice; // 26
    QString columnBidIncrement; // 27
    QString columnRelistCount; // 28
    QString columnDescription; // 29
    QString columnUnusedCaption; // 30
    QString columnStartTime; // 31
    QString columnDuration; // 32
    QString columnDeliveryCost; // 33
    QString columnRegion; // 34
    QString columnCountry; // 35
    QString columnPayment; // 36
    QString columnAdultFlag; // 37
    QString columnFeatures; // 38
    QString columnMistake; // 39
    QString columnSubtitle; // 40
    QString columnBestOfferPercent; // 41
    QString columnBestOfferAutoAccept; // 42

    // Database files, deletion and pictures
    QString saveAsDoneStart; // 43
    // The Start and Middle pieces of the save-as texts are separate members. FillMessageTable
    // replaces only the site placeholder, so a file name or other value has to be joined in
    // between them by concatenation.
    QString saveAsDoneMiddle; // 44
    QString saveAsFailedStart; // 45
    QString saveAsFailedMiddle; // 46
    // When the engine refuses a file, OpenDatabaseFile shows this text followed by the absolute
    // path, a CR LF line break and the engine's own error text. For example: this text, then
    // C:\data\list.db, then the engine message on the next line.
    QString databaseLoadConnectError; // 47
    // OpenDatabaseFile appends the absolute path to this text only when the file is not a database
    // file. A file that opens but lacks the main table is refused with
    // DatabaseTexts::wrongDatabaseFile, not with this member.
    QString databaseLoadWrongKind; // 48
    QString pictureNotJpeg; // 49
    QString confirmDeleteSelected; // 50
    QString confirmDeletePrefix; // 51
    QString blobFieldNotJpeg; // 52

    // Checks of imported rows
    QString csvTooFewFields; // 53
    // One text per rejected field of an imported row. The picture texts below come as a wrong-type
    // and load-failed pair for each of four picture positions, First to Fourth.
    QString csvPaymentMissing; // 54
    QString csvProductTypeMissing; // 55
    QString csvDeliveryPayerMissing; // 56
    QString csvCountryMissing; // 57
    QString csvCategoryMissing; // 58
    QString csvRegionMissing; // 59
    QString csvProductNameMissing; // 60
    QString csvQuantityInvalid; // 61
    QString csvStartPriceInvalid; // 62
    QString csvMinimumPriceInvalid; // 63
    QString csvFixPriceInvalid; // 64
    QString csvBidIncrementInvalid; // 65
    QString csvRelistCountInvalid; // 66
    QString csvFirstPictureWrongType; // 67
    QString csvFirstPictureLoadFailed; // 68
    QString csvSecondPictureWrongType; // 69
    QString csvSecondPictureLoadFailed; // 70
    QString csvThirdPictureWrongType; // 71
    QString csvThirdPictureLoadFailed; // 72
    QString csvFourthPictureWrongType; // 73
    QString csvFourthPictureLoadFailed; // 74

    // Fee calculation
    QString feeListingCountSuffix; // 75
    // The Suffix and Prefix texts are pieces rather than whole sentences; with an unfilled table
    // they are empty and add nothing to what they are joined with.
    QString feeForintSuffix; // 76
    QString feeClosedAuctionLabel; // 77
    QString feeBestOfferLabel; // 78
    QString feeTotalPrefix; // 79
    QString feeWindowCaption; // 80
    QString feeCancelUploadButton; // 81
    QString feeOkButton; // 82
    QString feePaidCategoryLabel; // 83
    QString feeUploadFeeLabel; // 84
    QString feeHiddenMinimumPriceLabel; // 85
    QString feeHiddenMinimumPriceNote; // 86
    // The Marlio and Kufrix labels are separate members for the highlights. The Kufrix list has no
    // gift-icon label, and the hidden-minimum-price pair for both is declared at the very end of
    // the struct.
    QString feeBoldMarlioLabel; // 87
    QString feeTopOfListMarlioLabel; // 88
    QString feeFrameMarlioLabel; // 89
    QString feeColourBackgroundMarlioLabel; // 90
    QString feeFiveMinutesMarlioLabel; // 91
    QString feeMainPageMarlioLabel; // 92
    QString feeSubtitleMarlioLabel; // 93
    QString feeGiftIconMarlioLabel; // 94
    QString feeHideBiddersMarlioLabel; // 95
    QString feeMainCategoryPageMarlioLabel; // 96
    QString feePreListingMarlioLabel; // 97
    QString feeBoldKufrixLabel; // 98
    QString feeTopOfListKufrixLabel; // 99
    QString feeFrameKufrixLabel; // 100
    QString feeColourBackgroundKufrixLabel; // 101
    QString feeFiveMinutesKufrixLabel; // 102
    QString feeMainPageKufrixLabel; // 103
    QString feeSubtitleKufrixLabel; // 104
    QString feeHideBiddersKufrixLabel; // 105
    QString feeMainCategoryPageKufrixLabel; // 106
    QString feePreListingKufrixLabel; // 107

    // Column chooser, download kinds, upload staggering, templates
    QString columnChooserHiddenLabel; // 108
    QString columnChooserVisibleLabel; // 109
    QString columnChooserCaption; // 110
    QString cancelButtonColumnChooser; // 111
    QString okButtonColumnChooser; // 112
    QString columnChooserUpButton; // 113
    QString columnChooserDownButton; // 114
    QString downloadWindowCaption; // 115
    QString downloadAllProducts; // 116
    QString downloadSellingProducts; // 117
    QString downloadBidProducts; // 118
    QString downloadSoldProducts; // 119
    QString downloadExpiredProducts; // 120
    QString cancelButtonPriceDownload; // 121
    QString priceDownloadButton; // 122
    QString uploadStaggerCaption; // 123
    // Start and End pieces of one question. FillMessageTable fills them as they stand, so any
    // value shown between them has to be joined in by concatenation.
    QString uploadStaggerQuestionStart; // 124
    QString uploadStaggerQuestionEnd; // 125
    QString uploadStaggerAtOnce; // 126
    // The one-minute option is declared after the 30-minute one, so these options are not in order
    // of length here.
    QString uploadStagger5Minutes; // 127
    QString uploadStagger10Minutes; // 128
    QString uploadStagger30Minutes; // 129
    QString uploadStagger1Minute; // 130
    QString templateListCaption; // 131
    QString templateLoadButton; // 132
    QString templateMakeDefaultButton; // 133
    QString templateDeleteButton; // 134
    QString templateRenameButton; // 135
    QString templateCloseButton; // 136
    QString templateNameColumn; // 137
    QString templateSaveCaption; // 138
    QString cancelButtonTemplateName; // 139
    QString okButtonTemplateName; // 140

    // Listing editor and bulk modification
    QString editorCategoryMissing; // 141
    // These editor checks parallel the csv* checks for the same fields (quantity, prices, bid
    // increment, relist count). They are separate members, so the two sets can be worded
    // differently.
    QString editorProductNameMissing; // 142
    QString editorPictureInvalid; // 143
    QString editorCaption; // 144
    QString editorSaveAsTemplateButton; // 145
    QString editorLoadDefaultTemplateButton; // 146
    QString editorTemplatesButton; // 147
    QString editorNextButton; // 148
    QString editorSaveButton; // 149
    QString cancelButtonEditor; // 150
    QString editorBackButton; // 151
    QString editorGoodsTypeWarrantyGroup; // 152
    QString editorLocationGroup; // 153
    QString editorDeliveryCostGroup; // 154
    QString editorPaymentGroup; // 155
    QString editorHighlightsGroup; // 156
    QString editorAuctionTypeGroup; // 157
    QString editorTimingGroup; // 158
    QString editorAdultsOnly; // 159
    QString editorProductNameLabel; // 160
    QString editorCategoryLabel; // 161
    QString editorNameLengthHint; // 162
    QString editorEditTab; // 163
    QString editorHtmlEditTab; // 164
    QString editorHtmlViewTab; // 165
    QString editorConditionNew; // 166
    QString editorConditionUsed; // 167
    QString editorYes; // 168
    QString editorNo; // 169
    QString editorDeliveryFlexible; // 170
    QString editorNormalAuction; // 171
    QString editorDutchAuction; // 172
    QString editorFixPriceSale; // 173
    QString editorCountryLabel; // 174
    QString editorRegionLabel; // 175
    QString searchFieldStartPrice; // 176
    QString editorQuantityLabel; // 177
    QString editorBidIncrementLabel; // 178
    QString searchFieldFixPrice; // 179
    QString searchFieldMinimumPrice; // 180
    QString editorPiecesUnit; // 181
    QString editorForintUnit; // 182
    QString editorMinimumPricePublic; // 183
    QString editorRelistCountLabel; // 184
    QString editorStartOnUpload; // 185
    QString editorDurationLabel; // 186
    QString editorPaymentBankTransfer; // 187
    QString editorPaymentCashOnDelivery; // 188
    QString editorPaymentCourier; // 189
    QString editorPaymentCash; // 190
    QString editorHighlightBold; // 191
    QString editorHighlightTopOfList; // 192
    QString editorHighlightFiveMinutes; // 193
    QString editorHighlightGiftIcon; // 194
    QString editorHighlightClosedAuction; // 195
    QString editorHighlightFrame; // 196
    QString editorHighlightHideBidders; // 197
    QString editorHighlightMainPage; // 198
    QString editorHighlightColourBackground; // 199
    QString editorPictureDelete; // 200
    QString editorPictureLeft; // 201
    QString editorPictureRight; // 202
    QString editorPictureNew; // 203
    QString bulkCaption; // 204
    QString bulkCategoriesButton; // 205
    QString bulkOtherDataButton; // 206
    QString bulkModifyButton; // 207
    QString bulkFinishButton; // 208
    QString cancelButtonSettings; // 209
    QString bulkFieldColumn; // 210
    QString bulkOperationColumn; // 211
    QString bulkValueColumn; // 212
    QString bulkCategoriesLabel; // 213
    QString bulkNewRowButton; // 214
    QString bulkDeleteLastRowButton; // 215
    QString bulkHighlightsButton; // 216
    QString askSaveDatabase; // 217
    QString editorDeliveryTemplateMissing; // 218
    QString editorProductTypeMissing; // 219
    QString editorDeliveryPayerMissing; // 220
    QString editorAuctionTypeMissing; // 221
    QString editorCountryMissing; // 222
    QString editorRegionMissing; // 223
    QString editorQuantityInvalid; // 224
    QString editorStartPriceInvalid; // 225
    QString editorMinimumPriceInvalid; // 226
    QString editorFixPriceInvalid; // 227
    QString editorBidIncrementInvalid; // 228
    QString editorRelistCountInvalid; // 229
    QString noListingSelected; // 230
    QString editorHtmlModified; // 231
    QString bulkModeNotChosen; // 232

    // Login extras, exports, sold items, delivery templates and notices
    QString loginRememberPassword; // 233
    QString costCuriosityQuestion; // 234
    QString autoLoadDatabaseHint; // 235
    // If the stored wording has a {SITEURL} placeholder, it becomes siteBaseUrl. FillMessageTable
    // does no trimming, so a siteBaseUrl that ends in a slash is put in exactly as given.
    QString newVersionAvailable; // 236
    QString csvExportEditingPrefix; // 237
    QString csvExportWaitingPrefix; // 238
    QString csvExportUploadedPrefix; // 239
    QString csvExportSearchResultPart; // 240
    QString csvExportDone; // 241
    QString editorSubtitleLabel; // 242
    QString editorSubtitleChargeable; // 243
    QString editorBestOfferLabel; // 244
    QString bulkBestOfferAutoAccept; // 245
    QString editorBestOfferThresholdLabel; // 246
    QString csvBestOfferInvalid; // 247
    QString downloadStartDateFilter; // 248
    QString downloadDateFromLabel; // 249
    QString downloadDateToLabel; // 250
    QString settingsRefreshHeading; // 251
    QString settingsRefreshFrequencyLabel; // 252
    QString settingsOnlineCorrection; // 253
    QString databaseMadeDefault; // 254
    QString mainTitleLoggedIn; // 255
    QString mainTitleLoggedOut; // 256
    // The sold-item texts are grouped here: the heading, the captions from columnSoldCode to
    // columnSalePrice, and the export-done text. They are kept apart from the listing column
    // captions near the top.
    QString soldItemsHeading; // 257
    QString columnSoldCode; // 258
    QString columnBuyerUserName; // 259
    QString columnBuyerName; // 260
    QString columnBuyerEmail; // 261
    QString columnBuyerAddress; // 262
    QString columnBuyerPhone; // 263
    QString columnDealingMode; // 264
    QString columnStatus; // 265
    QString columnComment; // 266
    QString columnSalePrice; // 267
    QString soldItemsExportDone; // 268
    // Search-field names are spread over the struct: the price ones sit among the editor texts,
    // while the buyer and description ones are here.
    QString searchFieldBuyerUserName; // 269
    QString searchFieldBuyerName; // 270
    QString searchFieldBuyerEmail; // 271
    QString searchFieldBuyerAddress; // 272
    QString searchFieldDescription; // 273
    QString soldDownloadDoneSuffix; // 274
    QString columnAuctionEnd; // 275
    QString databaseWrongTable; // 276
    QString invalidCategory; // 277
    QString csvRecordEndMissing; // 278
    QString downloadInterruptedSuffix; // 279
    QString downloadResumeQuestion; // 280
    QString unlistedText; // 281 (wording not known; stays empty)
    QString editorCategoryPropertiesButton; // 282
    QString csvExportExtraColumnNote; // 283
    QString paymentPendra; // 284
    QString fixPriceOneForintNotAllowed; // 285
    QString closedAuctionOneForintNotAllowed; // 286
    QString priceDownloadUserCodeLabel; // 287
    QString downloadUserCodeInvalid; // 288
    QString dutchAuctionDiscontinued; // 289
    QString editorDeliveryPaymentGroup; // 290
    QString editorDownloadDeliveryTemplates; // 291
    QString deliveryTemplatesDownloaded; // 292
    // The placeholder replacement in FillMessageTable runs over every text, so the site address
    // can appear in any text whose stored wording holds the placeholder, not only here.
    QString noDeliveryTemplates; // 293
    QString downloadAttemptFailed; // 294
    QString editorWarrantyLabel; // 295
    QString deliveryDetailsHeading; // 296
    QString deliveryTemplatePropertiesHeading; // 297
    QString deliveryMethodsHeading; // 298
    QString deliveryQuantityDiscount; // 299
    QString deliveryPriceDiscount; // 300
    QString deliveryFromPiecesSuffix; // 301
    QString deliveryForintPerPiece; // 302
    QString deliveryFromForint; // 303
    QString deliveryForint; // 304
    QString deliveryCommentHeading; // 305
    QString deliveryBaseFeeLabel; // 306
    QString deliveryNotGiven; // 307
    QString deliveryFree; // 308
    QString editorChooseOne; // 309
    QString editorWarrantyRequired; // 310
    QString editorRequiredCategoryProperties; // 311
    QString deliveryTemplateIdLabel; // 312
    QString uploadShutDownWhenDone; // 313
    QString editorSiteRequired; // 314
    QString feeExchangeLabel; // 315
    QString feeValueLimitedExchangeLabel; // 316
    QString durationUntilSold; // 317
    QString startupWebshopNotice; // 318
    QString editorPlaceLabel; // 319
    QString editorFreeDeliveryLabel; // 320
    QString editorDeliveryTemplateLabel; // 321
    // Declared last even though they belong with the fee labels above, so their numbers come after
    // every other text.
    QString feeHiddenMinimumPriceMarlioLabel; // 322
    QString feeHiddenMinimumPriceKufrixLabel; // 323

    // Reads each member through the member pointer of each MessageTableTexts entry, so its order
    // and length follow that entry list rather than this declaration. An unfilled table gives the
    // same number of empty strings.
    QStringList inTableOrder() const; // all 323 texts in table order (for tests and checks)
};

// Clears the table and sets languageCode first; the texts are assigned only when the code is "hu".
// siteBaseUrl is the marketplace website's scheme+host(+port), e.g. "https://www.example.hu"
// without trailing slash; it is used to build the web addresses of the new-version notice, the
// missing-delivery-template notice and the start-up notice (only the paths are fixed).
void FillMessageTable(MessageTable& table, const QString& languageCode, const QString& siteBaseUrl);

// The process-wide table, filled once at program start before any window exists.
MessageTable& Messages();

} // namespace bq
