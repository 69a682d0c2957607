/*
 * Seeds the rows the administration tests start from and gives them two helpers for reading grids.
 * SetUp runs the login fixture first, because the inserts go into its database, and sets the
 * module number that the profile links are stored under. TearDown puts that shared number back to
 * 0 before the base cleans up. A test then picks a row by its visible text and reads a column back
 * as a list to compare.
 */
#pragma once
// The administration windows on a fresh database: three users, two
// profiles (users 10 and 11 have profile 50 in module 1) and a few rights.
#include "core/state/InfoConexao.h"
#include "tests/users/login/LoginBanco.h"

#include <QStringList>
#include <QTableWidget>

class TAdministracaoBanco : public TLoginBanco {
protected:
    void SetUp() override
    {
        TLoginBanco::SetUp();
        TInfoConexao::IdModulo = 1;
        CriaUsuario({10, "MARIA", "segredo"});
        CriaUsuario({11, "JOSE", "segredo"});
        CriaUsuario({12, "ANA", "segredo"});
        CriaUsuario({50, "ESCREVENTES", "x", 0, 0, "P"});
        CriaUsuario({51, "CAIXA", "x", 0, 0, "P"});
        Sql("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (1, 10, 1, 50)");
        Sql("INSERT INTO UC_USERPERFILMOD (UC_IDUSERPERFMOD, UCIDUSER, UC_IDMODULO, UCPROFILE) VALUES (2, 11, 1, 50)");
        // A user and a profile get the same right, so deleting one shows whether the other's row
        // survives.
        for (int id : {10, 50})
            Sql(QStringLiteral("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE) VALUES (%1, 'M', 'ActnCidade')").arg(id));
        Sql("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (10, 'M', 'F', 'C')");
        Sql("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE) VALUES (50, 'M', 'F', 'C')");
    }
    void TearDown() override
    {
        TInfoConexao::IdModulo = 0;
        TLoginBanco::TearDown();
    }
    static void Seleciona(QTableWidget* p_Grade, const QString& p_Texto, int p_Coluna = 0)
    {
        for (int i = 0; i < p_Grade->rowCount(); ++i)
            if (p_Grade->item(i, p_Coluna)->text() == p_Texto)
                p_Grade->selectRow(i);
    }
    static QStringList Coluna(QTableWidget* p_Grade, int p_Coluna)
    {
        QStringList t;
        for (int i = 0; i < p_Grade->rowCount(); ++i)
            t << p_Grade->item(i, p_Coluna)->text();
        return t;
    }
};
