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
-- The condition is put together from fixed texts only and the values travel
-- as parameters; each kind of record adds its own search with it, and the
-- restrictions on the persons found (and on the CPF given) come last, each
-- once.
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
DECLARE VARIABLE V_CONDICAO VARCHAR(200);
DECLARE VARIABLE V_SQL VARCHAR(1000);
DECLARE VARIABLE V_TIPOCLIENTE CHAR(1);
DECLARE VARIABLE V_ID INTEGER;
BEGIN
  P_NOME = COALESCE(TRIM(P_NOME), '');
  P_CPF = COALESCE(TRIM(P_CPF), '');
  P_CNPJ = COALESCE(TRIM(P_CNPJ), '');
  IF (P_NOME = '' AND P_CPF = '' AND P_CNPJ = '') THEN
    EXIT;
  -- Every parameter stands in the text: an argument not given is compared
  -- with itself empty, which holds and leaves the indexes to the others.
  IF (P_NOME = '') THEN V_CONDICAO = ':NOME = ''''';
  ELSE IF (P_MODO = 'S') THEN V_CONDICAO = 'C.NOME = :NOME';
  ELSE IF (P_MODO = 'F') THEN V_CONDICAO = 'C.NOME_FONETICO STARTING WITH :NOME';
  ELSE V_CONDICAO = 'C.NOME STARTING WITH :NOME';
  V_CONDICAO = V_CONDICAO || IIF(P_CPF = '', ' AND :CPF = ''''', ' AND C.CPF = :CPF');
  V_CONDICAO = V_CONDICAO || IIF(P_CNPJ = '', ' AND :CNPJ = ''''', ' AND C.CNPJ = :CNPJ');

  -- Persons and companies register: the card number is the client's code.
  TIPO = 'CADASTRO';
  LIVRO = NULL;
  FOLHA = NULL;
  RESTRICAO = NULL;
  FOR EXECUTE STATEMENT ('SELECT C.NOME, C.CPF, C.CNPJ, C.CODCLIENTE, C.DATACADASTRO, C.TIPOCLIENTE '
                         || 'FROM CLIENTE C WHERE ' || V_CONDICAO)
      (NOME := P_NOME, CPF := P_CPF, CNPJ := P_CNPJ)
      INTO :NOME, :CPF, :CNPJ, :TERMO, :DATA, :V_TIPOCLIENTE
  DO BEGIN
    IF (V_TIPOCLIENTE = 'J') THEN FUNCAO = 'PESSOA JURÍDICA'; ELSE FUNCAO = 'PESSOA FÍSICA';
    SUSPEND;
  END

  TIPO = 'RESTRIÇÃO';
  FUNCAO = 'RESTRIÇÃO';
  CNPJ = NULL;
  TERMO = NULL;
  DATA = NULL;
  V_SQL = 'SELECT DISTINCT R.ID_RES_PESSOA, R.NOME, R.CPF, R.MOTIVO FROM CLIENTE C JOIN RESTRICAO_PESSOA R '
          || 'ON (R.NOME = C.NOME OR (R.CPF = C.CPF AND C.CPF <> '''')) WHERE ' || V_CONDICAO;
  IF (P_CPF <> '') THEN
    V_SQL = V_SQL || ' UNION SELECT R.ID_RES_PESSOA, R.NOME, R.CPF, R.MOTIVO FROM RESTRICAO_PESSOA R WHERE R.CPF = :CPF';
  FOR EXECUTE STATEMENT (V_SQL)
      (NOME := P_NOME, CPF := P_CPF, CNPJ := P_CNPJ)
      INTO :V_ID, :NOME, :CPF, :RESTRICAO
  DO
    SUSPEND;
END^

SET TERM ; ^
