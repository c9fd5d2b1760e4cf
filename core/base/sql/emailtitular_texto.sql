-- PRIVANTO - the staged portal e-mail's text as received (upgrade step 175).
-- BODY_EMAILTITULAR held the message as Windows-1252 bytes in a LONGBLOB, so a
-- character outside that code page was lost on the way in; it becomes utf8mb4 text.
-- While the column is still a LONGBLOB, each row that is not valid UTF-8 (the
-- Windows-1252 bytes of older rows; the server's latin1 is Windows-1252) is converted
-- to UTF-8 first, and a row that already is (written while the conversion was pending)
-- is kept as it is. On a column that is text already nothing happens, so the step may
-- run again.
-- The table is taken first (LOCK TABLES, sent with the block and its UNLOCK as one
-- command text, so on one session): a table another session holds stops the step
-- before any row is rewritten, and no row is converted while the column keeps its old
-- type for another session to read. A step cut later (the link lost) stays marked as
-- begun and runs again from the start at the next login.
LOCK TABLES `emailtitular` WRITE;
BEGIN NOT ATOMIC
  DECLARE modo VARCHAR(1000) DEFAULT @@SESSION.sql_mode;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET SESSION sql_mode = modo; RESIGNAL; END;
  IF (SELECT LOWER(`DATA_TYPE`) FROM information_schema.`COLUMNS` WHERE `TABLE_SCHEMA` = DATABASE()
      AND `TABLE_NAME` = 'emailtitular' AND `COLUMN_NAME` = 'BODY_EMAILTITULAR') = 'longblob' THEN
    -- the test of each row reads bytes that may not be UTF-8: not an error here
    SET SESSION sql_mode = '';
    UPDATE `emailtitular`
      SET `BODY_EMAILTITULAR` = CAST(CONVERT(CAST(`BODY_EMAILTITULAR` AS CHAR CHARACTER SET latin1) USING utf8mb4) AS BINARY)
      WHERE `BODY_EMAILTITULAR` <> CAST(CONVERT(`BODY_EMAILTITULAR` USING utf8mb4) AS BINARY);
    SET SESSION sql_mode = modo;
    ALTER TABLE `emailtitular`
      MODIFY COLUMN `BODY_EMAILTITULAR` LONGTEXT CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci NULL DEFAULT NULL;
  END IF;
END;
UNLOCK TABLES;
