-- PRIVANTO - no per-activity counters of the inventory (upgrade steps 181 and 182).
-- The inventory lists count each activity from its rows. An earlier release kept
-- each activity's figures in the table resumoprocesso, written by 22 triggers on
-- the rows they counted (step 181 as it was then); a database that took that step
-- loses them here: the triggers first, then the table. A database that never had
-- them finds nothing to drop, and no privilege beyond dropping a table is needed.
-- An account without the TRIGGER privilege cannot drop a trigger in place: the step
-- stops at the first one, leaves the others and the table they write (counts that
-- nobody reads), stays marked as begun and is sent again at the next login. The
-- table goes last, so it never goes while a trigger that writes it remains.
DROP TRIGGER IF EXISTS `TR_MAPEAMENTODADOS_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_MAPEAMENTODADOS_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_MAPEAMENTODADOS_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_BLPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_BLPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_BLPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_MSPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_MSPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_MSPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_TERPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_TERPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_TERPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_COMPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_COMPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_COMPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_ACPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_ACPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_ACPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_GTPROCESSO_RESUMO_I`;
DROP TRIGGER IF EXISTS `TR_GTPROCESSO_RESUMO_U`;
DROP TRIGGER IF EXISTS `TR_GTPROCESSO_RESUMO_D`;
DROP TRIGGER IF EXISTS `TR_LOTEPROCESSO_RESUMO_I`;
DROP TABLE IF EXISTS `resumoprocesso`;
