-- The service desk's auxiliary acts with their price kind and state, the
-- charge lines' links, and the check that a ticket still takes charges.
ALTER TABLE ATEND_ATOS_AUX ADD DEB_CRED CHAR(1) DEFAULT 'C';
ALTER TABLE ATEND_ATOS_AUX ADD PADRAO CHAR(1);
ALTER TABLE ATEND_ATOS_AUX ADD STATUS CHAR(1) DEFAULT 'A';
ALTER TABLE ATEND_ATOS_AUX ADD TIPOIMPRESSAO CHAR(1) DEFAULT 'R';
ALTER TABLE ATEND_ATOS_AUX ADD COPIA_AUTENTICADA CHAR(1) DEFAULT 'N';
CREATE GENERATOR CODATO_AUX_GEN;

-- A protocol outlives the charge line it was sold with: removing the line
-- leaves the protocol without a link instead of a number that points nowhere.
ALTER TABLE ATEND_PROTOCOLO ADD CONSTRAINT FK_ATEND_PROTOCOLO_LANCAMENTO FOREIGN KEY (CODATEND_LANC)
  REFERENCES ATEND_LANCAMENTO (CODATEND_LANC) ON DELETE SET NULL;

CREATE EXCEPTION E_SENHA_EM_RECEBIMENTO 'Operação não permitida.
Senha em recebimento no caixa.';
CREATE EXCEPTION E_SENHA_RECEBIDA 'Operação não permitida.
Senha já recebida no caixa.';

SET TERM ^ ;

-- The desk's save starts with this: once the cash desk is receiving the
-- ticket (R) or has received it (F) its charges must not change, whatever
-- the desk saw when it checked.
CREATE PROCEDURE SP_SENHA_ACEITA_LANCAMENTO (P_CODATEND_SENHA INTEGER)
AS
DECLARE VARIABLE V_STATUS CHAR(1);
BEGIN
  SELECT STATUS FROM ATEND_SENHA WHERE CODATEND_SENHA = :P_CODATEND_SENHA
    WITH LOCK
    INTO :V_STATUS;
  IF (V_STATUS = 'R') THEN EXCEPTION E_SENHA_EM_RECEBIMENTO;
  IF (V_STATUS = 'F') THEN EXCEPTION E_SENHA_RECEBIDA;
END^

-- Per active kind the terminal serves: its title and prefix, every ticket of
-- the kind waiting in today's queue (TOTAL) and the preferential ones among
-- them (PREFERENCIAL 0). A ticket called at a terminal is no longer queued.
ALTER PROCEDURE SP_BOTOES_ATENDIMENTO (P_CODATEND_TERM INTEGER)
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
    SELECT COUNT(*), COUNT(CASE WHEN S.PREFERENCIAL = 0 THEN 1 END)
      FROM ATEND_SENHA S
     WHERE S.SIGLA_SENHA = :SIGLA AND S.DATA_SENHA = CURRENT_DATE AND S.STATUS = 'A'
       AND S.CODATEND_TERM IS NULL
      INTO :TOTAL, :QTDE_PREFERENCIAL;
    SUSPEND;
  END
END^

SET TERM ; ^
