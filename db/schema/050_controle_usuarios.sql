-- The user-control log, and the context a login leaves on its connection.

-- UCDATA is the workstation's time as yyyymmddhhnnss; UCNIVEL 0 information, 2 error.
CREATE TABLE UC_LOG (
  UCAPPLICATIONID VARCHAR(50),
  IDUSER INTEGER,
  UCMENSAGEM VARCHAR(250),
  UCDATA VARCHAR(14),
  UCNIVEL INTEGER
);
CREATE INDEX IX_UC_LOG_DATA ON UC_LOG (UCDATA);

SET TERM ^ ;

-- Kept in USER_SESSION for the whole connection, so triggers and the
-- monitoring tables can tell who works where.
CREATE PROCEDURE SP_SET_CONTEXTO (P_USUARIO VARCHAR(60), P_ESTACAO VARCHAR(80))
AS
DECLARE VARIABLE V_RESULTADO INTEGER;
BEGIN
  V_RESULTADO = RDB$SET_CONTEXT('USER_SESSION', 'UCUSUARIO', :P_USUARIO);
  V_RESULTADO = RDB$SET_CONTEXT('USER_SESSION', 'UCESTACAO', :P_ESTACAO);
END^

SET TERM ; ^
