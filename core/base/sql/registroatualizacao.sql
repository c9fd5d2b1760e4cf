-- PRIVANTO - the record of the schema upgrade of an organisation database
-- (TfrmRepositorio.AtualizaDB): the one definition of its tables, made by the
-- provisioning of a new database and by the upgrade of one made without them.
-- The schema upgrade statements this database has taken (numbered in the order
-- of atualizadb.sql); provisioning records all of them for a new database.
CREATE TABLE IF NOT EXISTS `atualizacaodb` (
  `NUM_ATUALIZACAODB` INT(11) NOT NULL,
  `DTA_ATUALIZACAODB` DATETIME NULL DEFAULT NULL,
  PRIMARY KEY (`NUM_ATUALIZACAODB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- The upgrade steps of several statements begun and not yet taken (by number);
-- a release whose list lacks such a step refuses to work on the database.
CREATE TABLE IF NOT EXISTS `atualizacaodbpendente` (
  `NUM_ATUALIZACAODB` INT(11) NOT NULL,
  `DTA_ATUALIZACAODB` DATETIME NULL DEFAULT NULL,
  PRIMARY KEY (`NUM_ATUALIZACAODB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
