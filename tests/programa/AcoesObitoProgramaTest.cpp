// The death form's actions in the program as main starts it: the first
// administrator prints a stillbirth's second copy whose act, seal and
// document go through the program's own modules, then its burial guide with
// the entry's own registration seal, cancels the entry through the situation
// dialog and stamps it for SIRC; a clerk uses on the form only the actions
// her rights give, whatever page it shows. With CARTORIO_TELAS set to a
// folder the windows are written there as PNGs.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "core/base/HashSenha.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/widgets/RegistroFormularios.h"
#include "death/registro/FrmRegistroObito.h"
#include "death/situacao/FrmSituacaoRegObito.h"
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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class AcoesObitoPrograma : public TProgramaReal {
protected:
    void SetUp() override
    {
        TProgramaReal::SetUp();
        TabelaDaCertidao();
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, UTILIZA_SELO, "
            "POSSUI_FAIXA, STATUS, COR_SELO) VALUES (2, 217, 'REGISTRO DE ÓBITO', 'REGISTRO DE ÓBITO', 'RECIBO 217', 0, "
            "'S', 'N', 'A', 'DG')");
        // The stillbirth with its registration act and seal.
        Sql("INSERT INTO ATOS_MOVIMENTO (ID_MOVIMENTO, ID_ATO, DATA) VALUES (700, 2, CURRENT_DATE - 5)");
        Sql("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS) VALUES (700, 'REG000000700', 'U')");
        Sql("INSERT INTO SELO_MOVIMENTO (ID_SELOMOVIMENTO, ID_MOVIMENTO, ID_SELO) VALUES (700, 700, 700)");
        Sql("INSERT INTO OBITO (CODOBITO, CODLOCALIDADE, TIPOREGISTRO, NATIMORTO, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, "
            "ORDEMOBITO, NOME, SEXO, DATAREGISTRO, DATADIGITADO, DATAOBITO, CODCIDADE_2, SITUACAOREGISTRO, "
            "ESTADOCIVILFALECIDO, ID_MOVIMENTO) VALUES (41, 1, 'R', 'S', 2, 15, 'F', 88, 'NATIMORTO DE BIA', 'F', "
            "CURRENT_DATE - 5, CURRENT_DATE, CURRENT_DATE - 6, 501, 'A', '1', 700)");
    }
    void TearDown() override
    {
        DefineAbridorDocumento(nullptr);
        TProgramaReal::TearDown();
    }
    TFrmRegistroObito* AbreComEntrada()
    {
        auto* f = dynamic_cast<TFrmRegistroObito*>(AbreAba("ActnRegistroObito"));
        EXPECT_NE(f, nullptr) << Textos().join("|").toStdString();
        if (f) {
            EXPECT_TRUE(FormRegistroCivil::RecarregaGradePorChave(*f, TObitoCTR::Especie(QString()), 41));
        }
        return f;
    }
};

TEST_F(AcoesObitoPrograma, OAdministradorImprimeASegundaViaEAGuiaCadaUmaComSeuSeloMudaASituacaoECarimbaOSIRC)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    TAbridorGravador abridor;
    DefineAbridorDocumento(&abridor);
    const QString modelos = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + "MODELOS/";
    QDir().mkpath(modelos);
    for (const char* modelo : {"CERT_NATIMORTO_2VIA", "GUIA_SEPULT"})
        DocxTeste::Grava(modelos + modelo + ".DOT",
                         DocxTeste::Paragrafo({QString(modelo) + ": #NOME# [#NUMERO_SELO#]"}), {}, true);
    TFrmRegistroObito* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    Foto(*f, "TFrmRegistroObito_acoes_programa");
    // The administrator holds the main window's death-annotation form.
    EXPECT_TRUE(f->ActnAverbacao->isEnabled());
    EXPECT_TRUE(f->BtnAverbacao->isEnabled());

    QStringList janelas;
    QString titulo;
    m_Outros = RespondeCopia(janelas, "TFrmSelExtraiCertidao_2via_natimorto", &titulo);
    Gravador().Limpa();
    f->BtnGerar2ViaCertidao->click();
    EXPECT_EQ(janelas, QStringList({"TFrmSelExtraiCertidao", "TfrmSelecaoAto", "TFrmMostraSelo"}))
        << Textos().join("|").toStdString();
    EXPECT_EQ(titulo, "2ª Via de Óbito - Natimorto");
    ASSERT_EQ(abridor.arquivos.size(), 1) << Textos().join("|").toStdString();
    TDocumentoWord lido;
    ASSERT_TRUE(lido.Abre(abridor.arquivos.last()));
    EXPECT_EQ(lido.TextoCorpo().trimmed(), "CERT_NATIMORTO_2VIA: NATIMORTO DE BIA [ABC00001-001]");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODOBITO = 41").toInt(), 1);

    // Right after that act, the guide carries the entry's own registration seal.
    janelas.clear();
    f->ActnGuiaSepultamento->trigger();
    EXPECT_EQ(janelas, QStringList{"TFrmSelExtraiCertidao"});
    EXPECT_EQ(titulo, "Guia de Sepultamento");
    ASSERT_EQ(abridor.arquivos.size(), 2) << Textos().join("|").toStdString();
    ASSERT_TRUE(lido.Abre(abridor.arquivos.last()));
    EXPECT_EQ(lido.TextoCorpo().trimmed(), "GUIA_SEPULT: NATIMORTO DE BIA [REG000000700]");
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODOBITO = 41").toInt(), 1);

    // The situation through its dialog.
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSituacaoRegObito*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        d->RdBtnCancelado->click();
        d->QZ_TextEdit_Motivo->setText("REGISTRO EM DUPLICIDADE");
        Foto(*d, "TFrmSituacaoRegObito_cancelar");
        d->BitBtnGravarClick();
        d->hide();
        return d->result();
    };
    f->ActnSituacaoRegistro->trigger();
    EXPECT_EQ(f->CDSConsulta().CampoPorNome("SITUACAOREGISTRO").ComoTexto(), "CANCELADO");
    EXPECT_EQ(Escalar("SELECT SITUACAOREGISTRO FROM OBITO WHERE CODOBITO = 41").toString(), "C");

    // The SIRC stamp; the first administrator, as every id from 999999998 up, gets no audit row.
    m_Outros = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        d->show();
        EXPECT_EQ(d->QZ_TextEdit_Tipo->text(), "Registro de Óbito");
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(TDateTime::DeData(QDate::currentDate()));
        Foto(*d, "TFrmSIRC_DataEnvio_obito");
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    f->ActnControleSIRC->trigger();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OBITO WHERE CODOBITO = 41 AND ENVIADO_SIRC = CURRENT_DATE").toInt(), 1)
        << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'OBITO' AND FORMULARIO = 'FrmRegistroObito'")
                  .toInt(),
              0);
    m_Outros = nullptr;
}

TEST_F(AcoesObitoPrograma, EscreventeSoUsaAsAcoesQueSeusDireitosDao)
{
    CriaEscrevente();
    // On the form she may print copies and stamp for SIRC, nothing else guarded.
    DaDireitosEscrevente("ActnRegistroObito", "FrmRegistroObito", {"Actn2ViaCertidao", "ControledeenvioaoSIRC1"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    ASSERT_TRUE(Principal().Acao("ActnRegistroObito")->isEnabled());
    ASSERT_FALSE(Principal().Acao("ActnAverbaObito")->isEnabled());
    TFrmRegistroObito* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    // A page change never gives back what her rights refused.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_TRUE(f->Actn2ViaCertidao->isEnabled());
        EXPECT_TRUE(f->BtnGerar2ViaCertidao->isEnabled());
        EXPECT_TRUE(f->ActnControleSIRC->isEnabled());
        // The guide and the communication are not guarded.
        EXPECT_TRUE(f->ActnGuiaSepultamento->isEnabled());
        for (QAction* a : {f->ActnAverbacao, f->ActnGerarTermo, f->ActnGerarCertidao, f->ActnSituacaoRegistro,
                           f->ActnCertidaoInteiroTeor, f->Actn2ViaCertidaoCRC, f->ActnVerAtosPraticados,
                           f->ActnNumeracaoManual})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(f->BtnAverbacao->isEnabled());
        EXPECT_FALSE(f->BtnGerarTermo->isEnabled());
        EXPECT_FALSE(f->BtnGerarCertidao->isEnabled());
        f->ExibePagina(peDados, f->TbShtDados);
        EXPECT_FALSE(f->ActnNumeracaoManual->isEnabled());
        f->ExibePagina(peGrid, nullptr);
    }
    // Viewing is not changing: her rights leave the registry number as it is.
    ConfereGerarMatricula(*f, "OBITO", "CODOBITO", 41, false);
}

TEST_F(AcoesObitoPrograma, QuemPodeAlterarGeraAMatriculaComAAuditoriaDaAlteracao)
{
    CriaEscrevente();
    DaDireitosEscrevente("ActnRegistroObito", "FrmRegistroObito", {"ActnAlterar"});
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    auto* f = AbreComEntrada();
    ASSERT_NE(f, nullptr);
    ConfereGerarMatricula(*f, "OBITO", "CODOBITO", 41, true);
}

}  // namespace
