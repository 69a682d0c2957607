-- The office's own templates of the marriage-licensing process, and what the
-- module installation and the self-update need of the module tables: the
-- module's name for the list and the shortcut, and the SHA-256 of each
-- released archive, which the workstation checks before it writes a file.

CREATE GENERATOR CODMODPROCCASA_GEN;

CREATE TABLE MODELOPROCESSOCASA (
  CODMODPROCCASA INTEGER NOT NULL,
  DESCRICAO VARCHAR(50),
  ARQUIVO VARCHAR(40),
  SITUACAO CHAR(1),
  CONSTRAINT PK_MODELOPROCESSOCASA PRIMARY KEY (CODMODPROCCASA),
  CONSTRAINT CK_MODELOPROCESSOCASA_SITUACAO CHECK (SITUACAO IS NULL OR SITUACAO IN ('A', 'I'))
);

ALTER TABLE UC_MODULOS ADD NOMEMODULO VARCHAR(100);

-- 64 hexadecimal digits; a row without it is never installed.
ALTER TABLE UC_VERSAO ADD ARQUIVO_SHA256 VARCHAR(64);
ALTER TABLE UC_VERSAO ADD CONSTRAINT CK_UC_VERSAO_SHA256
  CHECK (ARQUIVO_SHA256 IS NULL OR ARQUIVO_SHA256 SIMILAR TO '[0-9A-Fa-f]{64}');
