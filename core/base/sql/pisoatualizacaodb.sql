-- PRIVANTO - the floor of the releases that may write to an organisation database
-- (upgrade step 183). Each row is an upgrade step that changed how stored data is
-- read or written, with the version of the release that took it; a release whose
-- upgrade list lacks the highest one refuses the login. The one definition of the
-- table: made by the steps that record a floor ("-- @piso" in atualizadb.sql), by
-- the upgrade with its record of steps, and by the provisioning of a new database,
-- which records the floors of the steps it takes as done.
CREATE TABLE IF NOT EXISTS `pisoatualizacaodb` (
  `NUM_ATUALIZACAODB` INT(11) NOT NULL,
  `VERSAO_PISOATUALIZACAODB` VARCHAR(23) NULL DEFAULT NULL,
  `DTA_PISOATUALIZACAODB` DATETIME NULL DEFAULT NULL,
  PRIMARY KEY (`NUM_ATUALIZACAODB`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
