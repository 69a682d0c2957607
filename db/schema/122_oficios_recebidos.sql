-- Received letters and their pairs with sent letters.

-- A letter is paired with at most one other: a second pair for either
-- letter is refused, so the views never give two rows for one letter.
ALTER TABLE OFICIO_REL ADD CONSTRAINT UQ_OFICIO_REL_ENV UNIQUE (ID_OFICIO_ENV);
ALTER TABLE OFICIO_REL ADD CONSTRAINT UQ_OFICIO_REL_REC UNIQUE (ID_OFICIO_REC);

-- The received letters with their names and numbers. NUM_OFICIO_CART is the
-- paired sent letter's number, NULL without a pair (the look-up of sent
-- letters offers only the letters where it is NULL).
CREATE VIEW VW_CONSULTA_OFICIO_REC (ID_OFICIO_REC, DATA, NUM_OFICIO_TERC, ASSUNTO, CODESCREVENTE, ID_OFICIO_RD,
  NOMECONTATO, CARGOCONTATO, TIPOREG, NOME, DATA_RECEBIDO, POSSUI_PRAZO, DATA_PRAZO, REMETENTE, NUM_OFICIO_CART,
  NOMETIPOREG)
AS
SELECT R.ID_OFICIO_REC, R.DATA, R.NUM_OFICIO_TERC, R.ASSUNTO, R.CODESCREVENTE, R.ID_OFICIO_RD,
  R.NOMECONTATO, R.CARGOCONTATO, R.TIPOREG, R.NOME, R.DATA_RECEBIDO, R.POSSUI_PRAZO, R.DATA_PRAZO,
  RD.NOME,
  (SELECT FIRST 1 E.NUM_OFICIO_CART FROM OFICIO_REL RL JOIN VW_CONSULTA_OFICIO_ENV E ON (E.ID_OFICIO_ENV = RL.ID_OFICIO_ENV)
   WHERE RL.ID_OFICIO_REC = R.ID_OFICIO_REC),
  CAST(DECODE(R.TIPOREG, 'N', 'Nascimento', 'C', 'Casamento Civil', 'R', 'Casamento Religioso',
       'U', 'União Estável', 'O', 'Óbito', 'L', 'Livro E') AS VARCHAR(19))
FROM OFICIO_REC R
LEFT JOIN OFICIO_REM_DEST RD ON (RD.ID_OFICIO_RD = R.ID_OFICIO_RD);
