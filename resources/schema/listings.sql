-- Empty listings database: the listings and their category-specific property values.
CREATE TABLE MarlioQor (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ProductName VARCHAR(200),
  Subtitle VARCHAR(50),
  ProductDesc VARCHAR(4000),
  ProductQt INTEGER DEFAULT 0,
  ProductUpsetPrice INTEGER DEFAULT 0,
  ProductMinPrice INTEGER DEFAULT 0,
  ProductFixPrice INTEGER DEFAULT 0,
  ProductBidInc INTEGER DEFAULT 0,
  AuktionType INTEGER DEFAULT 0,
  Category INTEGER DEFAULT 0,
  Country INTEGER DEFAULT 0,
  region INTEGER DEFAULT 0,
  ProductPlace VARCHAR(100),
  Duration INTEGER DEFAULT 0,
  ProductReBidTime INTEGER DEFAULT 0,
  ProductBidstartDate VARCHAR(40),
  ProductBidStart INTEGER DEFAULT 0,
  Features INTEGER DEFAULT 0,
  ProductFlag INTEGER DEFAULT 0,
  Payment INTEGER DEFAULT 0,
  ItemTemplate INTEGER DEFAULT 0,
  ProductID INTEGER DEFAULT 0,
  Warranty INTEGER DEFAULT 0,
  BestofferPercent INTEGER DEFAULT 0,
  BestofferAutoApp INTEGER DEFAULT 0,
  Uploaded VARCHAR(1),
  Finished VARCHAR(1),
  Mistake VARCHAR(2000),
  AddCategories VARCHAR(100),
  -- The pictures stand last: reading the columns before them never walks through picture data.
  MainPic BLOB,
  Smallpic1 BLOB,
  Smallpic2 BLOB,
  Smallpic3 BLOB,
  Smallpic4 BLOB,
  Smallpic5 BLOB,
  Smallpic6 BLOB,
  Smallpic7 BLOB
);
CREATE INDEX MarlioQor_Uploaded ON MarlioQor (Uploaded, ProductName);
-- What the listing lists read: per state in title order, with the columns they show and sort by.
CREATE INDEX MarlioQor_List ON MarlioQor (Uploaded, ProductName, ID, ProductQt, Category, Country, region, Duration,
  ProductBidInc, ProductFixPrice, ProductMinPrice, ProductUpsetPrice, ProductReBidTime, ProductBidstartDate, Payment,
  Subtitle, Mistake);
-- What a description search reads: per state in title order, with the description.
CREATE INDEX MarlioQor_Description ON MarlioQor (Uploaded, ProductName, ID, ProductDesc);

CREATE TABLE CatSpecProp (
  product_id INTEGER,
  Property_id INTEGER,
  Property VARCHAR(1000)
);
CREATE INDEX CatSpecProp_product ON CatSpecProp (product_id);
