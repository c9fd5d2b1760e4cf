-- PRIVANTO - the request's texts as typed (upgrade step 176). OBS_SOLICITACAO (the
-- requester's observations), JUSTIFICA_SOLICITACAO (the DPO's notes) and
-- LOG_SOLICITACAO (the request log) held Windows-1252 bytes in LONGBLOBs, so a
-- character outside that code page could not be kept; each becomes utf8mb4 text. While
-- a column is still a LONGBLOB, each of its rows that is not valid UTF-8 (the
-- Windows-1252 bytes of older rows; the server's latin1 is Windows-1252) is converted
-- to UTF-8 first, and a row that already is (written while the conversion was pending)
-- is kept as it is. A column that is text already is left alone, so the step may run
-- again.
-- The table is taken first (LOCK TABLES, sent with the block and its UNLOCK as one
-- command text, so on one session): a table another session holds stops the step
-- before any row is rewritten, and no row is converted while the column keeps its old
-- type for another session to read. A step cut later (the link lost) stays marked as
-- begun and runs again from the start at the next login.
LOCK TABLES `solicitacaotitular` WRITE;
BEGIN NOT ATOMIC
  DECLARE modo VARCHAR(1000) DEFAULT @@SESSION.sql_mode;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET SESSION sql_mode = modo; RESIGNAL; END;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'JUSTIFICA_SOLICITACAO') = 'longblob' THEN
    -- the test of each row reads bytes that may not be UTF-8: not an error here
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `JUSTIFICA_SOLICITACAO` =
        CAST(CONVERT(CAST(`JUSTIFICA_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4) AS BINARY)
      WHERE `JUSTIFICA_SOLICITACAO` <> CAST(CONVERT(`JUSTIFICA_SOLICITACAO` USING utf8mb4) AS BINARY);
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular`
      MODIFY COLUMN `JUSTIFICA_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'OBS_SOLICITACAO') = 'longblob' THEN
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `OBS_SOLICITACAO` =
        CAST(CONVERT(CAST(`OBS_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4) AS BINARY)
      WHERE `OBS_SOLICITACAO` <> CAST(CONVERT(`OBS_SOLICITACAO` USING utf8mb4) AS BINARY);
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular`
      MODIFY COLUMN `OBS_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'solicitacaotitular' AND `COLUMN_NAME` = 'LOG_SOLICITACAO') = 'longblob' THEN
    SET SESSION sql_mode = '';
    UPDATE `solicitacaotitular`
      SET `LOG_SOLICITACAO` =
        CAST(CONVERT(CAST(`LOG_SOLICITACAO` AS CHAR CHARACTER SET latin1) USING utf8mb4) AS BINARY)
      WHERE `LOG_SOLICITACAO` <> CAST(CONVERT(`LOG_SOLICITACAO` USING utf8mb4) AS BINARY);
    SET SESSION sql_mode = modo;
    ALTER TABLE `solicitacaotitular`
      MODIFY COLUMN `LOG_SOLICITACAO` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
END;
UNLOCK TABLES;
