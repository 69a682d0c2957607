-- The quarterly IBGE export reads the marriages of a quarter by their day of
-- registration, as it reads births and deaths.
CREATE INDEX IX_CASAMENTO_DATAREGISTRO ON CASAMENTO (DATAREGISTRO);
