-- Whether a terminal is alerted to the waiting tickets of a kind it serves,
-- and the waiting tickets of today per kind, as the service desk's buttons
-- and the notifications show them.
ALTER TABLE ATEND_CONFIG_TERM ADD ALERTA CHAR(1) DEFAULT 'N';

SET TERM ^ ;

-- Per active kind the terminal serves: its title and prefix, the normal
-- tickets waiting (TOTAL) and the preferential ones (QTDE_PREFERENCIAL),
-- counting only today's tickets no clerk has taken yet.
CREATE PROCEDURE SP_BOTOES_ATENDIMENTO (P_CODATEND_TERM INTEGER)
RETURNS (TITULO VARCHAR(60), SIGLA VARCHAR(5), TOTAL INTEGER, QTDE_PREFERENCIAL INTEGER)
AS
DECLARE VARIABLE V_TIPO INTEGER;
BEGIN
  FOR SELECT T.CODATEND_TIPO, T.TITULO, T.SIGLA
        FROM ATEND_CONFIG_TERM C
        JOIN ATEND_TIPO T ON (T.CODATEND_TIPO = C.CODATEND_TIPO)
       WHERE C.CODATEND_TERM = :P_CODATEND_TERM AND T.STATUS = 'A'
       ORDER BY T.TITULO
        INTO :V_TIPO, :TITULO, :SIGLA
  DO
  BEGIN
    SELECT COUNT(CASE WHEN S.PREFERENCIAL = 1 THEN 1 END),
           COUNT(CASE WHEN S.PREFERENCIAL = 0 THEN 1 END)
      FROM ATEND_SENHA S
     WHERE S.SIGLA_SENHA = :SIGLA AND S.DATA_SENHA = CURRENT_DATE AND S.STATUS = 'A'
      INTO :TOTAL, :QTDE_PREFERENCIAL;
    SUSPEND;
  END
END^

SET TERM ; ^
