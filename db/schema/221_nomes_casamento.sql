-- The bride's and groom's names in the order of a Portuguese dictionary, as
-- the other names lists and index books order by (equality as before). They
-- live in NOIVO and NOIVA, where file 150 did not reach them.
ALTER TABLE NOIVO ALTER COLUMN NOMENOIVO TYPE D_NOME_60;
ALTER TABLE NOIVA ALTER COLUMN NOMENOIVA TYPE D_NOME_60;
