-- Empty templates database: the listing templates of every marketplace user of this machine.
CREATE TABLE sablontable (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  UserId INTEGER,
  sablonName VARCHAR(100),
  "Default" VARCHAR(1),
  SablonDesc TEXT,
  loaded VARCHAR(1),
  ProductDesc TEXT
);
CREATE INDEX sablontable_user ON sablontable (UserId);
