-- PRIVANTO - the staged portal e-mail's text as received (upgrade step 175).
-- BODY_EMAILTITULAR held the message as Windows-1252 bytes in a LONGBLOB, so a
-- character outside that code page was lost on the way in; it becomes utf8mb4 text.
-- Each row that is not valid UTF-8 (the Windows-1252 bytes of older rows; the
-- server's latin1 is Windows-1252) is converted to UTF-8, and a row that already is
-- (written while the conversion was pending, or converted in place by this step's
-- first form) is kept as it is. On a column that is text already nothing happens,
-- so the step may run again.
-- Whole under a stop at any point: the text is made in a new column beside the old
-- one, which keeps its bytes, and the two are swapped in one ALTER TABLE (atomic
-- DDL). A stop before the swap leaves the old column untouched and the new one
-- behind, dropped and made again by the next run (rows written meanwhile by another
-- release are then in it). The table is taken first (LOCK TABLES, sent with the
-- block and its UNLOCK as one command text, so on one session): a table another
-- session holds stops the step before anything is changed, and no row is written
-- between the copy and the swap. Its step then records that a release must know it
-- to write to the database (pisoatualizacaodb): an older one reads the column as
-- Windows-1252.
LOCK TABLES `emailtitular` WRITE;
BEGIN NOT ATOMIC
  DECLARE modo VARCHAR(1000) DEFAULT @@SESSION.sql_mode;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET SESSION sql_mode = modo; RESIGNAL; END;
  ALTER TABLE `emailtitular` DROP COLUMN IF EXISTS `BODY_EMAILTITULAR_UTF8`;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'emailtitular' AND `COLUMN_NAME` = 'BODY_EMAILTITULAR') = 'longblob' THEN
    ALTER TABLE `emailtitular`
      ADD COLUMN `BODY_EMAILTITULAR_UTF8` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL
      AFTER `BODY_EMAILTITULAR`;
    -- the test of each row reads bytes that may not be UTF-8: not an error here
    SET SESSION sql_mode = '';
    UPDATE `emailtitular`
      SET `BODY_EMAILTITULAR_UTF8` = IF(`BODY_EMAILTITULAR` = CAST(CONVERT(`BODY_EMAILTITULAR` USING utf8mb4) AS BINARY),
        CONVERT(`BODY_EMAILTITULAR` USING utf8mb4),
        CONVERT(CAST(`BODY_EMAILTITULAR` AS CHAR CHARACTER SET latin1) USING utf8mb4));
    SET SESSION sql_mode = modo;
    ALTER TABLE `emailtitular` DROP COLUMN `BODY_EMAILTITULAR`,
      CHANGE COLUMN `BODY_EMAILTITULAR_UTF8` `BODY_EMAILTITULAR` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
END;
UNLOCK TABLES;
