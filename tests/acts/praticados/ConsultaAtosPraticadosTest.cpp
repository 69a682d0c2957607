/*
 * Tests the list of acts recorded for a birth and the reprinting of an act's label. The fixture
 * stores one principal act, two secondary ones and an act of another birth, with the server date
 * fixed so that ages in days are known. Some tests build the form directly through Forma and read
 * it row by row with Linhas; another goes through ConsultaAtosPraticados, with Modal playing the
 * clerk. The label button depends on the act's code, its age and the user's right, and the tests
 * vary these in turn.
 */
#include "acts/praticados/ConsultaAtosPraticados.h"
#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/state/InfoConexao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/ListasNomeadas.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/rights/UCRights.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Birth 7 with its principal act (with seal) and two secondary acts: a copy
// without seal a week ago, and one by a user with no clerk code eight days ago.
class ConsultaAtosPraticadosTest : public TTesteAtosComBanco {
protected:
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        // The age of an act is measured from this date: 10 December is 7 days back and can still
        // be reprinted, 9 December is 8 days back and cannot.
        TInfoConexao::DataServidor = TDateTime::DeData(QDate(2026, 12, 17));
        Ato(1, 201, QStringLiteral("REGISTRO DE NASCIMENTO"), "0");
        Ato(2, 214, QStringLiteral("CERTIDÃO"), "30");
        Sql(QStringLiteral("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')"));
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, COR) VALUES (1, 'ABC12345-001', 'D', 'DG')"));
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, COR) VALUES (2, 'ABC12345-002', 'D', 'DG')"));
        Movimento(1, 1, "2026-12-01", "1");
        Movimento(2, 2, "2026-12-10", "1");
        Movimento(3, 2, "2026-12-09", "NULL");
        Sql(QStringLiteral("INSERT INTO SELO_MOVIMENTO (ID_MOVIMENTO, ID_SELO) VALUES (1, 1)"));
        Sql(QStringLiteral("INSERT INTO SELO_MOVIMENTO (ID_MOVIMENTO, ID_SELO) VALUES (3, 2)"));
        // The principal act is linked from the birth's own row, the secondary ones through
        // ATOS_MOV_REG. The list has to bring both kinds together.
        Sql(QStringLiteral("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, ID_MOVIMENTO) VALUES (7, 'JOÃO', 1)"));
        Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODNASCIMENTO, NUM_AVERBACAO) VALUES (2, 7, NULL)"));
        Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODNASCIMENTO, NUM_AVERBACAO) VALUES (3, 7, 2)"));
        // Another birth's act is not listed.
        Movimento(4, 2, "2026-12-16", "1");
        Sql(QStringLiteral("INSERT INTO ATOS_MOV_REG (ID_MOVIMENTO, CODNASCIMENTO) VALUES (4, 8)"));
    }
    // The list, shown by ConsultaAtosPraticados, where the clerk picks the
    // act of m_Escolhido and asks for its label.
    int Modal(QDialog& p_Janela) override
    {
        // Other dialogs are left to the base class, so they keep their usual answers.
        auto* f = qobject_cast<TFrmConsultaAtosPraticados*>(&p_Janela);
        if (!f)
            return TTesteAtosComBanco::Modal(p_Janela);
        f->show();
        // Selecting a row is what makes AtoEscolhido and the button speak for that act. If no row
        // matches m_Escolhido, the last one stays selected.
        for (int i = 0; i < f->cxGrid1->model()->rowCount(); ++i) {
            f->cxGrid1->selectRow(i);
            QString selo, codigo;
            TDateTime data;
            if (f->AtoEscolhido(selo, codigo, data) == m_Escolhido)
                break;
        }
        // The enabled state decides the way out, as it would for a clerk: an act too old to
        // reprint leaves just the close button, and the caller gets no act.
        if (f->BtnImprimirEtiqueta->isEnabled())
            f->BtnImprimirEtiqueta->click();
        else
            f->BtnFechar->click();
        return f->result();
    }
    // Must be set before the form is opened, because Modal reads it while the call is still
    // running.
    int m_Escolhido = 0;

    void TearDown() override
    {
        TInfoConexao::DataServidor = TDateTime();
        // The rights test points this static at the control of a host that lives inside that test.
        // Clearing it here also covers a test that stopped early, so later forms do not follow a
        // dead pointer.
        TFrmConsultaAtosPraticados::ControleUsuario = nullptr;
        TTesteAtosComBanco::TearDown();
    }
    void Movimento(int p_Id, int p_IdAto, const char* p_Data, const char* p_Escrevente) const
    {
        // The clerk code goes in without quotes, so the text "NULL" becomes a real SQL null, while
        // the date is quoted.
        Sql(QStringLiteral("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, DATA, ID_ATO, CODESCREVENTE, COMPUTADOR, QTDE_ATOS, "
                           "SITUACAO_ENVIO) VALUES (%1, '%2', %3, %4, 'BALCAO', 1, 'P')")
                .arg(p_Id)
                .arg(QString::fromLatin1(p_Data))
                .arg(p_IdAto)
                .arg(QString::fromLatin1(p_Escrevente)));
    }
    static TConsultaAtosPraticados DoNascimento(int p_Chave)
    {
        TConsultaAtosPraticados c;
        const QString chave = QString::number(p_Chave);
        // The fragments carry blanks at both ends so they can be joined into one statement.
        // WHERE_2 filters on alias F, which this join introduces, and WHERE_1 on alias R, so the
        // aliases must agree with the text that TextoConsulta builds.
        c.JOIN_TABELA = QStringLiteral(" JOIN NASCIMENTO F ON (F.ID_MOVIMENTO = M.ID_MOVIMENTO) ");
        c.WHERE_1 = QStringLiteral(" WHERE (R.CODNASCIMENTO = ") + chave + QStringLiteral(") ");
        c.WHERE_2 = QStringLiteral(" WHERE (F.ID_MOVIMENTO > 0) AND (F.CODNASCIMENTO = ") + chave + QStringLiteral(") ");
        c.IDENTIFICACAO = QStringLiteral(" NASCIMENTO ");
        c.NOMEPARTE = QStringLiteral("JOÃO ");
        return c;
    }
    // The form as ConsultaAtosPraticados prepares it, shown without a modal loop.
    static std::unique_ptr<TFrmConsultaAtosPraticados> Forma(const TConsultaAtosPraticados& c)
    {
        auto f = std::make_unique<TFrmConsultaAtosPraticados>();
        // Both texts are filled in before the query because the warning for an empty list quotes
        // them.
        f->QZ_TextEdit_Identificacao->setText(c.IDENTIFICACAO.trimmed());
        f->QZ_TextEdit_Nome->setText(c.NOMEPARTE.trimmed());
        f->DefineConsulta(c.TextoConsulta());
        // Without label codes no ETIQUETA entry is added, and the form then hides its button.
        if (!c.ATOS_ETIQUETA.isEmpty())
            f->JvMultiStringHolderLista->AdicionaItem(QStringLiteral("ETIQUETA"), c.ATOS_ETIQUETA);
        f->show();
        return f;
    }
    // Each row as "id|code|seal|kind|annotation|clerk", with the button's state.
    static QStringList Linhas(TFrmConsultaAtosPraticados& f)
    {
        QStringList linhas;
        for (int i = 0; i < f.cxGrid1->model()->rowCount(); ++i) {
            // The row must be selected before anything is read, since the chosen act, the
            // dataset's current record and the button all follow the selection.
            f.cxGrid1->selectRow(i);
            QString seloNumero, codigo;
            TDateTime data;
            const int id = f.AtoEscolhido(seloNumero, codigo, data);
            TDataSetMemoria& d = f.CDSConsultaAtos();
            // The id is filled in first and the six texts together in one call, so a percent sign
            // inside a text is not taken for a placeholder.
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                          .arg(id)
                          .arg(codigo, seloNumero, d.CampoPorNome("TIPO_ETIQUETA").ComoTexto().trimmed(),
                               d.CampoPorNome("NUM_AVERBACAO").ComoTexto(), d.CampoPorNome("NOME").ComoTexto(),
                               f.BtnImprimirEtiqueta->isEnabled() ? "reimprime" : "-");
        }
        // Sorted by text, so the expectations do not depend on the order in which the grid lists
        // the acts.
        linhas.sort();
        return linhas;
    }
};

TEST_F(ConsultaAtosPraticadosTest, AtoPrincipalESecundariosComReimpressaoAteSeteDias)
{
    TConsultaAtosPraticados c = DoNascimento(7);
    c.ATOS_ETIQUETA = {QStringLiteral("214")};
    auto f = Forma(c);
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(f->QZ_TextEdit_Identificacao->text(), QStringLiteral("NASCIMENTO"));
    EXPECT_TRUE(f->BtnImprimirEtiqueta->isVisible());
    EXPECT_EQ(Linhas(*f), (QStringList{"1|201|ABC12345-001|||MARIA|-",  // principal: not in the label list
                                       "2|214||||MARIA|reimprime",     // 7 days ago, without seal
                                       "3|214|ABC12345-002||2||-"}));  // 8 days ago, no clerk code
    QStringList titulos;
    const QHeaderView* cabecalho = f->cxGrid1->horizontalHeader();
    // headerData works with logical columns, so the visual position is translated first; the
    // titles then come in the order seen on screen.
    for (int i = 0; i < f->cxGrid1->model()->columnCount(); ++i)
        titulos << f->cxGrid1->model()->headerData(cabecalho->logicalIndex(i), Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Data", "Hora", "Ato", "Descrição do Ato", "Selo", "Reconhecimento por", "Nº Averb.",
                                    "Usuário", "Computador"}));
}

TEST_F(ConsultaAtosPraticadosTest, ReimprimirDevolveOAtoEscolhido)
{
    // Here ConsultaAtosPraticados opens the form itself, so the form is registered first; the
    // tests that use Forma create it directly.
    TFrmConsultaAtosPraticados::Registra();
    TConsultaAtosPraticados c = DoNascimento(7);
    c.ATOS_ETIQUETA = {QStringLiteral("214")};
    struct Caso {
        int escolhido;
        int resultado;
        const char* codigo;
    } casos[] = {{2, 2, "214"}, {3, 0, ""}};  // 8 days back: only "Fechar" is left
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.escolhido);
        m_Escolhido = caso.escolhido;
        QString selo, codigo;
        TDateTime data;
        // Act 2 is 7 days old, so the button is clicked and its id, code and date come back. Act 3
        // is 8 days old, so the form is closed, the result is 0 and both code and date stay empty.
        EXPECT_EQ(c.ConsultaAtosPraticados(selo, codigo, data), caso.resultado);
        EXPECT_EQ(codigo, QString::fromLatin1(caso.codigo));
        EXPECT_EQ(data.Vazia(), caso.resultado == 0);
    }
}

TEST_F(ConsultaAtosPraticadosTest, SemListaDeEtiquetasOBotaoSomeENenhumAtoAvisa)
{
    auto f = Forma(DoNascimento(7));
    EXPECT_FALSE(f->BtnImprimirEtiqueta->isVisible());
    EXPECT_EQ(f->cxGrid1->model()->rowCount(), 3);

    auto vazio = Forma(DoNascimento(99));
    // One message in total also shows that the first form, with its three acts, gave no warning.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              QStringLiteral("Nenhum Ato praticado foi localizado no banco de dados para:\r\nNASCIMENTO\r\nJOÃO"));
    EXPECT_FALSE(vazio->BtnImprimirEtiqueta->isEnabled());
}

TEST_F(ConsultaAtosPraticadosTest, ODireitoDoUsuarioDecideSeOBotaoPodeSerHabilitado)
{
    TFrmUserControl host(m_Servidor.get());
    TUserControl& uc = *host.UserControlDUXOR();
    TFrmConsultaAtosPraticados::ControleUsuario = &uc;
    TConsultaAtosPraticados c = DoNascimento(7);
    c.ATOS_ETIQUETA = {QStringLiteral("214")};
    // The right is granted to user 42 alone; 43 goes through the same steps without it.
    for (const auto& [usuario, podeReimprimir] : {std::pair{42, true}, std::pair{43, false}}) {
        SCOPED_TRACE(usuario);
        if (podeReimprimir) {
            ASSERT_TRUE(AddRightEX(uc, usuario, QStringLiteral("ZIDAZUZO:ZUZADADI"), QStringLiteral("BtnImprimirEtiqueta"),
                                   QStringLiteral("FrmConsultaAtosPraticados")));
        }
        // The user is set before Forma builds the form, so that the right is looked up for this
        // user.
        uc.CurrentUser().UserID = usuario;
        auto f = Forma(c);
        EXPECT_EQ(f->gv_bEstadoBotaoEtiqueta_UserControl, podeReimprimir);
        // Act 2 meets the other conditions, being in the label list and 7 days old, so a disabled
        // button here can come only from the missing right.
        EXPECT_TRUE(Linhas(*f).contains(QStringLiteral("2|214||||MARIA|") + (podeReimprimir ? "reimprime" : "-")));
    }
}

}  // namespace
