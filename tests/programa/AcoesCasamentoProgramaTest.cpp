// The marriage form's list actions in the program as main starts it: the
// first administrator prints a second copy whose act, seal and document go
// through the program's own modules, a communication of both parties with
// their labels, stamps the entry for SIRC and exports its process; a clerk
// uses on the form only the actions her rights give, whatever page it shows.
// With CARTORIO_TELAS set to a folder the form and dialogs are written there
// as PNGs.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "core/base/HashSenha.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/PastaPrograma.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "marriage/processo/FrmProcessoCasamento.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"
#include "users/rights/UCRights.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Fixture with one active civil marriage. Process, groom and bride all have key 41, and that is
// the number the search and the table checks use.
class AcoesCasamentoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        // Updates the locality when the base setup has already created it, where a plain insert
        // would break on the duplicate key.
        Sql("UPDATE OR INSERT INTO LOCALIDADE (CODLOCALIDADE, NOMELOCALIDADE, STATUS) VALUES (1, 'SEDE', 'A') "
            "MATCHING (CODLOCALIDADE)");
        Sql("INSERT INTO NOIVO (CODNOIVO, NOMENOIVO, SEXO, CODCIDADE, CODCIDADE_1) VALUES (41, 'JOSE DA SILVA', 'M', "
            "501, 501)");
        Sql("INSERT INTO NOIVA (CODNOIVA, NOMENOIVA, SEXO, CODCIDADE_1, CODCIDADE_5) VALUES (41, 'MARIA SOUZA', 'F', "
            "501, 501)");
        // Dates are counted back from the database's current day (process 40 days ago,
        // registration 5), so the entry has the same age whenever the test runs.
        Sql("INSERT INTO CASAMENTO (PROCESSO, CODNOIVO, CODNOIVA, CODLOCALIDADE, TIPOREGISTRO, TIPOCASAMENTO, "
            "LETRA_LIVRO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, DATAPROCESSO, DATAREGISTRO, "
            "CODCIDADE, REGIMEDEBENS, SITUACAOREGISTRO, GRATUITO) VALUES (41, 41, 41, 1, 'R', 'C', 'B0', 2, 7, 'F', 70, "
            "CURRENT_DATE - 40, CURRENT_DATE - 5, 501, 'SB', 'A', 'N')");
    }
    void TearDown() override
    {
        // The first test registers a local object by its address, and that object is gone once the
        // test body ends. Clearing the pointer keeps the base teardown and later tests from
        // reaching it.
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
    // Opens the marriage form and searches for process 41, leaving it as the one row of the list
    // for the actions that follow. Returns null, with a failure recorded, when the tab does not
    // open or holds another form, so callers must check before going on.
    TFrmProcessoCasamento* AbreComEntrada()
    {
        auto* f = dynamic_cast<TFrmProcessoCasamento*>(AbreAba("Action4"));
        EXPECT_NE(f, nullptr) << Textos().join("|").toStdString();
        if (!f)
            return nullptr;
        f->CmbBxCampoPesquisa->setCurrentIndex(f->CmbBxCampoPesquisa->findText(QStringLiteral("Processo")));
        // Called directly because Qt signals an index change only when the index differs; if
        // "Processo" was already selected, the form would hear nothing.
        f->CmbBxCampoPesquisaChange(f->CmbBxCampoPesquisa);
        f->LbldEdtPesquisarPorCadastro->setText("41");
        f->SpdBtnLocalizar->click();
        QApplication::processEvents();
        EXPECT_TRUE(f->CDSConsulta().Ativo() && f->CDSConsulta().QuantidadeRegistros() == 1)
            << Textos().join("|").toStdString();
        return f;
    }
    // Body text of each document, in the order given. A file that cannot be read becomes
    // "<ilegível>", so the list keeps its length and the comparison shows which one failed.
    static QStringList Corpos(const QStringList& p_Arquivos)
    {
        QStringList l;
        for (const QString& a : p_Arquivos) {
            TDocumentoWord lido;
            l << (lido.Abre(a) ? lido.TextoCorpo().trimmed() : QStringLiteral("<ilegível>"));
        }
        return l;
    }
};

TEST_F(AcoesCasamentoPrograma, OAdministradorImprimeASegundaViaComOSeloDoSeuAtoComunicaCarimbaOSIRCEExporta)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TAbridorGravador abridor;
    // From here on the documents the program opens are collected in abridor.arquivos, and the test
    // reads them back from disk.
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    // Gives CERT_CASA_CIV_2VIA.DOT when the current locality is 1, the entry's own, and
    // CERT_CASA_CIV_2VIA_1.DOT when it is another.
    const QString localidade = TCartorio::CodLocalidade == 1 ? QString() : QStringLiteral("_1");
    DocxTeste::Grava(modelos + "CERT_CASA_CIV_2VIA" + localidade + ".DOT",
                     DocxTeste::Paragrafo({"2VIA #NOMENOIVO# [#NUMERO_SELO#]"}), {}, true);
    // One placeholder per template is enough: the filled text, "COMUNICAÇÃO ele" or "COMUNICAÇÃO
    // ela", tells which party the document was made for.
    DocxTeste::Grava(modelos + "COMUNICACAO_CASAMENTO.DOT", DocxTeste::Paragrafo({"COMUNICAÇÃO #PESSOA#"}), {}, true);
    DocxTeste::Grava(modelos + "EtiquetaNoivo.dot", DocxTeste::Paragrafo({"ETIQUETA #PESSOA#"}), {}, true);
    DocxTeste::Grava(modelos + "ETIQUETANOIVA.DOT", DocxTeste::Paragrafo({"ETIQUETA #PESSOA#"}), {}, true);
    TFrmProcessoCasamento* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    f->resize(1280, 900);
    Foto(*f, "TFrmProcessoCasamento_registro_acoes");
    EXPECT_EQ(f->PgCntrlBotoesProcesso_Casamento->currentWidget(), f->TbShtBotoesCasamento);
    // The administrator holds the main window's annotation form.
    EXPECT_TRUE(f->ActnAverbacao->isEnabled());
    EXPECT_TRUE(f->BtnAverbacao->isEnabled());

    QStringList janelas;
    m_Outros = RespondeCopia(janelas, "TFrmSelExtraiCertidao_casamento");
    Gravador().Limpa();
    f->BtnGerar2ViaCertidao->click();
    // The order matters: the copy is chosen, then its act, then the seal is shown. The seal number
    // in the printed text below proves that it was assigned before the document was filled.
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    EXPECT_EQ(Corpos(abridor.arquivos), QStringList{"2VIA JOSE DA SILVA [ABC00001-001]"}) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE PROCESSO = 41").toInt(), 1);
    // The button page has to be usable again once the copy is done.
    EXPECT_TRUE(f->TbShtBotoesCasamento->isEnabled());

    // Both parties' communications, then both labels.
    abridor.arquivos.clear();
    f->ActnComunicacaoNoivoNoiva->trigger();
    // Groom before bride within each kind, and both communications before the labels. The list was
    // emptied first, so the second copy is not among them.
    EXPECT_EQ(Corpos(abridor.arquivos),
              QStringList({"COMUNICAÇÃO ele", "COMUNICAÇÃO ela", "ETIQUETA ele", "ETIQUETA ela"}))
        << Textos().join("|").toStdString();

    // The SIRC stamp through the dialog the program registers; the first
    // administrator, as every id from 999999998 up, gets no audit row.
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        // Any other window is turned down, so the test goes on and fails at the stamp check. The
        // cast gives both returns of the lambda the same type, int.
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate::currentDate()));
        Foto(*d, "TFrmSIRC_DataEnvio_casamento");
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    f->ActnControleSIRC->trigger();
    // The comparison is made in SQL, so 1 means that this very entry now bears the database's
    // current day.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CASAMENTO WHERE PROCESSO = 41 AND ENVIADO_SIRC = CURRENT_DATE").toInt(), 1)
        << Textos().join("|").toStdString();
    m_Outros = nullptr;

    // The process for another office, in TEMP beside the program.
    const QString arquivo = PastaPrograma() + "TEMP/PROCESSO_CASAMENTO_JOSE_DA_SILVA__E__MARIA_SOUZA.XML";
    // A file left by an earlier run would satisfy the check below even if nothing were exported.
    QFile::remove(arquivo);
    Gravador().Limpa();
    f->ActnExportarProcessoXML->trigger();
    EXPECT_TRUE(QFile::exists(arquivo)) << Textos().join("|").toStdString();
    EXPECT_TRUE(Textos().value(0).startsWith("Processo de casamento exportado com sucesso!\r\n"));

    // The data page's standard-text buttons on their pages.
    f->ExibePagina(peDados, f->TbShtDados);
    // Both nested page controls have to be turned to the page, because isVisible() is true only
    // when all the parents are visible too.
    f->PgCntrlPrincipal->setCurrentWidget(f->TbshtProcesso);
    f->PgCntrlDadosProcesso->setCurrentWidget(f->TbShtObservacoes);
    QApplication::processEvents();
    EXPECT_TRUE(f->BtnTextoPadronizado->isVisible());
    Foto(*f, "TFrmProcessoCasamento_processo_observacoes");
    f->PgCntrlDadosProcesso->setCurrentWidget(f->TbShtTestProcesso);
    QApplication::processEvents();
    EXPECT_TRUE(f->BtnTextoPadraoTestemunhaProcesso->isVisible());
    Foto(*f, "TFrmProcessoCasamento_processo_testemunhas");
    f->ExibePagina(peGrid, nullptr);
}

TEST_F(AcoesCasamentoPrograma, EscreventeSoUsaAsAcoesQueSeusDireitosDao)
{
    CriaEscrevente();
    // On the form she may print second copies and stamp for SIRC, nothing else guarded.
    DaDireitosEscrevente("Action4", "FrmProcessoCasamento", {"Actn2ViaCertidao", "ControledeenvioaoSIRC1"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    ASSERT_TRUE(Principal().Acao("Action4")->isEnabled());
    // She may open the marriage form but not the main window's annotation action, and the form's
    // own annotation action is expected to be disabled below.
    ASSERT_FALSE(Principal().Acao("ActnAverbaCasamento")->isEnabled());
    TFrmProcessoCasamento* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    // A page change never gives back what her rights refused.
    f->ExibePagina(peDados, f->TbShtDados);
    // Going to the data page and back makes the form set its actions again, so the checks below
    // see the state after a page change, not the one it opened with.
    f->ExibePagina(peGrid, nullptr);
    EXPECT_TRUE(f->Actn2ViaCertidao->isEnabled());
    EXPECT_TRUE(f->BtnGerar2ViaCertidao->isEnabled());
    EXPECT_TRUE(f->ActnControleSIRC->isEnabled());
    // The name is added to the message because a failure inside the loop reports the same line
    // whichever action caused it.
    for (QAction* a : {f->ActnAverbacao, f->ActnGerarTermo, f->ActnGerarCertidao, f->ActnSituacaoRegistro,
                       f->Actn2ViaCertidaoReduzida, f->ActnCertidaoInteiroTeor, f->Actn2ViaCertidaoCRC,
                       f->ActnVerAtosPraticados, f->ActnDesfazerCasamento})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(f->BtnAverbacao->isEnabled());
    EXPECT_FALSE(f->BtnGerarTermo->isEnabled());
    EXPECT_FALSE(f->BtnGerarCertidao->isEnabled());
    // Viewing is not changing: her rights leave the registry number as it is.
    ConfereGerarMatricula(*f, "CASAMENTO", "PROCESSO", 41, false);
}

TEST_F(AcoesCasamentoPrograma, QuemPodeAlterarGeraAMatriculaComAAuditoriaDaAlteracao)
{
    CriaEscrevente();
    // The right to alter is what sets this clerk apart from the one above, and the last argument
    // of ConfereGerarMatricula goes from false to true with it.
    DaDireitosEscrevente("Action4", "FrmProcessoCasamento", {"ActnAlterarCasamento"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    auto* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    ConfereGerarMatricula(*f, "CASAMENTO", "PROCESSO", 41, true);
}

}  // namespace
