-- Core of the office database: the one-row table that generator reads go
-- through ("SELECT GEN_ID(...) FROM CODIGOS").
CREATE TABLE CODIGOS (
  ID SMALLINT NOT NULL,
  CONSTRAINT PK_CODIGOS PRIMARY KEY (ID)
);

INSERT INTO CODIGOS (ID) VALUES (1);
