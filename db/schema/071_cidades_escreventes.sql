-- One city per name, state and country: two workstations saving the same
-- city at once cannot both succeed.
ALTER TABLE CIDADE ADD CONSTRAINT UK_CIDADE_NOME_UF_PAIS UNIQUE (CIDADE, ESTADO, PAIS);

-- The staff who sign acts, with what each may do in the civil registry.
ALTER TABLE ESCREVENTE
  ADD PODE_INCLUIR_NASCIMENTO CHAR(1),
  ADD PODE_INCLUIR_OBITO CHAR(1),
  ADD PODE_INCLUIR_CASAMENTO CHAR(1),
  ADD INFORMA_CERTIDAO_NASC CHAR(1),
  ADD INFORMA_CERTIDAO_OBITO CHAR(1),
  ADD INFORMA_CERTIDAO_CASA CHAR(1);
