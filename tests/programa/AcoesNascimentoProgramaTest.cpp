// The birth form's actions in the program as main starts it: the first
// administrator prints a second copy whose act, seal and document go through
// the program's own modules, changes the entry's situation and stamps it for
// SIRC through the windows the program registers; a clerk uses on the form
// only the actions her rights give, whatever page it shows. With CARTORIO_TELAS
// set to a folder the dialogs are written there as PNGs.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "birth/nascimento/FrmRegistroNascimento.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "birth/nascimento/FrmSituacaoRegNascimento.h"
#include "core/base/HashSenha.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/programa/ProgramaReal.h"
#include "users/rights/UCRights.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class AcoesNascimentoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        Sql("INSERT INTO NASCIMENTO (CODNASCIMENTO, CODLOCALIDADE, TIPOREGISTRO, LIVRONASCIMENTO, FOLHANASCIMENTO, "
            "FRENTEVERSO, ORDEMNASCIMENTO, NOME, NOMEMAE, SEXO, DATANASC, DATAREGISTRO, DATADIGITADO, CODCIDADE_3, "
            "SITUACAOREGISTRO, TIPOGRAVIDEZ, GEMEO) VALUES (41, 1, 'R', 3, 21, 'F', 412, 'BIA D''ÁVILA', "
            "'RITA D''ÁVILA', 'F', CURRENT_DATE - 10, CURRENT_DATE - 5, CURRENT_DATE, 501, 'A', 1, 'N')");
    }
    void TearDown() override
    {
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
    TFrmRegistroNascimento* AbreComEntrada()
    {
        auto* f = dynamic_cast<TFrmRegistroNascimento*>(AbreAba("ActnRegistroNascimento"));
        EXPECT_NE(f, nullptr) << Textos().join("|").toStdString();
        if (f) {
            EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TNascimentoCTR::Especie(), 41));
        }
        return f;
    }
};

TEST_F(AcoesNascimentoPrograma, OAdministradorImprimeASegundaViaComOSeloDoSeuAtoMudaASituacaoECarimbaOSIRC)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    DocxTeste::Grava(modelos + "CERT_NASC_2VIA.DOT", DocxTeste::Paragrafo({"#NOME# [#NUMERO_SELO#]"}), {}, true);
    TFrmRegistroNascimento* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    Foto(*f, "TFrmRegistroNascimento_acoes");
    // The administrator holds the main window's annotation form.
    EXPECT_TRUE(f->ActnAverbacao->isEnabled());
    EXPECT_TRUE(f->BtnAverbacao->isEnabled());

    QStringList janelas;
    m_Outros = RespondeCopia(janelas, "TFrmSelExtraiCertidao_2via");
    Gravador().Limpa();
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    ASSERT_EQ(abridor.arquivos.size(), 1) << Textos().join("|").toStdString();
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(abridor.arquivos.first()));
    EXPECT_EQ(lido.TextoCorpo().trimmed(), "BIA D'ÁVILA [ABC00001-001]");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODNASCIMENTO = 41").toInt(), 1);

    // The situation through the window the program registers.
    ASSERT_TRUE(ClasseFormularioRegistrada("TFrmSituacaoRegNascimento"));
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSituacaoRegNascimento*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        d->RdBtnCancelado->click();
        d->QZ_TextEdit_Motivo->setText("REGISTRO EM DUPLICIDADE");
        Foto(*d, "TFrmSituacaoRegNascimento_cancelar");
        d->BitBtnGravarClick();
        d->hide();
        return d->result();
    };
    f->ActnSituacaoRegistro->trigger();
    EXPECT_EQ(f->CDSConsulta().CampoPorNome("SITUACAOREGISTRO").ComoTexto(), "CANCELADO");
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO FROM NASCIMENTO WHERE CODNASCIMENTO = 41").toString(), "C");

    // The SIRC stamp; the first administrator, as every id from 999999998 up, gets no audit row.
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate::currentDate()));
        Foto(*d, "TFrmSIRC_DataEnvio_nascimento");
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    f->ActnControleSIRC->trigger();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM NASCIMENTO WHERE CODNASCIMENTO = 41 AND ENVIADO_SIRC = CURRENT_DATE").toInt(), 1)
        << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'NASCIMENTO' AND CHAVE = 'CODNASCIMENTO = 41' "
                      "AND FORMULARIO = 'FrmRegistroNascimento'")
                  .toInt(),
              0);
    m_Outros = nullptr;

    // A new entry: the standard-text buttons on their pages and the import button in the header.
    Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'IGB', 0)");
    Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (2, 'IGB00002-002', 'D', 'IGB', 'DG')");
    f->ActnIncluir->trigger();
    ASSERT_EQ(f->go_Operacao, opInclusao) << Textos().join("|").toStdString();
    EXPECT_TRUE(f->BtnImportarXML->isVisible());
    EXPECT_EQ(f->BtnImportarXML->toolTip(), "Importar registro da Unidade Interligada");
    const std::pair<QWidget*, QPushButton*> paginas[] = {{f->TbShtObservacao, f->SpdBtnPadraoObsNasc},
                                                        {f->TbShtMandado, f->SpdBtnPadMandadoNasc},
                                                        {f->TbShtARogo, f->SpdBtnPadraoRogoNasc}};
    for (const auto& [pagina, botao] : paginas) {
        f->PgCntrlRegistro->setCurrentWidget(pagina);
        QApplication::processEvents();
        EXPECT_TRUE(botao->isVisible()) << botao->objectName().toStdString();
        Foto(*f, "TFrmRegistroNascimento_" + pagina->objectName());
    }
    Gravador().Responde(RESP_SIM);
    f->ActnCancelar->trigger();
}

TEST_F(AcoesNascimentoPrograma, EscreventeSoUsaAsAcoesQueSeusDireitosDao)
{
    CriaEscrevente();
    // On the form she may print copies and stamp for SIRC, nothing else guarded.
    DaDireitosEscrevente("ActnRegistroNascimento", "FrmRegistroNascimento", {"Actn2ViaCertidao", "ControledeenvioaoSIRC"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    ASSERT_TRUE(Principal().Acao("ActnRegistroNascimento")->isEnabled());
    ASSERT_FALSE(Principal().Acao("ActnAverbaNascimento")->isEnabled());
    TFrmRegistroNascimento* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    // A page change never gives back what her rights refused.
    f->ExibePagina(peGrid, nullptr);
    EXPECT_TRUE(f->Actn2ViaCertidao->isEnabled());
    EXPECT_TRUE(f->BtnGerar2ViaCertidao->isEnabled());
    EXPECT_TRUE(f->ActnControleSIRC->isEnabled());
    for (QAction* a : {f->ActnAverbacao, f->ActnGerarTermo, f->ActnGerarCertidao, f->ActnSituacaoRegistro,
                       f->Actn2ViaCertidaoCRC, f->ActnVerAtosPraticados})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(f->BtnAverbacao->isEnabled());
    EXPECT_FALSE(f->BtnGerarTermo->isEnabled());
    EXPECT_FALSE(f->Btn_GED_Digitalizar->isEnabled());
    // Viewing is not changing: her rights leave the registry number as it is.
    ConfereGerarMatricula(*f, "NASCIMENTO", "CODNASCIMENTO", 41, false);
}

TEST_F(AcoesNascimentoPrograma, QuemPodeAlterarGeraAMatriculaComAAuditoriaDaAlteracao)
{
    CriaEscrevente();
    DaDireitosEscrevente("ActnRegistroNascimento", "FrmRegistroNascimento", {"ActnAlterar"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    auto* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    ConfereGerarMatricula(*f, "NASCIMENTO", "CODNASCIMENTO", 41, true);
}

}  // namespace
