-- PRIVANTO - the request's texts as typed (upgrade step 176). OBS_SOLICITACAO (the
-- requester's observations), JUSTIFICA_SOLICITACAO (the DPO's notes) and
-- LOG_SOLICITACAO (the request log) held Windows-1252 bytes in LONGBLOBs, so a
-- character outside that code page could not be kept; each becomes utf8mb4 text.
-- Each row of a column that is not valid UTF-8 (the Windows-1252 bytes of older
-- rows; the server's latin1 is Windows-1252) is converted to UTF-8, and a row that
-- already is (written while the conversion was pending, or converted in place by
-- this step's first form) is kept as it is. A column that is text already is left
-- alone, so the step may run again.
-- Whole under a stop at any point: each column's text is made in a new column beside
-- the old one, which keeps its bytes, and the two are swapped in one ALTER TABLE
-- (atomic DDL). A stop before a swap leaves that old column untouched and the new one
-- behind, dropped and made again by the next run (rows written meanwhile by another
-- release are then in it); the columns swapped before it stay text. The table is
-- taken first (LOCK TABLES, sent with the block and its UNLOCK as one command text,
-- so on one session): a table another session holds stops the step before anything
-- is changed, and no row is written between a copy and its swap. Its step then
-- records that a release must know it to write to the database (pisoatualizacaodb):
-- an older one reads these columns as Windows-1252.
LOCK TABLES `solicitacaotitular` WRITE;
BEGIN NOT ATOMIC
  DECLARE modo VARCHAR(1000) DEFAULT @@SESSION.sql_mode;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET SESSION sql_mode = modo; RESIGNAL; END;
  ALTER TABLE `solicitacaotitular` DROP COLUMN IF EXISTS `JUSTIFICA_SOLICITACAO_UTF8`,
    DROP COLUMN IF EXISTS `OBS_SOLICITACAO_UTF8`, DROP COLUMN IF EXISTS `LOG_SOLICITACAO_UTF8`;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'JUSTIFICA_SOLICITACAO') = 'longblob' THEN
    ALTER TABLE `solicitacaotitular`
      ADD COLUMN `JUSTIFICA_SOLICITACAO_UTF8` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL
      AFTER `JUSTIFICA_SOLICITACAO`;
    -- the test of each row reads bytes that may not be UTF-8: not an error here
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `JUSTIFICA_SOLICITACAO_UTF8` = IF(`JUSTIFICA_SOLICITACAO` = CAST(CONVERT(`JUSTIFICA_SOLICITACAO` USING utf8mb4) AS BINARY),
        CONVERT(`JUSTIFICA_SOLICITACAO` USING utf8mb4),
        CONVERT(CAST(`JUSTIFICA_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4));
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular` DROP COLUMN `JUSTIFICA_SOLICITACAO`,
      CHANGE COLUMN `JUSTIFICA_SOLICITACAO_UTF8` `JUSTIFICA_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'OBS_SOLICITACAO') = 'longblob' THEN
    ALTER TABLE `solicitacaotitular`
      ADD COLUMN `OBS_SOLICITACAO_UTF8` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL
      AFTER `OBS_SOLICITACAO`;
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `OBS_SOLICITACAO_UTF8` = IF(`OBS_SOLICITACAO` = CAST(CONVERT(`OBS_SOLICITACAO` USING utf8mb4) AS BINARY),
        CONVERT(`OBS_SOLICITACAO` USING utf8mb4),
        CONVERT(CAST(`OBS_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4));
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular` DROP COLUMN `OBS_SOLICITACAO`,
      CHANGE COLUMN `OBS_SOLICITACAO_UTF8` `OBS_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'LOG_SOLICITACAO') = 'longblob' THEN
    ALTER TABLE `solicitacaotitular`
      ADD COLUMN `LOG_SOLICITACAO_UTF8` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL
      AFTER `LOG_SOLICITACAO`;
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `LOG_SOLICITACAO_UTF8` = IF(`LOG_SOLICITACAO` = CAST(CONVERT(`LOG_SOLICITACAO` USING utf8mb4) AS BINARY),
        CONVERT(`LOG_SOLICITACAO` USING utf8mb4),
        CONVERT(CAST(`LOG_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4));
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular` DROP COLUMN `LOG_SOLICITACAO`,
      CHANGE COLUMN `LOG_SOLICITACAO_UTF8` `LOG_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
END;
UNLOCK TABLES;
