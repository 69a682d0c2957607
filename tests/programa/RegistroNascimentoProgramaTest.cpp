// The birth register form in the program as main starts it: the ribbon's
// action 260 opens it for the first administrator with the real rights and
// a new entry is saved with its registry number and act, and the seal it
// takes is shown in the program's own message window, a double click on the
// success box included; a clerk without the action cannot open it.
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "core/base/HashSenha.h"
#include "core/widgets/FrmMensagem.h"
#include "core/widgets/Janelas.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/programa/ProgramaReal.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class RegistroNascimentoPrograma : public TProgramaReal {
protected:
    // What a new birth needs: its cities and maternity unit, the signer, the
    // registration act and free seals of its class.
    void TabelasDoRegistro() const
    {
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '5002704')");
        Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (7, 'SANTA CASA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA', 'A', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("UPDATE PARAMETRO_CARTORIO SET CODESCREVENTE = 1");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 216, 'REGISTRO DE NASCIMENTO', "
            "'REGISTRO DE NASCIMENTO', 'RECIBO 216', 0, 'S', 'N', 'A', 'DG', 1)");
        for (int i = 1; i <= 6; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                    .arg(i));
    }
    // A new entry with what a save requires.
    static void PreencheNovo(TFrmRegistroNascimento& f)
    {
        f.QZ_TextEdit_Nome->setText("ANA D'ÁVILA");
        f.QZ_DateEdit_DataNascimento->DefineData(TDateTime::DeData(QDate::currentDate().addDays(-3)));
        f.PnlPesquisaMaternidade->MostraDados("7");
        f.PnlPesquisaCidadeNascimento->MostraDados("501");
        f.PnlPesquisaNaturalidade->MostraDados("501");
        f.QZ_TextEdit_Declarante->setText("JOANA D'ÁVILA");
        f.Mae.Nome->setText("JOANA D'ÁVILA");
    }
};

TEST_F(RegistroNascimentoPrograma, AcaoAbreOFormularioQueGravaUmNascimentoComMatriculaEAto)
{
    TabelasDoRegistro();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    QAction* acao = Principal().Acao("ActnRegistroNascimento");
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isEnabled());
    Gravador().Limpa();
    auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    EXPECT_FALSE(Textos().contains("Formulário não disponível"));
    EXPECT_EQ(Tag(f), 260);
    EXPECT_TRUE(f->ActnIncluir->isEnabled());

    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    PreencheNovo(*f);
    Gravador().Limpa();
    f->ActnGravar->trigger();
    ASSERT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE NOME = 'ANA D''ÁVILA' AND CHAR_LENGTH(MATRICULA) = 32")
                  .toInt(),
              1);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), 1);
    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    EXPECT_TRUE(Textos().contains("Ato gerado com sucesso\r\nSelo utilizado: " + selo)) << Textos().join("|").toStdString();
}

// In the program the grid draws a cancelled entry in red, and the control
// menu's "Numeração Manual" opens the numbering of a new entry.
TEST_F(RegistroNascimentoPrograma, CanceladoEmVermelhoENumeracaoManualNoMenuDeControle)
{
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
    for (int i = 1; i <= 6; ++i)
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                           "(%1, 'IGB0000%1-00%1', 'D', 'IGB', 'DG')")
                .arg(i));
    Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, NOMEMAE, SITUACAOREGISTRO, TIPOREGISTRO) VALUES "
        "(41, 'BIA CANCELADA', 'MÃE', 'C', 'R')");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    f->LbldEdtPesquisarPorCadastro->setText("BIA%");
    f->SpdBtnLocalizar->click();
    QAbstractItemModel* m = f->cxGrdConsulta->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    ASSERT_EQ(f->PopupMenuControle->actions().value(0), f->ActnNumeracaoManual);
    EXPECT_FALSE(f->ActnNumeracaoManual->isEnabled());
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    ASSERT_TRUE(f->ActnNumeracaoManual->isEnabled());
    f->ActnNumeracaoManual->trigger();
    EXPECT_TRUE(f->GrpBxLivroFolhaTermo->isEnabled());
}

TEST_F(RegistroNascimentoPrograma, EscreventeSemAAcaoNaoAbreOFormulario)
{
    CriaEscrevente();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    QAction* acao = Principal().Acao("ActnRegistroNascimento");
    ASSERT_NE(acao, nullptr);
    EXPECT_FALSE(acao->isEnabled());
}

// The seal a save takes is shown in the program's own message window,
// whether the clerk closes the success box with its button, leaves it to
// close by itself, or double-clicks its button (the second click falls on the
// seal's box, which comes up where the first stood, and must not close it).
enum class TFechamento { Botao, Tempo, CliqueDuplo };

class SeloAposGravarPrograma : public RegistroNascimentoPrograma, public ::testing::WithParamInterface<TFechamento> {
protected:
    void TearDown() override
    {
        DefineApresentadorMensagem(nullptr);
        RegistroNascimentoPrograma::TearDown();
    }
    // A real click of the mouse on the button, as the window system gives it.
    static void Clica(QPushButton* p_Botao)
    {
        const QPointF centro = QRectF(p_Botao->rect()).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, centro, p_Botao->mapToGlobal(centro), Qt::LeftButton,
                          tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(p_Botao, &e);
        }
    }
};

TEST_P(SeloAposGravarPrograma, OSeloAparecePeloBotaoPeloTempoOuPeloCliqueDuplo)
{
    const TFechamento como = GetParam();
    TabelasDoRegistro();
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
    ASSERT_NE(f, nullptr) << Textos().join("|").toStdString();
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    PreencheNovo(*f);

    // The program's own message window from here on, answered as the clerk does.
    DefineApresentadorMensagem(ApresentadorFormularioMensagem());
    QStringList vistas;
    bool seloFicou = false;
    QTimer olho;
    QObject::connect(&olho, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<TFrmMensagem*>(w);
            if (!m || !m->isVisible() || m->property("vista").toBool())
                continue;
            const QString texto = m->findChild<QPlainTextEdit*>("MmMensagem")->toPlainText();
            m->setProperty("vista", true);
            vistas << texto;
            auto* ok = m->findChild<QPushButton*>("BtnOpcao3");
            const bool sucesso = texto.startsWith("Dados gravados com sucesso!");
            if (sucesso && como == TFechamento::Tempo)
                continue;
            if (sucesso && como == TFechamento::CliqueDuplo) {
                ok->click();
                continue;
            }
            if (!sucesso && como == TFechamento::CliqueDuplo) {
                // The double click's second click, as the box comes up.
                Clica(ok);
                seloFicou = m->isVisible();
            }
            ok->click();
        }
    });
    olho.start(20);
    f->ActnGravar->trigger();
    olho.stop();
    DefineApresentadorMensagem(nullptr);
    Gravador().Instala();

    const QString selo = Escalar("SELECT NUMERO FROM SELO_ESTOQUE WHERE STATUS <> 'D'").toString();
    ASSERT_FALSE(selo.isEmpty()) << vistas.join("|").toStdString();
    ASSERT_GE(vistas.size(), 2) << vistas.join("|").toStdString();
    EXPECT_EQ(vistas.at(0), "Dados gravados com sucesso!");
    EXPECT_EQ(vistas.at(1), "Ato gerado com sucesso\nSelo utilizado: " + selo) << vistas.join("|").toStdString();
    if (como == TFechamento::CliqueDuplo) {
        EXPECT_TRUE(seloFicou) << "the second click of the double click closed the seal's box unread";
    }
}

INSTANTIATE_TEST_SUITE_P(Fechamento, SeloAposGravarPrograma,
                         ::testing::Values(TFechamento::Botao, TFechamento::Tempo, TFechamento::CliqueDuplo),
                         [](const ::testing::TestParamInfo<TFechamento>& p_Info) {
                             switch (p_Info.param) {
                             case TFechamento::Botao: return std::string("Botao");
                             case TFechamento::Tempo: return std::string("Tempo");
                             case TFechamento::CliqueDuplo: return std::string("CliqueDuplo");
                             }
                             return std::string();
                         });

}  // namespace
