-- "DataWKR.mdb": the default ring family per hole diameter and the version
-- of the catalogue set.
BEGIN;

-- type = ring family + 1: 1 for ring types 1 to 4, 2 for ring types 5 to 7.
CREATE TABLE "使用タイプ" (
  "d" INTEGER NOT NULL,
  "type" INTEGER NOT NULL
);
INSERT INTO "使用タイプ" VALUES
  (100, 1), (125, 1), (150, 1), (175, 1), (200, 1), (250, 1), (300, 1),
  (350, 1), (400, 1), (450, 2), (500, 2), (550, 2), (600, 2);

-- Raise Ver with every revision of the data in any of the three files:
-- projects saved with an older version are offered the old-version prompt.
CREATE TABLE "バージョン" (
  "Ver" INTEGER NOT NULL
);
INSERT INTO "バージョン" VALUES (1);

COMMIT;
