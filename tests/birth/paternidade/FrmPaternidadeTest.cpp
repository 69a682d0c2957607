// The paternity form under the offscreen platform on a real database: a
// request saved after the birth is chosen in the archive look-up (answered
// by the test), the refusals of a save by caption, an alteration, and the
// documents of the current search row through the signer dialog.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "birth/paternidade/FrmPaternidade.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/JanelaModal.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/ComFormCadastro.h"
#include "tests/documents/DocxTeste.h"
#include "tests/support/EscolhaConsulta.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Modal dialogs are answered by a hook that reads m_Escolher and m_Modal, so a test sets its
// answer first and then clicks.
class FrmPaternidadeTest : public TTesteFormCadastro<TFrmPaternidade> {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        TFrmConsulta::Registra();
        TInfoConexao::PastaSistema = Pasta();
        DefineAbridorDocumento(&m_Abridor);
        // Nobody is there to close a modal window, so this function answers in its place. The
        // look-up is accepted when m_Escolher names a row and rejected when it is empty. Other
        // dialogs go to m_Modal, or are rejected if none is set.
        DefineExibeModal([this](QDialog& p_Janela) {
            m_Janelas << QString::fromLatin1(p_Janela.metaObject()->className());
            if (auto* consulta = qobject_cast<TFrmConsulta*>(&p_Janela)) {
                // The offered rows are stored on each look-up, so a test can check what was listed
                // as well as what was picked.
                m_Oferecidos = EscolheNaConsulta(*consulta, m_Escolher);
                return int(m_Escolher.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
            }
            return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected);
        });
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (501, 'CAMPO GRANDE', 'MS', '50501')");
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, DATANASC, DATAREGISTRO, TIPOREGISTRO, SITUACAOREGISTRO) VALUES (40, 1, "
            "'ANA LIMA', 'JOANA LIMA', 12, 7, 'V', 5678, '2026-12-01', '2026-12-10', 'R', 'A')");
        // Cancelled (C) but in the same book as the other birth and with a name that also starts
        // with ANA, so it would appear in the look-up if the situation were not filtered.
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, NOME, NOMEMAE, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, TIPOREGISTRO, SITUACAOREGISTRO) VALUES (41, 1, 'ANA CANCELADA', 'M', 12, "
            "8, 'F', 5679, 'R', 'C')");
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must be gone before the fixture is destroyed.
        DefineExibeModal(nullptr);
        DefineAbridorDocumento(nullptr);
        TInfoConexao::PastaSistema.clear();
        TTesteFormCadastro::TearDown();
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // The father's data as a clerk types them.
    void Digita(TFrmPaternidade& f)
    {
        // Fills the father's fields but does not choose a birth; that stays with the caller. The
        // area code and the city of birth are left untouched, so a save can be checked for what it
        // stores in them.
        f.QZ_TextEdit_NomePai->setText("JOSÉ D'ÁVILA");
        f.QZ_ComboSelecao_EstadoCivil->SetTexto("U", -1);
        // Blanks alone, which the save must store as null.
        f.QZ_TextEdit_Profissao->setText("  ");
        f.QZ_TextEdit_Documento->setText("RG 1234");
        f.QZ_TextEdit_Endereco->setText("RUA DOIS");
        // Given as bare digits, and expected in the table in the same form, without a mask.
        f.QZ_ValidadorDoc_Telefone->DefineTexto("999990000");
        f.PnlPesquisaCidadeResidencia->MostraDados("501");
        f.cxMmObservacao->setPlainText("Comparece o pai.");
    }

    TAbridorGravador m_Abridor;
    // Left empty, it makes dialogs other than the look-up come back rejected.
    std::function<int(QDialog&)> m_Modal;
    // Class names of the windows opened, in order. It grows through the whole test, so a
    // comparison covers all windows up to that point.
    QStringList m_Janelas;
    QString m_Escolher;
    QStringList m_Oferecidos;
};

TEST_F(FrmPaternidadeTest, ARequestIsSavedForTheBirthChosenInTheArchive)
{
    TFrmPaternidade& f = Abre();
    f.ActnIncluir->trigger();
    // The father's data stay locked until a birth is chosen.
    EXPECT_FALSE(f.GrpBxDadosPai->isEnabled());
    // A new request starts with civil status S, which Digita later replaces by U.
    EXPECT_EQ(f.QZ_ComboSelecao_EstadoCivil->GetSigla(), "S");

    // Left without a choice, nothing changes.
    f.BtnConsultaRegistros->click();
    EXPECT_EQ(m_Janelas, QStringList{"TFrmConsulta"});
    EXPECT_FALSE(f.GrpBxDadosPai->isEnabled());
    EXPECT_TRUE(f.QZ_TextEdit_Nome->text().isEmpty());

    // The archive offers the births not cancelled.
    m_Escolher = "ANA LIMA";
    f.BtnConsultaRegistros->click();
    // Birth 41 is cancelled and must be absent, leaving a single name.
    EXPECT_EQ(m_Oferecidos, QStringList{"ANA LIMA"});
    EXPECT_TRUE(f.GrpBxDadosPai->isEnabled());
    EXPECT_EQ(QStringList({f.QZ_TextEdit_Nome->text(), f.QZ_ValidadorNum_LivroNasc->text(),
                           f.QZ_ValidadorNum_FolhaNasc->text(), f.QZ_TextEdit_FV->text(),
                           f.QZ_ValidadorNum_OrdemNasc->text()}),
              QStringList({"ANA LIMA", "12", "7", "V", "5678"}));
    Digita(f);
    // Earlier messages are dropped so that the comparison below sees those of the save alone.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
    // One string checks the whole row. COALESCE is needed because joining a null with || makes the
    // entire result null. The blank profession and the untouched area code read "<nulo>", and the
    // missing city of birth reads 0.
    EXPECT_EQ(Escalar("SELECT NOME || '|' || ESTADOCIVIL || '|' || CODNASCIMENTO || '|' || CODCIDADE_1 || '|' || "
                      "COALESCE(PROFISSAO, '<nulo>') || '|' || COALESCE(CODCIDADE, 0) || '|' || COALESCE(DDD, "
                      "'<nulo>') || '|' || TELEFONE FROM PATERNIDADE")
                  .toString(),
              "JOSÉ D'ÁVILA|U|40|501|<nulo>|0|<nulo>|999990000");
    EXPECT_EQ(Escalar("SELECT CAST(OBSERVACAO AS VARCHAR(100)) FROM PATERNIDADE").toString(), "Comparece o pai.");

    // Altered from the search row: the birth comes from the row, the key stays.
    CarregaGrid();
    // The alteration works on the current search row, so there is no point in going on without
    // one.
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    f.ActnAlterar->trigger();
    // No look-up is made here: the group opens at once because the row already carries its birth.
    EXPECT_TRUE(f.GrpBxDadosPai->isEnabled());
    EXPECT_EQ(f.QZ_TextEdit_Nome->text(), "ANA LIMA");
    EXPECT_EQ(f.QZ_TextEdit_NomePai->text(), "JOSÉ D'ÁVILA");
    EXPECT_EQ(f.QZ_ComboSelecao_EstadoCivil->GetSigla(), "U");
    f.QZ_TextEdit_Profissao->setText("pedreiro");
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(Textos(), QStringList{"Dados gravados com sucesso!"});
    // A count of 1 shows that the save updated the row instead of inserting a second one. MAX is
    // there because the columns share a query with COUNT, and with one row it returns that row's
    // value.
    EXPECT_EQ(Escalar("SELECT COUNT(*) || '|' || MAX(PROFISSAO) || '|' || MAX(CODNASCIMENTO) FROM PATERNIDADE")
                  .toString(),
              "1|pedreiro|40");
}

TEST_F(FrmPaternidadeTest, ASaveWithoutBirthNameCivilStatusOrCityIsRefused)
{
    // Everything is filled in and then apaga removes one item, so a refusal can be put down to
    // that item. The case without a birth has nothing to remove, since it skips the look-up.
    struct Caso {
        const char* falta;
        bool escolheNascimento;
        std::function<void(TFrmPaternidade&)> apaga;
        const char* titulo;
    };
    const Caso casos[] = {
        {"no birth", false, [](TFrmPaternidade&) {}, "CODNASCIMENTO"},
        {"no father's name", true, [](TFrmPaternidade& f) { f.QZ_TextEdit_NomePai->clear(); }, "Nome Pai"},
        {"no civil status", true, [](TFrmPaternidade& f) { f.QZ_ComboSelecao_EstadoCivil->setCurrentIndex(-1); },
         "Estado Civil"},
        {"no city of residence", true, [](TFrmPaternidade& f) { f.PnlPesquisaCidadeResidencia->MostraDados(""); },
         "Cidade de Residência"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.falta);
        // A new form for each case, so that nothing typed in the previous one remains.
        TFrmPaternidade& f = Abre();
        f.ActnIncluir->trigger();
        if (c.escolheNascimento) {
            m_Escolher = "ANA LIMA";
            f.BtnConsultaRegistros->click();
        }
        Digita(f);
        // It must come after Digita, which would otherwise fill the field again.
        c.apaga(f);
        Gravador().Limpa();
        f.ActnGravar->trigger();
        const QString texto = Textos().join('|');
        // The caption is searched for within the joined messages, so the test does not depend on
        // the full wording.
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.titulo))) << texto.toStdString();
        EXPECT_FALSE(texto.contains("Dados gravados com sucesso!"));
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM PATERNIDADE").toInt(), 0);
        // The form is destroyed and the choice emptied before the next case opens its own.
        m_Form.reset();
        m_Escolher.clear();
    }
}

TEST_F(FrmPaternidadeTest, TheDocumentsOfTheSearchRowGoThroughTheSigner)
{
    Sql("INSERT INTO PATERNIDADE (CODPATERNIDADE, NOME, ESTADOCIVIL, CODNASCIMENTO, CODCIDADE_1) VALUES (3, "
        "'CARLOS', 'C', 40, 501)");
    QDir().mkpath(Pasta() + "MODELOS");
    // A template is written for the request alone; the declaration is cancelled in the dialog
    // below, before it would need one.
    DocxTeste::Grava(Pasta() + "MODELOS/PaternidadeSolicitacao.DOT",
                     DocxTeste::Paragrafo({"Pai: #NOMEPATERN#; assina #ESCREVENTE#, #CARGOESCREVENTE#"}), {}, true);
    TFrmPaternidade& f = Abre();
    CarregaGrid();
    EXPECT_EQ(f.BtnGerarDeclaracao->text(), "Declaração");
    EXPECT_EQ(f.BtnGerarSolicitacao->toolTip(), "Gerar solicitação de paternidade");
    EXPECT_TRUE(f.PopupMenuControle->actions().contains(f.ActnDeclaracao));
    EXPECT_TRUE(f.PopupMenuControle->actions().contains(f.ActnSolicitacao));
    // A document refused by the rights takes its button with it.
    f.ActnDeclaracao->setEnabled(false);
    f.ActnDeclaracao->setVisible(false);
    // isHidden looks at the button's own flag, whether or not its parent window is shown.
    EXPECT_TRUE(f.BtnGerarDeclaracao->isHidden());
    EXPECT_FALSE(f.BtnGerarDeclaracao->isEnabled());
    // The action is restored because click() does nothing on a disabled button, and the
    // declaration is clicked further down.
    f.ActnDeclaracao->setVisible(true);
    f.ActnDeclaracao->setEnabled(true);
    EXPECT_FALSE(f.BtnGerarDeclaracao->isHidden());

    // Closed without a clerk: nothing is made.
    m_Modal = [](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela);
        // The lambda returns an int, so a fatal ASSERT would not compile; the if below guards the
        // pointer instead.
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_EQ(d->windowTitle(), "Declaração da Mãe");
            // The name shown is that of the registered child, not of the father in the row.
            EXPECT_EQ(d->LblMensagem->text(), "Impressão de Declaração da Mãe de:\r\nANA LIMA");
            EXPECT_EQ(d->gv_TipoCargo, tcRegistroCivil);
        }
        return int(QDialog::Rejected);
    };
    f.BtnGerarDeclaracao->click();
    EXPECT_EQ(m_Janelas, QStringList{"TFrmSelExtraiCertidao"});
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());

    // Confirmed: the request of the row, signed by the chosen clerk.
    m_Modal = [](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        EXPECT_EQ(d->windowTitle(), "Solicitação de Paternidade");
        // Stands in for the clerk's choice: the form reads the signer from these fields once the
        // dialog is accepted.
        d->gv_Liberado = true;
        d->gv_EscreventeAssina = "PAULO ESCREVENTE";
        d->gv_CargoEscreventeAssina = "Escrevente Autorizado";
        return int(QDialog::Accepted);
    };
    // Started from the action this time, where the declaration was started from its button.
    f.ActnSolicitacao->trigger();
    ASSERT_EQ(m_Abridor.arquivos.size(), 1) << Textos().join('|').toStdString();
    TDocumentoWord doc;
    ASSERT_TRUE(doc.Abre(m_Abridor.arquivos[0]));
    // The father's name comes from the search row, the clerk and post from the dialog, so this one
    // sentence checks both sources.
    EXPECT_TRUE(doc.TextoCorpo().contains("Pai: CARLOS; assina PAULO ESCREVENTE, Escrevente Autorizado"))
        << doc.TextoCorpo().toStdString();
}

}  // namespace
