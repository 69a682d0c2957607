-- One proclamation numbering, one process: book, page, side and order of the
-- proclamation book are held by a unique index, so that two workstations
-- saving the same numbering at once cannot both keep it (the second waits
-- for the first and is refused). A database whose rows already hold a
-- numbering twice stops here naming both processes, so that the office
-- settles them before the rule is set; processes without a numbering (all
-- four columns empty) may be any number.
CREATE EXCEPTION E_EDITAL_REPETIDO 'Numeração do Livro de Edital repetida.';

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE V_LIVRO VARCHAR(6);
  DECLARE V_FOLHA INTEGER;
  DECLARE V_FV CHAR(1);
  DECLARE V_ORDEM INTEGER;
  DECLARE V_PRIMEIRO INTEGER;
  DECLARE V_ULTIMO INTEGER;
BEGIN
  FOR SELECT LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL, MIN(PROCESSO), MAX(PROCESSO) FROM CASAMENTO
       WHERE LIVROEDITAL IS NOT NULL OR FOLHAEDITAL IS NOT NULL OR FVEDITAL IS NOT NULL OR ORDEMEDITAL IS NOT NULL
       GROUP BY LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL
      HAVING COUNT(*) > 1
        INTO :V_LIVRO, :V_FOLHA, :V_FV, :V_ORDEM, :V_PRIMEIRO, :V_ULTIMO
  DO
    EXCEPTION E_EDITAL_REPETIDO 'O Livro de Edital ' || COALESCE(V_LIVRO, '') || ', Folha ' ||
      COALESCE(V_FOLHA, 0) || COALESCE(V_FV, '') || ', Ordem ' || COALESCE(V_ORDEM, 0) ||
      ' está nos processos nº ' || V_PRIMEIRO || ' e nº ' || V_ULTIMO || '.';
END^
SET TERM ; ^

CREATE UNIQUE INDEX UK_CASAMENTO_EDITAL ON CASAMENTO (LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL);
