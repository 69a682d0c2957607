// The rights editor's save: the rows of one user or profile replaced in one
// transaction, with their module labels and keys, on a real embedded database.
#include "core/data/Model.h"
#include "tests/users/ImprimeTexto.h"
#include "tests/users/control/ControleUsuarioBanco.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/rights/UCRights.h"

#include <gtest/gtest.h>

namespace {

// Starts user 5 with old rights under three module labels: this module, the application as a
// whole, and another module. The old keys are all X, so a row that was rewritten can be told from
// one left alone.
class GravacaoDireitos : public TControleUsuarioBanco {
protected:
    void SetUp() override
    {
        TControleUsuarioBanco::SetUp();
        UC().ApplicationID = QStringLiteral("ZIDAZUZO");
        UC().ModuloID = QStringLiteral("ZUZADADI");
        Usuario(5, QStringLiteral("ANA"), QStringLiteral("ANA"));
        for (const char* d : {"'ZIDAZUZO:ZUZADADI', 'ActnCidade'", "'ZIDAZUZO', 'ActnUsuarios'",
                              "'ZIDAZUZO:OUTRO', 'ActnEscritura'"})
            Sql(QStringLiteral("INSERT INTO UC_PERMISSOES (UCIDUSER, UCMODULO, UCCOMPONENTE, UCKEY) VALUES (5, ") +
                QLatin1String(d) + QStringLiteral(", 'X')"));
        for (const char* d : {"'ZIDAZUZO:ZUZADADI', 'FrmCidade', 'ActnAlterar'", "'ZIDAZUZO:OUTRO', 'FrmEscritura', 'ActnAlterar'"})
            Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) "
                               "VALUES (5, ") + QLatin1String(d) + QStringLiteral(", 'X')"));
    }
    // Reads on a new connection, so only what was committed is seen. A row becomes its columns
    // joined by |, with outer blanks trimmed; the queries carry an ORDER BY because the lists are
    // compared in order.
    QStringList Linhas(const char* p_Sql)
    {
        QStringList l;
        auto con = NovaConexao();
        TComandoFirebird c(*con, QString::fromUtf8(p_Sql));
        c.Abre();
        while (c.Proximo()) {
            QStringList campos;
            for (int i = 0; i < c.NumeroColunas(); ++i)
                campos << c.Valor(i).toString().trimmed();
            l << campos.join(QLatin1Char('|'));
        }
        c.Fecha();
        return l;
    }
    QStringList Direitos()
    {
        return Linhas("SELECT UCMODULO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOES WHERE UCIDUSER = 5 ORDER BY UCMODULO, UCCOMPONENTE");
    }
    QStringList DireitosEX()
    {
        return Linhas("SELECT UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY FROM UC_PERMISSOESEX WHERE UCIDUSER = 5 "
                      "ORDER BY UCMODULO, UCFORMULARIO, UCCOMPONENTE");
    }
};

TEST_F(GravacaoDireitos, ReplacesThisModulesRightsWithTheirKeysAndKeepsOtherModules)
{
    // In both lists one entry belongs to this module and one to the whole application, so the save
    // must choose the label row by row: ActnJornal goes under ZIDAZUZO:ZUZADADI, ActnTrocarSenha
    // under ZIDAZUZO.
    TDireitosEditados d;
    d.componentes = {QStringLiteral("ActnJornal"), QStringLiteral("ActnTrocarSenha")};
    d.controles = {{QStringLiteral("FrmJornal"), QStringLiteral("ActnIncluir")},
                   {QStringLiteral("frmUC_Usuarios"), QStringLiteral("BtnPermissoes")}};
    const bool gravou = GravaDireitos(UC(), 5, d);
    // Reported before the assertion, which would end the test without showing why the save was
    // refused.
    for (const TPedidoMensagem& m : Gravador().mensagens)
        ADD_FAILURE() << m.texto.toStdString();
    ASSERT_TRUE(gravou);
    const QString k1 = ChaveDireito(5, "ZIDAZUZO:ZUZADADI", "ActnJornal");
    const QString k2 = ChaveDireito(5, "ZIDAZUZO", "ActnTrocarSenha");
    // ActnCidade and ActnUsuarios are gone, so a save clears both this module's label and the
    // application's; the row of OUTRO keeps its X.
    EXPECT_EQ(Direitos(), (QStringList{"ZIDAZUZO|ActnTrocarSenha|" + k2, "ZIDAZUZO:OUTRO|ActnEscritura|X",
                                       "ZIDAZUZO:ZUZADADI|ActnJornal|" + k1}));
    // For a control the key is made from the form and the component; the module label is not
    // passed, unlike above.
    const QString k3 = ChaveDireito(5, "FrmJornal", "ActnIncluir");
    const QString k4 = ChaveDireito(5, "frmUC_Usuarios", "BtnPermissoes");
    EXPECT_EQ(DireitosEX(), (QStringList{"ZIDAZUZO|frmUC_Usuarios|BtnPermissoes|" + k4,
                                         "ZIDAZUZO:OUTRO|FrmEscritura|ActnAlterar|X",
                                         "ZIDAZUZO:ZUZADADI|FrmJornal|ActnIncluir|" + k3}));
    // Nothing ticked leaves only the other module's rights.
    ASSERT_TRUE(GravaDireitos(UC(), 5, TDireitosEditados{}));
    EXPECT_EQ(Direitos(), (QStringList{"ZIDAZUZO:OUTRO|ActnEscritura|X"}));
    EXPECT_EQ(DireitosEX(), (QStringList{"ZIDAZUZO:OUTRO|FrmEscritura|ActnAlterar|X"}));
}

TEST_F(GravacaoDireitos, ASaveFailingMidwayLeavesTheOldRights)
{
    const QStringList antes = Direitos();
    const QStringList antesEX = DireitosEX();
    struct TCaso {
        const char* nome;
        TDireitosEditados d;
    };
    // In the second row ActnJornal itself is valid and just the control repeats, so both tables
    // must keep their old rows, not only the one that refused.
    const TCaso casos[] = {
        {"a right written twice", {{QStringLiteral("ActnJornal"), QStringLiteral("ActnJornal")}, {}}},
        {"a control written twice",
         {{QStringLiteral("ActnJornal")},
          {{QStringLiteral("FrmJornal"), QStringLiteral("ActnIncluir")}, {QStringLiteral("FrmJornal"), QStringLiteral("ActnIncluir")}}}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied so that the message expected below comes from this save.
        Gravador().Limpa();
        EXPECT_FALSE(GravaDireitos(UC(), 5, c.d));
        EXPECT_EQ(Direitos(), antes);
        EXPECT_EQ(DireitosEX(), antesEX);
        EXPECT_FALSE(Gravador().mensagens.isEmpty());
    }
}

}  // namespace
