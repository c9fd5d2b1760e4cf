-- PRIVANTO - request-status script (upgrade step 45, the memo mmStatusDsar; a new
-- database runs it too). The upgrade sends its statements one by one, each
-- found done ("already exists", a duplicate key) counting as done, and records
-- the step once the last one is: a step cut after the creation inserts the five
-- statuses at the next login, and a database holding them gets no second copy
-- (the insert is refused whole on their keys).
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
