-- PRIVANTO - request-status script (statement 45, the memo mmStatusDsar).
-- Run by the schema upgrade as one script: its statements are executed in order
-- and the script stops at the first one that fails. The creation has no
-- IF NOT EXISTS clause, so on a database that has the table the script fails at
-- once and the rows are not inserted again.
CREATE TABLE `statusdsar` (
  `ID_STATUSDSAR` INT NOT NULL AUTO_INCREMENT,
  `DESC_STATUSDSAR` CHAR(12) NOT NULL DEFAULT 'NOVO',
  PRIMARY KEY (`ID_STATUSDSAR`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
--
-- Extraindo dados da tabela `statusdsar`
--
INSERT INTO `statusdsar` (`ID_STATUSDSAR`, `DESC_STATUSDSAR`) VALUES
(1, 'NOVO'),
(2, 'AUTENTICANDO'),
(3, 'REJEITADO'),
(4, 'ANDAMENTO'),
(5, 'CONCLUIDO');
