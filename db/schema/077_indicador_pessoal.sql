-- The general personal index: where a person is found in the office's
-- records, by name, CPF or CNPJ, and the restrictions recorded against a
-- person.

-- A person the office must not serve without care (a court order, a fraud
-- notice); matched by name or CPF.
CREATE TABLE RESTRICAO_PESSOA (
  ID_RES_PESSOA INTEGER NOT NULL,
  NOME VARCHAR(60),
  CPF VARCHAR(11),
  MOTIVO VARCHAR(150),
  CONSTRAINT PK_RESTRICAO_PESSOA PRIMARY KEY (ID_RES_PESSOA)
);
CREATE GENERATOR GEN_ID_RES_PESSOA;
CREATE INDEX IX_RESTRICAO_PESSOA_NOME ON RESTRICAO_PESSOA (NOME);
CREATE INDEX IX_RESTRICAO_PESSOA_CPF ON RESTRICAO_PESSOA (CPF);

SET TERM ^ ;

-- P_MODO "S": the name equal; "F": P_NOME is a phonetic key and the stored
-- key starts with it; anything else: the name starts with P_NOME. An empty
-- argument sets no condition; with every argument empty nothing is found.
-- Each kind of record adds its own branch, leading with the indexed
-- condition, and the restrictions come last.
CREATE PROCEDURE CONSULTA_CLIENTES (
  P_NOME VARCHAR(60),
  P_CPF VARCHAR(14),
  P_CNPJ VARCHAR(18),
  P_MODO VARCHAR(1)
)
RETURNS (
  NOME VARCHAR(60),
  CPF VARCHAR(11),
  CNPJ VARCHAR(14),
  TIPO VARCHAR(15),
  FUNCAO VARCHAR(15),
  LIVRO INTEGER,
  FOLHA INTEGER,
  TERMO INTEGER,
  DATA DATE,
  RESTRICAO VARCHAR(150)
)
AS
DECLARE VARIABLE V_TIPOCLIENTE CHAR(1);
BEGIN
  P_NOME = COALESCE(TRIM(P_NOME), '');
  P_CPF = COALESCE(TRIM(P_CPF), '');
  P_CNPJ = COALESCE(TRIM(P_CNPJ), '');
  P_MODO = COALESCE(P_MODO, 'N');
  IF (P_NOME = '' AND P_CPF = '' AND P_CNPJ = '') THEN
    EXIT;

  -- Persons and companies register: the card number is the client's code.
  TIPO = 'CADASTRO';
  LIVRO = NULL;
  FOLHA = NULL;
  RESTRICAO = NULL;
  IF (P_NOME <> '' AND P_MODO = 'S') THEN
    FOR SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE
        FROM CLIENTE C
        WHERE C.NOME = :P_NOME
          AND (:P_CPF = '' OR C.CPF = :P_CPF) AND (:P_CNPJ = '' OR C.CNPJ = :P_CNPJ)
        INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
    DO BEGIN
      IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
      SUSPEND;
    END
  ELSE IF (P_NOME <> '' AND P_MODO = 'F') THEN
    FOR SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE
        FROM CLIENTE C
        WHERE C.NOME_FONETICO STARTING WITH :P_NOME
          AND (:P_CPF = '' OR C.CPF = :P_CPF) AND (:P_CNPJ = '' OR C.CNPJ = :P_CNPJ)
        INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
    DO BEGIN
      IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
      SUSPEND;
    END
  ELSE IF (P_NOME <> '') THEN
    FOR SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE
        FROM CLIENTE C
        WHERE C.NOME STARTING WITH :P_NOME
          AND (:P_CPF = '' OR C.CPF = :P_CPF) AND (:P_CNPJ = '' OR C.CNPJ = :P_CNPJ)
        INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
    DO BEGIN
      IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
      SUSPEND;
    END
  ELSE IF (P_CPF <> '') THEN
    FOR SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE
        FROM CLIENTE C
        WHERE C.CPF = :P_CPF AND (:P_CNPJ = '' OR C.CNPJ = :P_CNPJ)
        INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
    DO BEGIN
      IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
      SUSPEND;
    END
  ELSE
    FOR SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE
        FROM CLIENTE C
        WHERE C.CNPJ = :P_CNPJ
        INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
    DO BEGIN
      IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
      SUSPEND;
    END

  -- Restrictions on the CPF given, or on the name or CPF of a person found
  -- above; each restriction once.
  TIPO = 'RESTRIÇÃO';
  FUNCAO = 'RESTRIÇÃO';
  CNPJ = NULL;
  TERMO = NULL;
  DATA = NULL;
  FOR SELECT R.NOME, R.CPF, R.MOTIVO
      FROM RESTRICAO_PESSOA R
      WHERE (:P_CPF <> '' AND R.CPF = :P_CPF)
         OR EXISTS (SELECT 1 FROM CLIENTE C
                    WHERE (C.NOME = R.NOME OR (COALESCE(R.CPF, '') <> '' AND C.CPF = R.CPF))
                      AND (:P_NOME = ''
                           OR (:P_MODO = 'S' AND C.NOME = :P_NOME)
                           OR (:P_MODO = 'F' AND C.NOME_FONETICO STARTING WITH :P_NOME)
                           OR (:P_MODO NOT IN ('S', 'F') AND C.NOME STARTING WITH :P_NOME))
                      AND (:P_CPF = '' OR C.CPF = :P_CPF)
                      AND (:P_CNPJ = '' OR C.CNPJ = :P_CNPJ))
      INTO :NOME, :CPF, :RESTRICAO
  DO
    SUSPEND;
END^

SET TERM ; ^
