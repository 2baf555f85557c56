-- Empty sold-items database. Every column has a pair of named sort indexes, <column>_asc and
-- <column>_desc, which the sold-items view switches between when a column title is clicked.
CREATE TABLE QorSold (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Procod INTEGER,
  ProductName VARCHAR(200),
  CustUserName VARCHAR(100),
  CustRealName VARCHAR(200),
  ProductQt INTEGER DEFAULT 0,
  Climail VARCHAR(200),
  Clitel VARCHAR(100),
  CliAddress VARCHAR(400),
  ShippingCost VARCHAR(20),
  ProductPrice INTEGER DEFAULT 0,
  Prodatfin DATE,
  ActionMod VARCHAR(40),
  Status VARCHAR(40),
  Comment VARCHAR(1000),
  deleted INTEGER DEFAULT 0
);
CREATE INDEX Procod_asc ON QorSold (Procod ASC);
CREATE INDEX Procod_desc ON QorSold (Procod DESC);
CREATE INDEX ProductName_asc ON QorSold (ProductName ASC);
CREATE INDEX ProductName_desc ON QorSold (ProductName DESC);
CREATE INDEX CustUserName_asc ON QorSold (CustUserName ASC);
CREATE INDEX CustUserName_desc ON QorSold (CustUserName DESC);
CREATE INDEX CustRealName_asc ON QorSold (CustRealName ASC);
CREATE INDEX CustRealName_desc ON QorSold (CustRealName DESC);
CREATE INDEX ProductQt_asc ON QorSold (ProductQt ASC);
CREATE INDEX ProductQt_desc ON QorSold (ProductQt DESC);
CREATE INDEX Climail_asc ON QorSold (Climail ASC);
CREATE INDEX Climail_desc ON QorSold (Climail DESC);
CREATE INDEX Clitel_asc ON QorSold (Clitel ASC);
CREATE INDEX Clitel_desc ON QorSold (Clitel DESC);
CREATE INDEX CliAddress_asc ON QorSold (CliAddress ASC);
CREATE INDEX CliAddress_desc ON QorSold (CliAddress DESC);
CREATE INDEX ShippingCost_asc ON QorSold (ShippingCost ASC);
CREATE INDEX ShippingCost_desc ON QorSold (ShippingCost DESC);
CREATE INDEX ProductPrice_asc ON QorSold (ProductPrice ASC);
CREATE INDEX ProductPrice_desc ON QorSold (ProductPrice DESC);
CREATE INDEX Prodatfin_asc ON QorSold (Prodatfin ASC);
CREATE INDEX Prodatfin_desc ON QorSold (Prodatfin DESC);
CREATE INDEX ActionMod_asc ON QorSold (ActionMod ASC);
CREATE INDEX ActionMod_desc ON QorSold (ActionMod DESC);
CREATE INDEX Status_asc ON QorSold (Status ASC);
CREATE INDEX Status_desc ON QorSold (Status DESC);
CREATE INDEX Comment_asc ON QorSold (Comment ASC);
CREATE INDEX Comment_desc ON QorSold (Comment DESC);
